#pragma once

#include <stdexcept>

namespace Platform {

/// Something used an object that is missing or already destroyed.
class MissingObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A content file is absent or wrong. The message names the file, the place in it and the reason.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Work was called off. A task that ends this way with nobody awaiting it logs nothing.
class CancelledError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform

#pragma once

#include <exception>

#include "Platform/Core/Runtime.h"

namespace Platform {

/// The error of the first asset that could not be loaded, whatever its requester made of it.
struct FirstLoadFailure {
    static FirstLoadFailure& Get() { return Runtime::Current().Service<FirstLoadFailure>(); }

    std::exception_ptr error;
};

}  // namespace Platform

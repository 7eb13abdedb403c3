#pragma once

#include <string>

#include "Platform/Core/Errors.h"

namespace Platform {

/// A refusal of one field of a content file. The file and the field's path are kept apart from the reason, so that
/// what a reader adds to the message, such as the files that a template took the field from, goes where it belongs.
class FieldError : public ContentError {
public:
    /// `file` may be empty while the field's file is not yet known, and `path` while the whole file is meant.
    FieldError(std::string file, std::string path, std::string reason)
        : ContentError(Join(file, path, reason)),
          file(std::move(file)),
          path(std::move(path)),
          reason(std::move(reason)) {}

    /// "file: path: reason", leaving out what is empty.
    static std::string Join(const std::string& file, const std::string& path, const std::string& reason) {
        std::string joined;
        for (const std::string* part : {&file, &path, &reason})
            if (!part->empty()) joined += (joined.empty() ? "" : ": ") + *part;
        return joined;
    }

    std::string file, path, reason;
    /// For a refusal of a field that must be given and is not: its name, below `path`.
    std::string missingField;
};

}  // namespace Platform

#pragma once

#include <optional>

#include "Platform/Core/Runtime.h"

namespace App {

/// Reads the settings, the sheets and every template and data asset, with all they refer to and all that the code asks
/// for by name, so that a mistake ends the program at its start and not in the middle of a level.
/// It has a Runtime of its own, so none may exist yet.
std::optional<Platform::FatalError> CheckContent(const std::filesystem::path& folder);

}  // namespace App

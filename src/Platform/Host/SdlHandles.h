#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Platform {

template <auto Release>
struct SdlDeleter {
    void operator()(auto* handle) const { Release(handle); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;

/// What went wrong, followed by SDL's reason.
inline std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace Platform

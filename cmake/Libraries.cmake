find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(Web REQUIRED IMPORTED_TARGET libcurl icu-uc icu-i18n)

# Flags must be equal wherever a precompiled header is shared, so the libraries add nothing but their link lines.
set_target_properties(PkgConfig::Media PROPERTIES INTERFACE_COMPILE_OPTIONS "")
link_libraries(fmt::fmt Threads::Threads)

add_library(Precompiled OBJECT cmake/Precompiled.cpp)
target_precompile_headers(Precompiled PRIVATE
    <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/gtc/quaternion.hpp>)

#include "Platform/Types.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/TypeRegistry.h"

void RegisterPlatformTypes([[maybe_unused]] Platform::TypeRegistry& registry) {
    // One line per topic.
    registry.Add<Platform::AudioSource>();
}

#include "Scripts/Game/Types.h"

#include "Platform/Scene/TypeRegistry.h"

void RegisterGameTypes([[maybe_unused]] Platform::TypeRegistry& registry) {
    // One line per topic.
}

#include "Scripts/UI/Types.h"

#include "Platform/Scene/TypeRegistry.h"

void RegisterUITypes([[maybe_unused]] Platform::TypeRegistry& registry) {
    // One line per topic.
}

#include "Scripts/Global/Types.h"

#include "Platform/Scene/TypeRegistry.h"

void RegisterGlobalTypes([[maybe_unused]] Platform::TypeRegistry& registry) {
    // One line per topic.
}

#include "Scripts/Utils/Types.h"

#include "Platform/Scene/TypeRegistry.h"

void RegisterKitTypes([[maybe_unused]] Platform::TypeRegistry& registry) {
    // One line per topic.
}

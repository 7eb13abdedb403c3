#include "Plugins/Types.h"

#include "Platform/Scene/TypeRegistry.h"

void RegisterPluginTypes([[maybe_unused]] Platform::TypeRegistry& registry) {
    // One line per topic.
}

#include "common/Types.h"

#include "Platform/Scene/TypeRegistry.h"

void RegisterCommonTypes([[maybe_unused]] Platform::TypeRegistry& registry) {
    // One line per topic.
}

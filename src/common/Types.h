#pragma once

namespace Platform {
class TypeRegistry;
}

/// Registers the classes of the common layer that content can name.
void RegisterCommonTypes(Platform::TypeRegistry& registry);

#pragma once

namespace Platform {
class TypeRegistry;
}

/// Registers the classes of the screen framework that content can name.
void RegisterPluginTypes(Platform::TypeRegistry& registry);

/*
 * Finds a field by having the component declare its fields into a fresh list and looking the name
 * up there.
 */
#include "Plugins/YwSystem/YwReflection.h"

void* YwReflection::FindProp(Component& component, std::string_view name, const std::type_info& type) {
    Fields fields;
    component.Declare(fields);
    const Fields::Field* field = fields.Find(name);
    // The type must match exactly, since the templates cast the address without a further check.
    if (!field || *field->type != type)
        throw std::invalid_argument(component.Type().name + " has no " + SimpleTypeName(type) + " named " +
                                    std::string(name));
    return field->address;
}

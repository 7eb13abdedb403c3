#include "Platform/Scene/Template.h"

#include <fmt/format.h>

#include "Platform/Scene/World.h"

namespace Platform {

Template::~Template() {
    if (prototype) prototype->Discard();
}

Ref<SceneObject> Template::Instantiate(const Placement& placement) const {
    SceneObject& root = Build();
    World::Get().Place(root, placement.keepWorldPose ? nullptr : placement.parent.Get());
    if (placement.keepWorldPose) root.SetParent(placement.parent);
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    root.dormant = false;
    root.RefreshActivity();
    return root;
}

void Template::InstantiateChildrenAsRoots() const {
    SceneObject& top = Build();
    // All roots join the scene before the first wakes, so that it can find the others.
    std::vector<Component*> affected;
    while (!top.children.empty()) {
        SceneObject& root = top.children.front();
        World::Get().Place(root, nullptr);
        root.SpreadActivity(affected);
    }
    top.Discard();
    for (Component* component : affected) component->Refresh();
}

SceneObject& Template::Build() const {
    std::vector<SceneObject*> objects;
    objects.reserve(nodes.size());
    for (const Node& node : nodes) {
        auto* object = new SceneObject(node.name);
        object->active = node.active;
        object->layer = node.layer;
        object->local = {node.position, node.rotation, node.scale};
        if (objects.empty()) object->dormant = true;
        else World::Get().Place(*object, objects[node.parent]);
        object->components.reserve(node.components.size());
        for (const Attachment& each : node.components) object->Attach(*each.type).enabled = each.enabled;
        objects.push_back(object);
    }
    try {
        Fill(objects);
    } catch (...) {
        objects.front()->Discard();
        throw;
    }
    return *objects.front();
}

void Template::Fill(CloneObjects objects) const {
    const auto forEachComponent = [&](auto visit) {
        for (size_t n = 0; n < nodes.size(); ++n)
            for (size_t c = 0; c < nodes[n].components.size(); ++c)
                visit(nodes[n].components[c], *objects[n]->components[c]);
    };
    forEachComponent([&](const Attachment& attachment, Component& component) { attachment.fill(&component, objects); });
    // Before any component checks itself, since one may already take from another what that one needs.
    forEachComponent([&](const Attachment& attachment, Component& component) {
        if (const std::type_info* missing = attachment.type->missingSibling(component.GetObject()))
            throw ContentError(
                fmt::format("{}: its object has no {}, which it needs", attachment.where, SimpleTypeName(*missing)));
    });
    forEachComponent([&](const Attachment& attachment, Component& component) {
        try {
            component.OnValidate();
        } catch (const ReferredObjectError& error) {
            const auto found = std::ranges::find(objects, error.object);
            const std::string origin = found == objects.end() ? "" : nodes[found - objects.begin()].origin;
            throw ContentError(fmt::format("{}.{}: the object \"{}\"{} {}", attachment.where, error.field,
                                           error.object->Name(), origin, error.reason));
        } catch (const ContentError& error) {
            throw ContentError(attachment.where + "." + error.what());
        }
    });
}

}  // namespace Platform

#include "Platform/Scene/Template.h"

#include <fmt/format.h>

#include "Platform/Assets/FieldError.h"
#include "Platform/Scene/World.h"

namespace Platform {

Template::~Template() {
    if (prototype) prototype->Discard();
}

const std::string& Template::OriginOf(const SceneObject& object) const {
    const auto found = std::ranges::find(prototypeObjects, &object);
    if (found == prototypeObjects.end()) throw std::logic_error("\"" + object.Name() + "\" is not of " + Address());
    return nodes[found - prototypeObjects.begin()].origin;
}

Ref<SceneObject> Template::Instantiate(const Placement& placement) const {
    std::vector<SceneObject*> objects;
    SceneObject& root = Build(objects);
    World::Get().Place(root, placement.keepWorldPose ? nullptr : placement.parent.Get());
    if (placement.keepWorldPose) root.SetParent(placement.parent);
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    root.dormant = false;
    root.RefreshActivity();
    return root;
}

void Template::InstantiateChildrenAsRoots() const {
    std::vector<SceneObject*> objects;
    SceneObject& top = Build(objects);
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

SceneObject& Template::Build(std::vector<SceneObject*>& objects) const {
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
    // While the template loads, its address is not yet known, and the loader names the file.
    const std::string file = Address().empty() ? "" : Address() + ".json";
    const auto forEachComponent = [&](auto visit) {
        for (size_t n = 0; n < nodes.size(); ++n)
            for (size_t c = 0; c < nodes[n].components.size(); ++c)
                visit(nodes[n].components[c], *objects[n]->components[c]);
    };
    forEachComponent([&](const Attachment& attachment, Component& component) {
        try {
            attachment.fill(&component, objects);
        } catch (const FieldError& error) {
            // A field that refers to an object of the template is named by its path, and only then checked.
            throw error.file.empty() ? FieldError(file, error.path, error.reason) : error;
        }
    });
    // Before any component checks itself, since one may already take from another what that one needs.
    forEachComponent([&](const Attachment& attachment, Component& component) {
        if (const std::type_info* missing = attachment.type->missingSibling(component.GetObject()))
            throw FieldError(file, attachment.where,
                             fmt::format("its object has no {}, which it needs", SimpleTypeName(*missing)));
    });
    forEachComponent([&](const Attachment& attachment, Component& component) {
        try {
            component.OnValidate();
        } catch (const ReferredObjectError& error) {
            const auto found = std::ranges::find(objects, error.object);
            const std::string origin = found == objects.end() ? "" : nodes[found - objects.begin()].origin;
            throw FieldError(file, attachment.where + "." + error.field,
                             fmt::format("the object \"{}\"{} {}", error.object->Name(), origin, error.reason));
        } catch (const FieldError& error) {
            // `CheckField` names a field of the component; another file's refusal is what is wrong with the component.
            if (error.file.empty()) throw FieldError(file, attachment.where + "." + error.path, error.reason);
            throw FieldError(file, attachment.where, error.what());
        } catch (const ContentError& error) {
            throw FieldError(file, attachment.where, error.what());
        }
    });
}

}  // namespace Platform

#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Core/TypeName.h"
#include "Platform/Scene/Component.h"

namespace Platform {

/// What the code does itself to an object that it needs to show, and to those around it.
struct Showing {
    /// Activated by the code whenever the object is needed, so they may be inactive in the template.
    std::vector<const SceneObject*> shown;
    /// Deactivated by the code at times of its own, so that the object cannot stand in them; for a control, they
    /// include what the code takes out of its way whenever it needs a press.
    std::vector<const SceneObject*> hidden;
    /// For a control: the code enables it whenever it needs a press.
    bool enabled = false;
};

/// For a component whose code needs presses on controls that its fields name, and shows or hides what lies around
/// them: what it does around one, as `CheckTakesPresses` takes it. The start-up check leaves to the code what it hides
/// there, and takes all else that lies over the control, and does not go by itself, for staying.
class IShowsControls {
public:
    /// Empty for an object that is not one of its controls.
    virtual Showing ShowingAround(const SceneObject& control) const = 0;

protected:
    ~IShowsControls() = default;
};

/// The enabled component that, as the template has it, takes the object away by itself once it is done; or null.
inline const Component* PutAwayBy(const SceneObject& object) {
    for (const Pin<Component>& component : object.Components())
        if (component->IsEnabled() && component->PutsItsObjectAway()) return &*component;
    return nullptr;
}

/// For `OnValidate`, of an object at or below `top` that the code needs to show while `top` is active: refuses it when
/// the template would keep it hidden all the same. The object and each above it, short of `top`, must be active unless
/// the code activates it; and none of them, `top` included, may be one that the code hides at other times, or that
/// goes by itself.
inline void CheckCanShow(const SceneObject& object, const SceneObject& top, const std::string& field,
                         const Showing& showing = {}) {
    const auto among = [](const std::vector<const SceneObject*>& objects, const SceneObject* each) {
        return std::ranges::find(objects, each) != objects.end();
    };
    for (const SceneObject* each = &object; each; each = each == &top ? nullptr : each->Parent().Get()) {
        if (among(showing.hidden, each)) {
            CheckReferred(false, field, object,
                          each == &object
                              ? "is hidden by the code at other times"
                              : fmt::format("stands in \"{}\", which the code hides at other times", each->Name()));
        }
        if (const Component* away = PutAwayBy(*each)) {
            const std::string type = WithArticle(SimpleTypeName(typeid(*away)));
            CheckReferred(false, field, *each,
                          each == &object ? fmt::format("has {} that takes it away once it is done", type)
                                          : fmt::format("has {} that takes it away once it is done, and \"{}\" with it",
                                                        type, object.Name()));
        }
        if (each != &top && !each->IsActive() && !among(showing.shown, each)) {
            CheckReferred(false, field, *each,
                          each == &object
                              ? "is inactive, and nothing would show it"
                              : fmt::format("is inactive, and nothing would show \"{}\" below it", object.Name()));
        }
    }
}

}  // namespace Platform

#pragma once

#include <vector>

#include "Scripts/Utils/Singleton/Singletons.h"

namespace Games::Scripts::Utils {

enum class ObjectID { PopupHolder, ScreenHolder };

struct ObjectType {
    void Declare(Fields& fields) {
        fields.Require("type", type);
        fields.Add("transform", transform);
    }

    ObjectID type = ObjectID::PopupHolder;
    Ref<Transform> transform;
};

/// Lets a scene name the objects under which popups and screens go.
class ObjectFinder : public Singleton::MonoSingleton<ObjectFinder> {
public:
    using Component::GetObject;

    /// The first entry with that id, or none.
    static Ref<Transform> GetObject(ObjectID id) {
        const std::vector<ObjectType>& listed = Instance().objects;
        const auto found = std::ranges::find(listed, id, &ObjectType::type);
        return found == listed.end() ? nullptr : found->transform;
    }

    void Declare(Fields& fields) override { fields.Add("objects", objects); }

private:
    std::vector<ObjectType> objects;
};

}  // namespace Games::Scripts::Utils

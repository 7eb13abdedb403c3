/*
 * Components that set things up as they wake: one fills in a missing `YwRoot` at the top of its
 * tree, the other keeps a single instance for each runtime.
 */
#include "Plugins/YwSystem/YwAutoComponents.h"

namespace {

struct CurrentEventSystem {
    Ref<YwEventSystemAutoDestroy> instance;
};

}  // namespace

void YwAutoController::Awake() {
    // A root that is set already is kept, wherever it stands.
    if (Root) return;
    SceneObject& top = GetObject().Root();
    Root = top.GetComponent<YwRoot>();
    if (!Root) Root = top.AddComponent<YwRoot>();
}

Ref<YwEventSystemAutoDestroy> YwEventSystemAutoDestroy::Instance() {
    return Runtime::Current().Service<CurrentEventSystem>().instance;
}

void YwEventSystemAutoDestroy::Awake() {
    if (Instance()) {
        GetObject().SetActive(false);
        Destroy(GetObject());
    } else {
        Runtime::Current().Service<CurrentEventSystem>().instance = this;
        GetObject().KeepAcrossLoads();
    }
}

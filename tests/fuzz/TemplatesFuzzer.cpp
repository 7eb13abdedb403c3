// The input is a template or a scene. One that is accepted is cloned, run and drawn.

#include "FuzzRuntime.h"
#include "Platform/Render/Camera.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRuntime runtime;
    const auto loaded = LoadOrRefuse<Template>("Fuzzed.prefab", AsText(data, size));
    if (!loaded) return 0;
    SceneObject::Create()->AddComponent<Camera>();
    loaded->Instantiate();
    runtime.Play();
    return 0;
}

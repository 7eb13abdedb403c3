// The input is a skeleton. One that is accepted plays each of its animations, and is drawn if its picture exists.

#include "FuzzRuntime.h"
#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Render/Camera.h"

// A refused skeleton ends the run early, as refusal is a valid outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRuntime runtime;
    const auto skeleton = LoadOrRefuse<SkeletonData>("Fuzzed.skeleton", AsText(data, size));
    if (!skeleton) return 0;
    const auto shown = LoadOrRefuse<Template>(
        "Shown.prefab",
        R"({"components": {"SkeletonAnimation": {"skeleton": "Fuzzed.skeleton"}, "SkeletonRenderer": {}}})");
    // The prefab can be refused although the skeleton was accepted. A bare player without a
    // renderer then takes its place, so the animations are still tried.
    const Ref<SkeletonAnimation> player = shown ? shown->Instantiate()->GetComponent<SkeletonAnimation>()
                                                : SceneObject::Create()->AddComponent<SkeletonAnimation>();
    player->SetSkeleton(skeleton);
    SceneObject::Create()->AddComponent<Camera>();

    std::vector<BonePose> poses;
    for (const SkeletonData::Animation& animation : skeleton->animations) {
        player->SetAnimation(0, animation.name, false);
        // Queues the same animation again, looping, behind the single pass, so that the frames can
        // also cover the change from one to the other.
        player->AddAnimation(0, animation.name, true);
        runtime.Play();
        player->Pose(poses);
    }
    return 0;
}

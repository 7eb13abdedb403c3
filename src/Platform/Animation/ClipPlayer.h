#pragma once

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/LayoutFitter.h"

namespace Platform {

/// Plays one of its clips at a time on its object, in game time. Being disabled stops it.
class ClipPlayer : public Component, public ILayoutFitter {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    /// Leaves its object as the clip that it plays by itself does: at its end, or a loop at its start.
    void FitLayout() override;

    /// Null when there is no such clip.
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;

    /// Starts over and shows the first frame at once. This and `Sample` throw when there is no such clip.
    void Play(std::string_view name);
    /// Shows one moment of a clip, for a caller that keeps the time itself.
    void Sample(std::string_view name, float seconds);
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }

private:
    std::shared_ptr<const AnimationClip> ClipNamed(std::string_view name) const;

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    /// Plays the first clip whenever it is enabled.
    bool playAutomatically = false;
    std::shared_ptr<const AnimationClip> playing;
    float time = 0;
};

}  // namespace Platform

/*
 * Ties a scene's transitions to clips, so that the time each one reports is the length of the clip
 * that plays.
 */
#pragma once

#include <memory>

#include "Platform/Animation/AnimationClip.h"
#include "Plugins/YwSystem/YwMotion.h"

/// Transitions that are clips, played on this object in real time. A kind without a clip takes no time.
class YwAnimation final : public YwMotion {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void Update() override;
    // A clip cut short by disabling is dropped; otherwise it would jump ahead on the next enable,
    // as real time runs on meanwhile.
    void OnDisable() override { m_State = AnimType::NO_ANIM; }
    void Reset(AnimType kind) override;

    float TimeShow() const override { return LengthOf(m_ShowClip); }
    float TimeHide() const override { return LengthOf(m_HideClip); }
    float TimeShowBack() const override { return LengthOf(m_ShowBackClip); }
    float TimeHideBack() const override { return LengthOf(m_HideBackClip); }

protected:
    void Begin(AnimType kind) override;

private:
    using Clip = std::shared_ptr<const AnimationClip>;

    static float LengthOf(const Clip& clip) { return clip ? clip->Length() : 0; }
    Clip ClipOf(AnimType kind) const;

    Clip m_ShowClip, m_HideClip, m_ShowBackClip, m_HideBackClip;
    // Real time at the last `Begin`. Kept as a double, and only the difference is narrowed to
    // float, so that precision does not fade as the clock grows.
    double startTime = 0;
};

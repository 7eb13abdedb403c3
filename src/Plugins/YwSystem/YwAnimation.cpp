/*
 * Plays one of four clips on its own object by sampling it at the real time passed since the
 * start. `Begin` records the kind and the start time, and `Update` samples the clip until its
 * length is reached; `m_State` tells whether one is running.
 */
#include "Plugins/YwSystem/YwAnimation.h"

void YwAnimation::Declare(Fields& fields) {
    fields.Add("m_ShowClip", m_ShowClip);
    fields.Add("m_HideClip", m_HideClip);
    fields.Add("m_ShowBackClip", m_ShowBackClip);
    fields.Add("m_HideBackClip", m_HideBackClip);
}

// Leaves the state idle, so a clip that was running stops here. A kind without a clip falls back
// to the last moment of the show clip, and without that one the object stays as it is.
void YwAnimation::Reset(AnimType kind) {
    m_State = AnimType::NO_ANIM;
    if (const Clip clip = ClipOf(kind)) clip->Sample(GetObject(), 0);
    else if (m_ShowClip) m_ShowClip->Sample(GetObject(), m_ShowClip->Length());  // which is the scene at rest
}

void YwAnimation::Begin(AnimType kind) {
    Reset(kind);
    if (ClipOf(kind)) m_State = kind;
    startTime = Time::RealNow();
}

void YwAnimation::Update() {
    const Clip clip = ClipOf(m_State);
    if (!clip) return;
    // The clamp makes the last sample land exactly on the end: a clip of 0.3 s seen at 0.29 and
    // then at 0.31 is sampled at 0.3, so the equality below holds.
    const float time = std::min(static_cast<float>(Time::RealNow() - startTime), clip->Length());
    if (time == clip->Length()) m_State = AnimType::NO_ANIM;
    clip->Sample(GetObject(), time);
}

void YwAnimation::OnValidate() {
    for (const auto& [field, clip] :
         {std::pair("m_ShowClip", m_ShowClip), std::pair("m_HideClip", m_HideClip),
          std::pair("m_ShowBackClip", m_ShowBackClip), std::pair("m_HideBackClip", m_HideBackClip)}) {
        try {
            if (clip) clip->CheckFits(GetObject());
        } catch (const ContentError& error) {
            CheckField(false, field, error.what());
        }
    }
}

YwAnimation::Clip YwAnimation::ClipOf(AnimType kind) const {
    if (kind == AnimType::SHOW) return m_ShowClip;
    if (kind == AnimType::HIDE) return m_HideClip;
    if (kind == AnimType::SHOW_BACK) return m_ShowBackClip;
    if (kind == AnimType::HIDE_BACK) return m_HideBackClip;
    return nullptr;
}

#pragma once

#include "common/Prelude.h"

enum class AnimType { NO_ANIM, SHOW, SHOW_BACK, HIDE, HIDE_BACK };

/// Base of a scene's transitions, which move the object they are on and count real time. This one has none.
/// The controller also fits that object to the safe area, so it should fill its canvas and hold all the controls.
class YwMotion : public Component {
public:
    /// Shows the first moment of that kind; `NO_ANIM` shows the scene at rest.
    virtual void Reset(AnimType /*kind*/) {}

    virtual float TimeShow() const { return 0; }
    virtual float TimeHide() const { return 0; }
    virtual float TimeShowBack() const { return 0; }
    virtual float TimeHideBack() const { return 0; }
    virtual void PlayShow() { Begin(AnimType::SHOW); }
    virtual void PlayHide() { Begin(AnimType::HIDE); }
    virtual void PlayShowBack() { Begin(AnimType::SHOW_BACK); }
    virtual void PlayHideBack() { Begin(AnimType::HIDE_BACK); }

    /// Starts that kind and gives its length in seconds.
    float Play(AnimType kind);
    /// `NO_ANIM` while idle.
    AnimType State() const { return m_State; }

    /// Keeps a scene that has just loaded out of sight until its transition starts.
    void Park();
    void Unpark();

protected:
    virtual void Begin(AnimType /*kind*/) {}

    AnimType m_State = AnimType::NO_ANIM;
};

#pragma once

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "common/Prelude.h"

// Components that do one thing by themselves, from the moment they are enabled.

namespace Games::Scripts::Utils {

/// Returns its object to the kit's pool after some unscaled time.
class AutoDisableObject : public Component {
public:
    void Declare(Fields& fields) override { fields.Add("showTime", showTime); }
    void OnEnable() override;
    bool PutsItsObjectAway() const override { return true; }

    float showTime = 0;

private:
    Routine DeSpawnLater();

    RoutineHandle countdown;
};

/// Fades its object out and deactivates it.
class AutoDisableObjectWithFade : public Component {
public:
    void Declare(Fields& fields) override;
    /// Takes the group on its own object when it is given none.
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override { _myTween.Kill(); }
    bool PutsItsObjectAway() const override { return true; }

    Ref<CanvasGroup> canvasGroup;
    float showTime = 0;

private:
    Tween _myTween;
};

/// After half a second, flickers its object out or dissolves its picture, and deactivates it.
class AutoDisableWithEffect : public Component {
public:
    static constexpr char FadeAmount[] = "_FadeAmount";

    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override { RunEffect(); }
    bool PutsItsObjectAway() const override { return true; }
    void RunEffect();

    Ref<CanvasGroup> canvasGroup;
    bool useFade = false;
    Ref<Image> effect;
    float showTime = 0;

private:
    Tween Dissolve() const;

    Sequence _myTween;
};

/// Keeps an object turning clockwise.
class AutoRotateObject : public Component {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override { _rotateSeq.Kill(); }

    /// Seconds per turn.
    float rotateTime = 1;
    Ref<Transform> rotateTrns;
    bool isIgnoreTimeScale = false;

private:
    Tween _rotateSeq;
};

/// Keeps its object through scene loads.
class SceneKeeper : public Component {
public:
    void Awake() override { GetObject().KeepAcrossLoads(); }
};

}  // namespace Games::Scripts::Utils

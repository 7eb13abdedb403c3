#pragma once

#include <utility>

#include "Platform/UI/RectTransform.h"
#include "Plugins/YwSystem/YwMotion.h"

/// A transition of a rectangle on a canvas. Every kind takes a quarter of a second, even one in which nothing moves.
class YwVelticBaseAnimation : public YwMotion {
public:
    static constexpr float COMMON_TIME = 0.25f;

    void OnValidate() override { RectTrans(); }
    void Update() override;
    void OnDisable() override { m_State = AnimType::NO_ANIM; }
    void Reset(AnimType kind) override;

    float TimeShow() const override { return COMMON_TIME; }
    float TimeHide() const override { return COMMON_TIME; }
    float TimeShowBack() const override { return COMMON_TIME; }
    float TimeHideBack() const override { return COMMON_TIME; }

protected:
    void Begin(AnimType kind) override;
    /// The anchored positions from and to which that kind moves.
    virtual std::pair<Vec2, Vec2> Path(AnimType /*kind*/) const { return {}; }
    /// `progress` runs from 0 to 1.
    virtual void Show(AnimType kind, float progress);

    RectTransform& RectTrans() const { return RectTransform::Of(GetObject()); }
    /// Pixels of the screen as units of the canvas.
    Vec2 ToCanvas(Vec2Int pixels) const;

private:
    Vec2 m_Start{0}, m_End{0};
    double m_Time = 0;
};

/// Comes from and leaves to the right; steps half a screen to the left behind another scene.
class YwVelticHorizontalSlideAnimation final : public YwVelticBaseAnimation {
protected:
    std::pair<Vec2, Vec2> Path(AnimType kind) const override;
};

class YwVelticVerticalSlideAnimation final : public YwVelticBaseAnimation {
public:
    enum class Direction { FROM_BOTTOM, FROM_TOP };

    void Declare(Fields& fields) override { fields.Add("m_Direction", m_Direction); }

    Direction m_Direction = Direction::FROM_BOTTOM;

protected:
    std::pair<Vec2, Vec2> Path(AnimType kind) const override;
};

/// Pops in and out, by way of a size slightly too large.
class YwVelticScaleAnimation final : public YwVelticBaseAnimation {
protected:
    void Show(AnimType kind, float progress) override;
};

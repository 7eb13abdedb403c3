#pragma once

#include "Platform/Core/IntrusiveList.h"
#include "Platform/Scene/Component.h"

namespace Platform {

class DrawList;

/// A component that takes part in drawn frames while it is enabled: a renderer or a canvas. Each camera draws those of
/// the world, then those in screen space go on top; both by `sortingOrder`, and among equals the older first.
/// A class that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component, public ListNode<Drawable> {
public:
    void Declare(Fields& fields) override { fields.Add("sortingOrder", sortingOrder); }
    void OnEnable() override;
    void OnDisable() override { Unlink(); }

    /// Whether it draws in screen pixels, from the bottom left corner, and not in the world.
    virtual bool IsScreenSpace() const { return false; }
    /// True for a canvas: the renderers at and below its object are left to it, to `Draw` in their turn.
    virtual bool DrawsDescendants() const { return false; }
    /// False leaves it out of the view being drawn.
    virtual bool IsVisible(const DrawList&) const { return true; }
    /// Must change nothing that the game can see: frames may go by undrawn, or be drawn twice.
    virtual void Draw(DrawList& list) = 0;

    int sortingOrder = 0;
};

}  // namespace Platform

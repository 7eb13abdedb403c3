#pragma once

#include "Plugins/YwSystem/YwRoot.h"

/// Sees to it that the top-most object above it has a `YwRoot`.
class YwAutoController final : public Component {
public:
    void Declare(Fields& fields) override { fields.Add("Root", Root); }
    void Awake() override;

    Ref<YwRoot> Root;
};

// Markers without behaviour.
class YwAutoSceneManager final : public Component {};
class YwAutoAddUICamera final : public Component {};

/// The first one survives scene loads, and any later one removes its object.
class YwEventSystemAutoDestroy final : public Component {
public:
    static Ref<YwEventSystemAutoDestroy> Instance();
    void Awake() override;
};

#pragma once

#include "Scripts/Game/ManuallyUpdated.h"

/// Destroys a visual a fixed time after it is enabled, paused time included; with no lifetime, never.
class DisableObjectWhenPSDone : public Qorbel::Lumvark::Gameplay::ManuallyLateUpdated {
public:
    void Declare(Fields& fields) override { fields.Add("lifetime", lifetime); }
    bool PutsItsObjectAway() const override { return lifetime > 0; }

    void OnEnable() override {
        ManuallyLateUpdated::OnEnable();
        countDownTimer = lifetime;
    }

    void ExecuteLateUpdate() override {
        if (countDownTimer <= 0) return;
        countDownTimer -= Time::Delta();
        if (countDownTimer <= 0) Destroy(this);
    }

private:
    float lifetime = 2;
    float countDownTimer = 0;
};

#pragma once

#include "Scripts/Game/ManuallyUpdated.h"

namespace Qorbel::Lumvark::Gameplay {

/// Spins its object while the game plays.
class RotateView : public ManuallyUpdated<> {
public:
    void Declare(Fields& fields) override { fields.Add("rotateSpeed", rotateSpeed); }
    void ExecuteUpdate() override {
        Transform& spinner = GetTransform();
        spinner.SetLocalRotation(glm::normalize(spinner.LocalRotation() * RotationZ(rotateSpeed * Time::Delta())));
    }

private:
    float rotateSpeed = 5;  ///< Degrees per second.
};

}  // namespace Qorbel::Lumvark::Gameplay

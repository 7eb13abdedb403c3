#pragma once

#include <vector>

#include "Scripts/Game/ManuallyUpdated.h"
#include "Scripts/Global/Events/GameEvents.h"

namespace Qorbel::Lumvark::Gameplay {

/// The train's engine. It is not a unit and does not move; it gathers the engine perks' multipliers.
class Engine : public ManuallyUpdated<> {
public:
    float MoveSpeed() const { return moveSpeed; }
    float MoveSpeedMultiply() const { return moveSpeedMultiply; }
    /// Scales every gain of experience.
    float EXPMultiply() const { return eXPMultiply; }
    const std::vector<Vec3>& PathHistory() const { return pathHistory; }

    void Initialize(std::vector<Vec3> points, bool looped);
    void InitMoveSpeed();

    void Declare(Fields& fields) override { fields.Add("moveSpeed", moveSpeed); }
    void Awake() override;
    void OnDestroy() override;
    void ExecuteUpdate() override {}

private:
    void OnPerkChosen(GameEvents::OnPerkChosen event);

    float moveSpeed = 1;
    std::vector<Vec3> pathPoints;
    bool isPathLooped = false;
    std::vector<Vec3> pathHistory;
    bool isInitialized = false;
    float moveSpeedMultiply = 1;
    float eXPMultiply = 1;
};

}  // namespace Qorbel::Lumvark::Gameplay

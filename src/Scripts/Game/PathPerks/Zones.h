#pragma once

#include <string>
#include <vector>

#include "Scripts/Game/ManuallyUpdated.h"

namespace Qorbel::Lumvark::Gameplay::PathPerks {

/// An area on the track that acts on every wagon inside it at once, and then rests.
class Zone : public ManuallyUpdated<> {
public:
    void Declare(Fields& fields) override;
    void ExecuteUpdate() override;
    void Countdown();

protected:
    void ServeWagons();
    /// Gives the seconds that the zone then rests.
    virtual float Serve(Character& wagon) = 0;

private:
    float triggerRadius = 0;
    std::vector<Ref<ParticleSystem>> triggerVfx;
    float cooldown = 0;
};

/// Gives each wagon the timed stat bonuses of an effect row.
class BuffZone : public Zone {
public:
    const std::string& EffectId() const { return effectId; }
    void DealEffect() { ServeWagons(); }
    void Declare(Fields& fields) override;
    void OnEnable() override;

private:
    float Serve(Character& wagon) override;

    std::string effectId;
    Ref<ParticleSystem> vfx;
    const EffectRow* effectData = nullptr;
};

/// A zone that gives the core a share of its maximum health, in some form, for each wagon.
class CoreZone : public Zone {
public:
    void Declare(Fields& fields) override;

protected:
    static constexpr float BASE_COOLDOWN = 1;

    float Share() const { return value / 100; }

private:
    float value = 0;  ///< In percent.
};

/// Heals the core.
class HPRegen : public CoreZone {
public:
    void RegenHP() { ServeWagons(); }

private:
    float Serve(Character& wagon) override;
};

/// Adds to the core's shield.
class ShieldCreator : public CoreZone {
public:
    void CreateShield() { ServeWagons(); }

private:
    float Serve(Character& wagon) override;
};

}  // namespace Qorbel::Lumvark::Gameplay::PathPerks

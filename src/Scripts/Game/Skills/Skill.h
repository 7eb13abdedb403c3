#pragma once

#include <memory>
#include <vector>

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/TargetingStrategy/ITargetingStrategy.h"

namespace Qorbel::Lumvark::Gameplay {

/// What a unit asks of anything it carries as a skill.
class ISkill : public HasRow<SkillRow>, public HasStats {
public:
    virtual void Initialize(const SkillRow& data, Character& owner) = 0;
    /// Asks for a cast.
    virtual void StartCast() = 0;
    /// Performs it.
    virtual void Cast() = 0;

protected:
    ~ISkill() = default;
};

/// The base of the enemies' skills.
class Skill : public ManuallyUpdated<>, public ISkill {
public:
    Ref<Renderer> View() const { return view; }
    void SetView(Ref<Renderer> value) { view = value; }
    const Pin<Character>& Owner() const { return owner; }
    void SetOwner(Pin<Character> value) { owner = std::move(value); }
    ITargetingStrategy* TargetingStrategy() const { return targetingStrategy.get(); }
    void SetTargetingStrategy(std::unique_ptr<ITargetingStrategy> value) { targetingStrategy = std::move(value); }

    /// The animation that a cast asks the owner to play; empty when the skill asks for none.
    virtual std::string_view AskedAnimation() const { return {}; }

    void Initialize(const SkillRow& data, Character& unit) override;
    void StartCast() override {}
    void Cast() override {}
    void ExecuteUpdate() override {}
    void Declare(Fields& fields) override;
    Loader SetUpBy() const override { return SetUpByFactory; }

protected:
    using Minions = std::vector<Ref<Character>>;

    Skill() = default;

    /// Spawns the row's minions, with the owner's level modifiers, and gives those that arrived. The caller places
    /// them.
    Task<Minions> SpawnMinions();
    /// The unit vector from the core to `point`.
    static Vec3 AwayFromCore(Vec3 point);

private:
    Ref<Renderer> view;
    Pin<Character> owner;
    std::unique_ptr<ITargetingStrategy> targetingStrategy;
};

}  // namespace Qorbel::Lumvark::Gameplay

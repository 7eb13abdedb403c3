#pragma once

#include "Scripts/Game/Characters/Character.h"

namespace Qorbel::Lumvark::Gameplay {

enum class Mover { Zombie, Boss };

enum class Facing {
    /// The view is turned toward the core every frame.
    Turns,
    /// The view is flipped to the core's side while the unit walks.
    Mirrors,
    MirrorsWithWeapons,
};

enum class Flash { None, White, WhiteAndSprite };

/// What an enemy does when a weapon or a skill asks it to act.
enum class Request {
    OnceThenMove,
    /// "Idle" follows while the unit has a target.
    OnceThenIdleOrMove,
    Once,
    Looping,
    /// Remembered, with no animation.
    Stored,
    Ignored,
};

/// How one kind of enemy differs from the ordinary one.
struct EnemyTraits {
    Mover mover = Mover::Zombie;
    Facing facing = Facing::Turns;
    Flash flash = Flash::White;
    Request attack = Request::OnceThenMove;
    Request cast = Request::OnceThenMove;
};

/// What all enemies do: walk at the core until their shortest-range weapon holds a target, play the animations they
/// are asked for, flash when hit and die at no health. It is a member of the unit it steers.
class EnemyConduct {
public:
    EnemyConduct(Character& unit, EnemyTraits traits) : unit(unit), traits(traits) { unit.conduct = this; }
    EnemyConduct(const EnemyConduct&) = delete;

    /// Empty when the enemy was made outside a level; it then stands still.
    Ref<Character> Core() const { return core; }
    bool HasTarget() const;

    /// Whether this kind of enemy plays the animations that its weapons, and its skills, ask for. What it is asked for
    /// is known only from its row, where the content check looks for each in its skeleton.
    bool PlaysAttacks() const { return Plays(traits.attack); }
    bool PlaysCasts() const { return Plays(traits.cast); }
    void Begin();
    void ChooseShortestRange();
    void Move();
    void Suffer(float damage);
    void RequestAttack(const AtkInfo& info);
    void RequestCast(const SkillInfo& info);

private:
    static bool Plays(Request style) { return style != Request::Stored && style != Request::Ignored; }
    void TurnToward(Vec3 toCore) const;
    void MirrorToward(Vec3 toCore) const;
    void StartFlash();
    void Animate(Request style, std::string_view animName) const;

    Character& unit;
    EnemyTraits traits;
    Ref<Character> core;
    Ref<Weapon> weaponWithShortestRange;
    /// The running flashes of a skeleton and of a sprite.
    CancellationSource ctsTakeRed;
    CancellationSource ctsTakeWhite;
};

}  // namespace Qorbel::Lumvark::Gameplay

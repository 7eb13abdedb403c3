// The workloads that only simulate.

#include "Arena.h"
#include "Meters.h"
#include "Platform/Physics/Collider.h"
#include "Scripts/Game/Characters/Train/Carriage.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Projectiles/Projectile.h"
#include "Workloads.h"

namespace Bench {
namespace {

const CharacterRow& GunWagon() { return Sheets().Characters.At("CAR001"); }

/// The unit with its first weapon alone, at that range.
CharacterRow& WithRange(const CharacterRow& unit, float range) {
    WeaponRow& weapon = Variant(*unit.Weapons.at(0));
    weapon.BaseStats.Set(ATK_RANGE, range);
    CharacterRow& variant = Variant(unit);
    variant.Weapons = {weapon};
    return variant;
}

/// The first wagon's bullet, dealing 1 damage.
ProjectileRow& Bullet(float speed, float lifeTime) {
    ProjectileRow& bullet = Variant(*GunWagon().Weapons.at(0)->Projectiles.at(0));
    // Replaces the whole table, so a stat of the original bullet that is not listed here is gone.
    bullet.BaseStats = {{DMG, 1}, {MOVE_SPEED, speed}, {LIFE_TIME, lifeTime}, {ATK_ZONE_MULTIPLY, 1}};
    return bullet;
}

Ref<Projectile> Shoot(const ProjectileRow& bullet, Vec2 from, Vec2 direction) {
    // The shot needs a weapon to come from, and at(0) throws on an empty train, so a wagon must be
    // in place before the first call.
    const Ref<Weapon> gun = LevelController::Current().Carriages().at(0)->Weapons().at(0);
    return Factory::Current().CreateProjectile(bullet, gun, Vec3{direction, 0}, Vec3{from, 0}).Result();
}

}  // namespace

void Swarm(Drive::GameRun& game, int enemies, int frames) {
    constexpr float inner = 12, outer = 30;
    Arena arena(game);
    for (int i = 0; i < 6; ++i) arena.AddWagon(WithRange(GunWagon(), 0));

    // A hit shows its number and flashes its enemy; sparks are left to the crowd.
    CharacterRow& walker = WithRange(Walker(), 0.5f);
    walker.BaseStats = {{HP, Undying}, {MOVE_SPEED, 0.5f}};
    walker.TakeDmgVFXAddr.clear();
    ProjectileRow& bullet = Bullet(8, 1);
    bullet.HitVFXAddr.clear();
    for (const Ref<Character>& enemy : arena.AddEnemies(walker, arena.RandomPlaces(enemies, inner, outer))) {
        CircleCollider& body = *enemy->View()->Colli().As<CircleCollider>();
        // The radius is given in the body's own scale: at a scale of 0.5 it becomes 0.4, which is
        // 0.2 in the world.
        body.SetRadius(0.2f / body.GetTransform().Scale().x);
    }

    // Integer division: 500 enemies get 50 bullets, and fewer than 10 get none.
    std::vector<Ref<Projectile>> bullets(enemies / 10);
    arena.Measure(frames, [&] {
        for (Ref<Projectile>& each : bullets) {
            // An empty slot is one whose bullet is gone; refilling it before each tick keeps the
            // number in flight steady. The first call fills them all.
            if (each) continue;
            // Drawn in a statement of its own, because C++ leaves the order of argument evaluation
            // open and the random sequence would depend on it.
            const Vec2 from = arena.RandomPlace(inner, outer);
            each = Shoot(bullet, from, arena.RandomDirection());
        }
    });
}

void Crowd(Drive::GameRun& game, int enemies, int frames) {
    Arena arena(game);
    arena.AddFullTrain();
    CharacterRow& walker = Variant(Walker());
    walker.BaseStats.Set(HP, Undying);
    arena.AddEnemies(walker, arena.RandomPlaces(enemies, 1, 3));
    arena.Measure(frames);
}

void Quiet(Drive::GameRun& game, int frames) {
    Arena arena(game);
    arena.AddFullTrain();
    for (const CharacterRow& row : Sheets().Characters)
        if (row.IsEnemy()) arena.AddEnemies(row, arena.RandomPlaces(20, 80, 100));
    // The health constant serves as a lifetime here, so that no bullet expires during the run.
    const ProjectileRow& bullet = Bullet(0.5f, Undying);
    for (const Vec2& from : arena.RandomPlaces(50, 20, 30)) Shoot(bullet, from, arena.RandomDirection());
    game.Wait(15);  // until every list has grown to its size

    // Disks and zones create things with no enemy near. Ids count up, so a probe on each side of a frame tells.
    int64_t quietFrames = 0, allocations = 0;
    for (int i = 0; i < frames; ++i) {
        // If this probe gets id 100, the one after a quiet frame gets 101; a single object made in
        // between makes it 102. It is taken before the allocation count is read, so its own cost
        // stays out.
        const uint64_t lastId = Object().Id();
        const int64_t before = Allocations();
        game.Tick();
        const int64_t made = Allocations() - before;
        if (Object().Id() == lastId + 1) ++quietFrames, allocations += made;
    }
    fmt::print("{} allocations in the {} of {} frames that created nothing\n", allocations, quietFrames, frames);
    // The set-up alone must have allocated, so a zero total means that the counter is not working.
    // Of 600 frames at least 300 must be quiet.
    if (Allocations() == 0 || quietFrames < frames / 2) throw std::runtime_error("Nothing was measured");
    if (allocations > 0) throw std::runtime_error("A frame in which nothing is created must not allocate");
}

}  // namespace Bench

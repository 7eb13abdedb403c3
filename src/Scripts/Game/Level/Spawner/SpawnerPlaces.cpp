/*
 * Supplies the spawner with formations and positions. The patterns are loaded one after another
 * into members, and GetEnemiesSpawnerPattern hands out plain pointers to them without giving up
 * ownership. Anchors and random points are both worked out from SpawnArea, so they follow the
 * spawner's current position.
 */
#include "Scripts/Game/Level/Spawner/Spawner.h"

namespace Qorbel::Lumvark::Gameplay {

// Each on its own: a formation that cannot be loaded costs only the entries that use it.
Task<> Spawner::GetAllEnemiesSpawnerPattern() {
    using enum SpawnEnemiesPattern;
    wSpawnPattern = co_await LoadPattern<WSpawnPattern>(WPATTERN);
    lineSpawnPattern = co_await LoadPattern<LineSpawnPattern>(LINE_PATTERN);
    vSpawnPattern = co_await LoadPattern<VSpawnPattern>(VPATTERN);
}

template <class T>
Task<std::shared_ptr<T>> Spawner::LoadPattern(SpawnEnemiesPattern kind) {
    try {
        // The cast gives null when the preset is another kind of pattern, which then counts as
        // missing just like a failed load.
        co_return std::dynamic_pointer_cast<T>(co_await LoadEnemiesSpawnerPattern(kind));
    } catch (const ContentError&) {
        LogException();  // now, rather than when the spawner lets go of the loading
    }
    co_return nullptr;
}

Task<std::shared_ptr<ISpawnEnemiesPattern>> Spawner::LoadEnemiesSpawnerPattern(SpawnEnemiesPattern kind) {
    using enum SpawnEnemiesPattern;
    using namespace SpawnPatternAddr;
    if (kind == RANDOM) co_return nullptr;
    // A kind other than RANDOM, WPATTERN or VPATTERN gets the line address.
    const char* address = kind == WPATTERN   ? PATH_W_SPAWN_PATTERN
                          : kind == VPATTERN ? PATH_V_SPAWN_PATTERN
                                             : PATH_LINE_SPAWN_PATTERN;
    co_return co_await LoadSpawnEnemiesPatternPreset(address);
}

const ISpawnEnemiesPattern* Spawner::GetEnemiesSpawnerPattern(SpawnEnemiesPattern kind) const {
    switch (kind) {
        case SpawnEnemiesPattern::WPATTERN: return wSpawnPattern.get();
        case SpawnEnemiesPattern::LINE_PATTERN: return lineSpawnPattern.get();
        case SpawnEnemiesPattern::VPATTERN: return vSpawnPattern.get();
        default: return nullptr;
    }
}

Rect Spawner::SpawnArea() const {
    // Without a spawnerSO the area shrinks to the spawner's own point, and the anchors with it.
    if (!spawnerSO) return {Position(), Vec2{0}};
    // Rect takes a corner and a size: with the default range of -5 to 5, a spawner at (2, 0) gives
    // the corner (-3, -5) and the size (10, 10).
    return {Vec2(Position()) + spawnerSO->SpawnPatternRangeMin(),
            spawnerSO->SpawnPatternRangeMax() - spawnerSO->SpawnPatternRangeMin()};
}

Vec3 Spawner::GetAnchorPosition(SpawnEnemiesAnchor anchor) const {
    using enum SpawnEnemiesAnchor;
    const Rect area = SpawnArea();
    const Vec2 min = area.min, mid = area.Center(), max = area.Max();
    switch (anchor) {
        case LEFT: return {min.x, mid.y, 0};
        case RIGHT: return {max.x, mid.y, 0};
        case TOP: return {mid.x, max.y, 0};
        case BOTTOM: return {mid.x, min.y, 0};
        case TOP_LEFT: return {min.x, max.y, 0};
        case TOP_RIGHT: return {max.x, max.y, 0};
        case BOTTOM_LEFT: return {min.x, min.y, 0};
        case BOTTOM_RIGHT: return {max.x, min.y, 0};
    }
    return Vec3{0};
}

Vec3 Spawner::RandomPointOutside() const {
    enum Side { Left, Right, Top, Bottom };
    const Vec2 min = SpawnArea().min, max = SpawnArea().Max();
    const auto margin = [] { return Random::Range(0.2f, 1.f); };
    const int side = Random::Range(0, 4);
    // Only one axis leaves the area, so no point lies diagonally beyond a corner; for an area from
    // -5 to 5, the left side gives an x from -6 to -5.2.
    if (side == Left || side == Right) {
        const float x = side == Left ? min.x - margin() : max.x + margin();
        return {x, Random::Range(min.y, max.y), 0};
    }
    const float x = Random::Range(min.x, max.x);
    return {x, side == Top ? max.y + margin() : min.y - margin(), 0};
}

}  // namespace Qorbel::Lumvark::Gameplay

/*
 * Runs a level's waves and creates their units. Initialize sorts the waves and starts the first;
 * after that SpawnZombies, called once per playing frame, sends out batches and starts the next
 * wave when the current one is used up and no enemy is left. SpawnCharacter creates, enrols and
 * equips a unit across several waits, so unitsOnTheirWay covers an enemy until Enrol puts it in
 * zombies, and HasZombieInLevel reads both.
 */
#include "Scripts/Game/Level/Spawner/Spawner.h"

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Global/Utilities/Rewards.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

void Spawner::Declare(Fields& fields) {
    fields.Add("spawnerSO", spawnerSO);
    fields.Add("spawmDelayTime", spawmDelayTime);
}

void Spawner::Initialize(const LevelRow& level) {
    levelData = &level;
    wavesInLevel = Utilities::GetWaves(level);
    // A wave takes its place from its first group in the level, by WaveNumber and then by Index.
    std::ranges::sort(wavesInLevel, {}, [&](const std::string& id) {
        const LevelWave& first = *std::ranges::find(level, id, &LevelWave::WaveId);
        return std::pair(first.WaveNumber(), first.Index);
    });
    // Counted before StartWave takes the first id off the list. The loading started below is not
    // awaited, so the first wave can begin while formations are still arriving.
    waveNumber = static_cast<int>(wavesInLevel.size());
    spawnDelayCountdown = spawmDelayTime;
    patternsLoading = GetAllEnemiesSpawnerPattern();
    StartWave();
}

void Spawner::SetNextWave() {
    curWave = wavesInLevel.empty() ? "" : wavesInLevel.front();
    // curWave is a copy, so erasing entries cannot alter the value they are compared with.
    std::erase(wavesInLevel, curWave);
}

void Spawner::StartWave() {
    SetNextWave();
    if (curWave.empty()) return;
    GetZombiesInWave(curWave);
    ++waveIndex;
    const bool hasBoss = std::ranges::any_of(zombieInGames, [](const ZombieInGame& entry) {
        return entry.ZombieData().CharacterTypes == CharacterTypes::BOSS_ZOMBIE;
    });
    EventDispatcher::Instance().Post(GameEvents::OnStartWave{waveIndex, waveNumber, hasBoss});
}

void Spawner::GetZombiesInWave(const std::string& waveId) {
    zombieInGames.clear();
    zombieSpawned = maxZombieInWave = 0;
    for (const LevelWave& group : *levelData) {
        if (group.WaveId != waveId) continue;
        maxZombieInWave += group.Total;
        zombieInGames.emplace_back(group);
    }
}

void Spawner::SpawnZombies() {
    for (ZombieInGame& entry : zombieInGames)
        if (entry.CanSpawn()) SpawnBatch(entry);
        else entry.CountdownToSpawn();
    std::erase_if(zombies, [](const Ref<Character>& zombie) { return !zombie; });
    if (HasZombieInLevel() ||
        std::ranges::any_of(zombieInGames, [](const ZombieInGame& entry) { return entry.Total() > 0; }))
        return;

    // With a delay of 1 second and frames of 0.25, four frames count down and the fifth starts the
    // wave.
    if (spawnDelayCountdown > 0) {
        spawnDelayCountdown -= Time::Delta();
    } else {
        StartWave();
        spawnDelayCountdown = spawmDelayTime;
    }
}

// A formation that has not arrived yet is waited for; one that never will gives way to random places.
void Spawner::SpawnBatch(ZombieInGame& entry) {
    const auto spawnAt = [&](Vec3 position) {
        SpawnCharacter(entry.ZombieData(), position, entry.LevelFlatStats(), entry.LevelMultiplierStats()).Forget();
    };
    // Seven left at three per spawn go out as 3, 3 and 1.
    const int count = std::min(entry.Total(), entry.ZombiePerSpawn());
    if (const ISpawnEnemiesPattern* pattern = GetEnemiesSpawnerPattern(entry.CurrentWavePattern())) {
        const Vec3 origin = GetAnchorPosition(entry.CurrentWaveAnchor());
        // Points the formation's +y away from the spawner: an anchor straight above lies at 90
        // degrees and needs no turn, one to the right lies at 0 and turns by -90.
        const std::vector<Vec3> positions = pattern->GetPositions(origin, count, AngleOf(origin - Position()) - 90);
        std::ranges::for_each(positions, spawnAt);
        entry.OnSpawn(static_cast<int>(positions.size()));
    } else if (entry.CurrentWavePattern() == SpawnEnemiesPattern::RANDOM || patternsLoading.IsDone()) {
        for (int i = 0; i < count; ++i) spawnAt(RandomPointOutside());
        entry.OnSpawn(count);
    }
}

bool Spawner::HasZombieInLevel() const {
    return unitsOnTheirWay > 0 ||
           std::ranges::any_of(zombies, [](const Ref<Character>& zombie) { return static_cast<bool>(zombie); });
}

// The stat tables are taken by value, so the coroutine keeps its own through the waits; row is a
// reference and must outlive the task.
Task<Ref<Character>> Spawner::SpawnCharacter(const CharacterRow& row, Vec3 position, StatTable flat,
                                             StatTable multipliers) {
    // However long its template takes, an enemy that has been called for keeps its wave open.
    const int enemies = row.IsEnemy() ? 1 : 0;
    unitsOnTheirWay += enemies;
    Pin<Character> unit;
    try {
        unit = co_await CreateCharacter(row, position, flat, multipliers);
    } catch (...) {
        // Without this, a failed creation would keep HasZombieInLevel true and the wave would
        // never end.
        unitsOnTheirWay -= enemies;
        throw;
    }
    // Nothing suspends between here and Enrol, so no frame finds the enemy neither on its way nor
    // enrolled.
    unitsOnTheirWay -= enemies;
    Enrol(*unit);
    try {
        co_await Equip(unit);
    } catch (const CancelledError&) {
        // A cancellation while the level goes on ends only the equipping, and the handle is still
        // returned.
        if (IsLevelLeft()) throw;
    } catch (...) {
        if (!unit->IsEnemy()) throw;
        LogException();  // it holds the wave open already, so its summoner must still get to place it
    }
    co_return unit;
}

void Spawner::Enrol(Character& unit) {
    if (unit.Data().CharacterTypes == CharacterTypes::CARRIAGE) carriages.emplace_back(unit);
    if (!unit.IsEnemy()) return;
    zombies.emplace_back(unit);
    const bool isBoss = unit.Data().CharacterTypes == CharacterTypes::BOSS_ZOMBIE;
    EventDispatcher::Instance().Post(
        GameEvents::OnZombieSpawned{++zombieSpawned, maxZombieInWave, isBoss ? &unit : nullptr});
}

Task<> Spawner::Equip(Pin<Character> unit) {
    const std::vector<Ref<Weapon>> weapons = co_await WhenAll(
        unit->Data().Weapons, [&](const SheetRef<WeaponRow>& row) { return CreateWeapon(*row, unit); });
    for (const Ref<Weapon>& weapon : weapons) unit->EquipWeapon(weapon);

    std::vector<Task<Ref<Skill>>> skills;
    // Skills that act on the character's death are not created here.
    for (const SheetRef<SkillRow>& row : unit->Data().Skills)
        if (row->ActiveTime != SkillActiveTime::ON_CHARACTER_DEATH) skills.push_back(CreateSkill(*row, unit));
    for (const Ref<Skill>& skill : co_await WhenAll(std::move(skills))) unit->EquipSkill(skill);
}

}  // namespace Qorbel::Lumvark::Gameplay

#pragma once

#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::Gameplay {

/// The current stats that a unit, weapon, projectile or effect keeps for itself.
class HasStats {
public:
    const StatTable& CurStats() const { return curStats; }
    void SetCurStats(const StatTable& stats) { curStats = stats; }
    void SetStatValue(StatTypes stat, float value) { curStats.Set(stat, value); }
    void AddStatValue(StatTypes stat, float amount) { curStats.Add(stat, amount); }

protected:
    ~HasStats() = default;

private:
    StatTable curStats;
};

/// How a unit, weapon, skill, projectile or effect answers `Component::SetUpBy`: it works from its row, which only the
/// factory hands it.
inline constexpr Loader SetUpByFactory{
    .setsUp = "the factory sets up only one, at the root of a template that it makes from a row"};

/// The sheet row that a battle object was made from.
template <class Row>
class HasRow {
public:
    /// Throws before the object is initialised.
    const Row& Data() const {
        if (!data) [[unlikely]]
            throw std::logic_error("The object has not been given its row");
        return *data;
    }
    void SetData(const Row& row) { data = &row; }

protected:
    ~HasRow() = default;

private:
    const Row* data = nullptr;
};

}  // namespace Qorbel::Lumvark::Gameplay

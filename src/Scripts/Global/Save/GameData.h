#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Global/Definitions/Enums.h"

/// The player's progress, as the save file holds it.
struct GameData {
    /// A new player's record, stamped with the runtime's wall clock.
    GameData();

    int64_t LastUpdated;  ///< The last save, as a binary date.
    double LastSaveTime;  ///< When the record was first made, in seconds since 1970.
    float SFXVolume = 1;
    float MusicVolume = 1;
    std::vector<int> UnlockedLevels{0};
    std::map<Qorbel::Lumvark::Global::CurrencyTypes, int> Currency{{Qorbel::Lumvark::Global::CurrencyTypes::GOLD, 0}};
    int CurTut = 0;

    /// The text of the save file.
    std::string ToJson() const;
    /// Missing keys keep their defaults and unknown ones are ignored; anything else that is wrong throws.
    static GameData FromJson(std::string_view text);

    bool operator==(const GameData&) const = default;
};

/// A hero's attributes. They are not part of the save file.
struct AttributesData {
    int vitality = 1;
    int strength = 1;
    int intellect = 1;
    int endurance = 1;
};

/// Moments as the save file stores them: UTC ticks of 100 ns since the year 1, with the top bit set.
namespace BinaryDate {
int64_t From(std::chrono::system_clock::time_point moment);
/// The ticks alone, which grow with time.
int64_t Ticks(int64_t binaryDate);
}  // namespace BinaryDate

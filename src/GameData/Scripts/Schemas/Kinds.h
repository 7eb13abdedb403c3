#pragma once

#include <string_view>

namespace Qorbel::Lumvark::Data {

struct CharacterRow;
struct EffectRow;
struct PerkRow;

/// What a reference may name, beyond the sheet it names a row of (see `Platform::SheetRef`).
namespace Kinds {

/// A unit that walks at the city and is hunted by the train.
struct Enemy {
    static constexpr std::string_view Name = "an enemy (of the type ZOMBIE or BOSS_ZOMBIE)", Column = "CharacterTypes";
    static bool Admits(const CharacterRow& row);
};

struct Wagon {
    static constexpr std::string_view Name = "a wagon (of the type CARRIAGE)", Column = "CharacterTypes";
    static bool Admits(const CharacterRow& row);
};

struct City {
    static constexpr std::string_view Name = "a city (of the type CORE)", Column = "CharacterTypes";
    static bool Admits(const CharacterRow& row);
};

/// A perk that a city takes, as it takes those whose owner it is.
struct CityPerk {
    static constexpr std::string_view Name = "a perk for a city (one whose Owner is of the type CORE)",
                                      Column = "Owner";
    static bool Admits(const PerkRow& row);
};

/// An effect that the factory makes, from the template that its row names. A zone's effect has none.
struct MadeEffect {
    static constexpr std::string_view Name = "an effect that can be made (one with a template)", Column = "PrefabAddr";
    static bool Admits(const EffectRow& row);
};

}  // namespace Kinds
}  // namespace Qorbel::Lumvark::Data

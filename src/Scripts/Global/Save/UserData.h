#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "Scripts/Global/Definitions/Enums.h"
#include "Scripts/Global/Definitions/IDataPersistence.h"
#include "common/Singleton/MonoSingleton.h"

/// The player's unlocked levels and balances during play. Every change of a balance is posted on the event bus.
class UserData final : public Pellorin::Utilities::Singleton::PersistentMonoSingleton<UserData>,
                       public IDataPersistence {
public:
    using CurrencyTypes = Qorbel::Lumvark::Global::CurrencyTypes;

    /// Positions in the level sheet.
    const std::vector<int>& UnlockedLevels() const { return unlockedLevels; }
    void AddUnlockedLevel(int levelIndex);
    void SortUnlockedLevels() { std::ranges::sort(unlockedLevels); }

    const std::map<CurrencyTypes, int>& Currency() const { return currency; }
    int GetCurrency(CurrencyTypes type) { return currency[type]; }
    void SetCurrency(CurrencyTypes type, int amount);
    /// A negative amount spends, also below 0.
    void AddCurrency(CurrencyTypes type, int amount);

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    std::vector<int> unlockedLevels{0};
    std::map<CurrencyTypes, int> currency;
};

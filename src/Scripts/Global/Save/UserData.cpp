/*
 * Holds the player's unlocked levels and balances in memory, and copies both whole from and to the
 * save data. AddCurrency goes through SetCurrency, which stores the amount before it posts, so a
 * handler that reads the balance back gets the new one.
 */
#include "Scripts/Global/Save/UserData.h"

#include <algorithm>

#include "Scripts/Global/Events/GameEvents.h"
#include "Scripts/Global/Save/GameData.h"
#include "common/Containers/Saturate.h"

namespace GameEvents = Qorbel::Lumvark::Global::GameEvents;

void UserData::AddUnlockedLevel(int levelIndex) {
    // The binary search needs sorted input. The new level goes at the end: adding 1 to {0, 2}
    // leaves {0, 2, 1}.
    std::ranges::sort(unlockedLevels);
    unlockedLevels.erase(std::unique(unlockedLevels.begin(), unlockedLevels.end()), unlockedLevels.end());
    if (!std::ranges::binary_search(unlockedLevels, levelIndex)) unlockedLevels.push_back(levelIndex);
}

void UserData::SetCurrency(CurrencyTypes type, int amount) {
    currency[type] = amount;
    EventDispatcher::Instance().Post(GameEvents::OnCurrencyChanged{type, static_cast<float>(amount)});
}

void UserData::AddCurrency(CurrencyTypes type, int amount) {
    SetCurrency(type, SaturatingAdd(GetCurrency(type), amount));
}

void UserData::LoadData(const GameData& data) {
    unlockedLevels = data.UnlockedLevels;
    currency = data.Currency;
}

void UserData::SaveData(GameData& data) {
    data.UnlockedLevels = unlockedLevels;
    data.Currency = currency;
}

/*
 * Sells draws of cards at a price that rises with the stored draw counter. Draw does not test
 * CanDraw itself, so the caller has to.
 */
#include "Scripts/Game/TalentCards/CardShop.h"

#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/Global/Save/DataPersistenceManager.h"
#include "Scripts/Global/Save/UserData.h"
#include "common/Containers/Saturate.h"

namespace Qorbel::Lumvark::TalentCards::CardShop {

using namespace Global;

const TalentsCardData& Catalogue() { return GameManager::Instance().TalentCards(); }

int Price() { return Catalogue().drawCardStat.DrawCardPrice(TalentsCardModel::PlayerDrawnCard().Value()); }

bool CanDraw() { return UserData::Instance().GetCurrency(CurrencyTypes::GOLD) >= Price(); }

std::vector<TalentCardItem> Draw() {
    std::vector<TalentCardItem> cards = Catalogue().DrawCards();
    // The price must be read before the counter goes up. With a base of 500 and a step of 50, the
    // third draw costs 600; read after the increment, it would come to 650.
    const int price = Price();
    IntVar& draws = TalentsCardModel::PlayerDrawnCard();
    draws.SetValue(SaturatingAdd(draws.Value(), 1));
    TalentsCardModel::Instance().AddTalentCard(Catalogue(), cards);
    UserData::Instance().AddCurrency(CurrencyTypes::GOLD, -price);
    // The cards are stored already: were the gold left to the next autosave, killing the game would make them free.
    DataPersistenceManager::Instance().SaveGame();
    return cards;
}

}  // namespace Qorbel::Lumvark::TalentCards::CardShop

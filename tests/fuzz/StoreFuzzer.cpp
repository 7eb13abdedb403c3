// The input is the store's file and, as no mutation would get through the cipher, also the plain text of its values.
// Whatever they hold, cards can be drawn and upgraded, and are still there after a restart.

#include "FuzzRuntime.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"

using namespace Qorbel::Lumvark::TalentCards;

namespace {

void DrawAndUpgrade() {
    TalentsCardData catalogue;
    catalogue.talentCardItems = {{.cardIndex = 0, .cardDescription = "@@@", .effectPerLevel = 0.1f}, {.cardIndex = 1}};
    Expect(catalogue.drawCardStat.DrawCardPrice(TalentsCardModel::PlayerDrawnCard().Value()) > 0, "a draw has a price");

    TalentsCardModel& model = TalentsCardModel::Instance();
    model.AddTalentCard(catalogue, catalogue.talentCardItems);
    for (const TalentCardItem& card : catalogue.talentCardItems) {
        model.UpgradeCard(catalogue, card.cardIndex);
        card.GetDescription(model.FindOwned(card.cardIndex)->curLevel);
    }
    catalogue.GetTalentCardStats(CardTarget::ALL_WAGON);

    const auto key = TalentsCardModel::TALENT_CARD_KEY;
    Expect(KeyValueStore("prefs.json").GetString(key) == KeyValueStore::Get().GetString(key), "the cards are kept");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = AsText(data, size);
    {
        const FuzzRuntime runtime;
        FileSystem::Current().Create("prefs.json", text);
        DrawAndUpgrade();
    }
    const FuzzRuntime runtime;
    LocalStorageUtils::SetString(TalentsCardModel::TALENT_CARD_KEY, text);
    LocalStorageUtils::SetString(TalentsCardModel::DRAWN_CARD_KEY, text);
    DrawAndUpgrade();
    return 0;
}

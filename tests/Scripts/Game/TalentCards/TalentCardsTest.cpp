/*
 * Checks the talent cards from the draw to the bonus: the odds of a draw, how copies turn into
 * levels, what is written to the key-value store, and which stats a target gets from the owned
 * cards. The fixture's table defines four cards, and the model is a singleton that keeps the owned
 * ones in storage, so Restart is what proves that a value was really stored. The last two tests
 * feed in damaged stored values and card content that has to be refused.
 */
#include "Platform/Storage/KeyValueStore.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Support/RuntimeTest.h"
#include "common/Settings/EncryptUtils.h"

namespace {

using namespace testing;
using namespace Qorbel::Lumvark::TalentCards;
using Qorbel::Lumvark::Global::StatTable;
using enum Qorbel::Lumvark::Global::StatTypes;
using enum CardTier;

class TalentCardsTest : public RuntimeTest {
protected:
    TalentCardsTest() {
        data.talentCardItems = {
            {.cardIndex = 1,
             .tier = COMMON,
             .target = CardTarget::ALL_WAGON,
             .effectStat = DMG,
             .effectValue = 0.25f,
             .effectPerLevel = 0.125f},
            {.cardIndex = 2, .tier = COMMON, .target = CardTarget::EXPLOSION, .effectStat = DMG, .effectValue = 1},
            {.cardIndex = 3, .tier = RARE, .target = CardTarget::CITY, .effectStat = HP, .effectValue = 0.5f},
            {.cardIndex = 4, .tier = EPIC, .target = CardTarget::ENGINE, .effectStat = EXP_MULTIPLY, .effectValue = 2}};
    }

    static TalentsCardModel& Model() { return TalentsCardModel::Instance(); }
    void Give(int cardId, size_t copies) {
        // The lookup relies on the table listing its cards in the order of their indices, from 1;
        // an id outside the table throws.
        Model().AddTalentCard(data, std::vector(copies, data.talentCardItems.at(cardId - 1)));
    }

    TalentsCardData data;
};

TEST_F(TalentCardsTest, DrawsFollowTheOddsAndWhatIsLeftOverIsCommon) {
    data.cardProbabilities = {{0.125f, EPIC}, {0.375f, RARE}};
    // A roll exactly on the boundary still belongs to the tier below it, here the first 0.125.
    EXPECT_EQ(data.TierAt(0.125f), EPIC);
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i)
        for (const TalentCardItem& card : data.DrawCards()) ++drawn[card.cardIndex];
    // Each draw gives three cards, so there are 12000 in all. EPIC gets 0.125 of them, 1500, and
    // RARE 0.375, 4500; the remaining half is COMMON and is shared evenly by cards 1 and 2, 3000
    // each.
    for (const auto& [id, expected] : {std::pair{1, 3000}, {2, 3000}, {3, 4500}, {4, 1500}})
        EXPECT_NEAR(drawn[id], expected, 200) << id;
    EXPECT_EQ(data.drawCardStat.DrawCardPrice(3), 650);
    // The price stops at the largest int where the calculation would otherwise overflow.
    EXPECT_EQ(data.drawCardStat.DrawCardPrice(INT_MAX), INT_MAX);
}

TEST_F(TalentCardsTest, RepeatsBecomeLevelsAndEveryChangeIsStored) {
    EXPECT_FALSE(Model().IsAnyCardCanUpgrade(data));
    // The first look at the model already stores an empty list.
    EXPECT_EQ(LocalStorageUtils::GetString("TALENT_CARD"), R"({"Items":[]})");
    Give(3, 6);
    Give(1, 2);
    TalentsCardModel::PlayerDrawnCard().SetValue(2);

    Restart();
    EXPECT_EQ(TalentsCardModel::PlayerDrawnCard().Value(), 2);
    EXPECT_TRUE(Model().IsAnyCardCanUpgrade(data));
    std::vector<int> upgraded;
    TalentsCardModel::OnChangeOwnedCard().Connect(*SceneObject::Create(), [&](int id) { upgraded.push_back(id); });
    // The first copy makes a card owned at level 1 and each repeat adds one point, which stays
    // unspent until UpgradeCard. Card 3 has five points from six copies: 2 lead to level 2 and 3
    // more to level 3, in one call and with one signal. Card 1 has one point of the two it needs
    // and card 2 is not owned, so neither signals.
    for (const int id : {1, 2, 3}) Model().UpgradeCard(data, id);
    EXPECT_THAT(upgraded, ElementsAre(3));
    EXPECT_EQ(LocalStorageUtils::GetString("TALENT_CARD"),
              R"({"Items":[{"talentCardId":3,"curLevel":3,"curExp":0,"expToNextLevel":4},)"
              R"({"talentCardId":1,"curLevel":1,"curExp":1,"expToNextLevel":2}]})");
}

TEST_F(TalentCardsTest, ACardThatIsNotDefinedIsIgnored) {
    // With 5 points of the 2 needed this entry would count as ready to upgrade, were its id in the
    // table. It must neither be offered nor stop card 3, whose three copies give exactly the 2
    // points it needs.
    LocalStorageUtils::SetString("TALENT_CARD", R"({"Items":[{"talentCardId":99,"curExp":5,"expToNextLevel":2}]})");
    EXPECT_FALSE(Model().IsAnyCardCanUpgrade(data));
    EXPECT_TRUE(data.GetTalentCardStats(CardTarget::CITY).IsEmpty());
    Give(3, 3);
    EXPECT_TRUE(Model().IsAnyCardCanUpgrade(data));
    EXPECT_EQ(Model().PlayerOwnedTalentCards().at(0).talentCardId, 99) << "kept, should a later version define it";
}

TEST_F(TalentCardsTest, BonusesSumTheOwnedCardsOfATarget) {
    Give(1, 3);
    Model().UpgradeCard(data, 1);
    Give(2, 1);
    Give(3, 1);
    // Card 1 at level 2 gives 0.25 + 0.125 = 0.375 to all wagons. CAR002 also gets the EXPLOSION
    // card's 1, which makes 1.375, while CAR001 gets the shared part alone. Case matters in these
    // ids: car001 gets the CITY card's bonus instead.
    EXPECT_EQ(data.GetTalentCardStats("CAR002"), (StatTable{{DMG, 1.375f}}));
    EXPECT_EQ(data.GetTalentCardStats("CAR001"), (StatTable{{DMG, 0.375f}}));
    EXPECT_EQ(data.GetTalentCardStats(CardTarget::ALL_WAGON), (StatTable{{DMG, 0.375f}}));
    EXPECT_EQ(data.GetTalentCardStats("car001"), (StatTable{{HP, 0.5f}}));
    EXPECT_TRUE(data.GetTalentCardStats(CardTarget::ENGINE).IsEmpty());
}

TEST_F(TalentCardsTest, ADescriptionShowsTheBonusAsAPercentage) {
    TalentCardItem card{.cardDescription = "@@@ damage", .effectValue = 0.1f, .effectPerLevel = 0.025f};
    // Level 1 is worth the base value, so level 3 shows 0.1 + 2 * 0.025 = 15% and level 2 shows
    // 12.5%. Level 0 shows 0% and not the 7.5% that the same formula would give.
    EXPECT_EQ(card.GetDescription(3), "<color=green>+</color><color=green>15%</color> damage");
    card.cardDescription = "Heals @@@ (@@@)";
    EXPECT_EQ(card.GetDescription(2), "Heals <color=green>12.5%</color> (<color=green>12.5%</color>)");
    EXPECT_THAT(card.GetDescription(0), HasSubstr(">0%<"));
}

TEST_F(TalentCardsTest, UnreadableStoredValuesAreKeptAsideAndPlayGoesOn) {
    const auto encrypt = EncryptUtils::Encrypt;
    // Both keys get the same text, so each value has to be unusable as a card list and as a count:
    // not decryptable, negative, beyond the range of int, or a list entry that is no object.
    for (const std::string& stored : {std::string("garbage"), encrypt("-3"), encrypt(R"({"Items":[{"curLevel":-9}]})"),
                                      encrypt(R"({"Items":[{"curLevel":3000000000}]})"), encrypt(R"({"Items":[7]})")}) {
        // Each round starts without the preferences file, so that the .damaged copies of the round
        // before cannot satisfy the checks below.
        std::filesystem::remove(dataFolder.Path() / "prefs.json");
        Restart();
        for (const char* key : {"TALENT_CARD", "DRAWN_CARD"}) KeyValueStore::Get().SetString(key, stored);
        EXPECT_THAT(Model().PlayerOwnedTalentCards(), IsEmpty());
        EXPECT_EQ(TalentsCardModel::PlayerDrawnCard().Value(), 0);
        EXPECT_THAT(TakeErrors(), SizeIs(2));

        Restart();
        EXPECT_THAT(Model().PlayerOwnedTalentCards(), IsEmpty());
        EXPECT_EQ(KeyValueStore::Get().GetString("TALENT_CARD.damaged"), stored);
        EXPECT_EQ(KeyValueStore::Get().GetString("DRAWN_CARD.damaged"), stored);
    }
}

TEST_F(TalentCardsTest, CardContentThatCouldNotBePlayedIsRefusedAtLoad) {
    TypeRegistry::Get().Add<TalentsCardData>();
    // The text passed in continues inside the card array, so it has to close that array itself
    // before it adds other fields.
    const auto load = [](const std::string& fields) {
        AddFile("Test.asset.json",
                R"({"type": "TalentsCardData", "talentCardItems": [{"cardIndex": 1, "tier": "RARE"})" + fields + "}");
        Assets::LoadNow<TalentsCardData>("Test.asset");
    };
    const std::string odds = R"(], "cardProbabilities": [{"probability": 1, "tier": "RARE"}])";
    EXPECT_NO_THROW(load(odds));

    // Odds of 0.9 leave 0.1 to COMMON, and the second case gives that 0.1 to EPIC; neither tier
    // has a card to draw. The last two concern the cost of a level: one that is 0, or that falls
    // by 1 per level from 9 until it is used up, would let levelling go on for ever.
    const std::pair<std::string, const char*> cases[] = {
        {R"(], "cardProbabilities": [{"probability": 0.9, "tier": "RARE"}])", "COMMON can be rolled"},
        {R"(], "cardProbabilities": [{"probability": 0.9, "tier": "RARE"}, {"probability": 0.1, "tier": "EPIC"}])",
         "EPIC can be rolled"},
        {R"(, {"cardIndex": 1})" + odds, "two cards"},
        {odds + R"(, "drawCardStat": {"baseExpToUpLevel": 0, "increaseExpToUpLevel": 0})", "never end"},
        {odds + R"(, "drawCardStat": {"baseExpToUpLevel": 9, "increaseExpToUpLevel": -1})", "never end"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { load(bad.first); }, ThrowsMessage<ContentError>(HasSubstr(bad.second)));
}

}  // namespace

/*
 * Exercises the card shop from the draw button through the reveal popup to the upgrade popup,
 * checking the model's numbers and the shown texts against each other. Expected prices, counts and
 * names are mostly read from the catalogue, so they follow its content. The exceptions are the
 * upgrade figures, which are written out and depend on the costs of the card used.
 */
#include "Scripts/Game/TalentCards/CardShop.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/UI/Cards/TalentCardItemView.h"
#include "Scripts/UI/ScreensTest.h"

using namespace Qorbel::Lumvark;
using namespace TalentCards;
using namespace testing;
namespace CardShop = TalentCards::CardShop;

namespace {

constexpr char Screen[] = "SceenTalentCards";

class Cards : public ScreensTest {
protected:
    static const TalentCardItem& Card(CardTier tier, int skip = 0) {
        // Counts on from the first card of the tier, so a skip of 1 needs a second card of that
        // tier right behind it.
        return std::ranges::find(CardShop::Catalogue().talentCardItems, tier, &TalentCardItem::tier)[skip];
    }
    static std::vector<std::string> Revealed() {
        std::vector<std::string> names;
        for (const std::string slot : {"First", "Second", "Third"})
            if (const SceneObject& view = Part("PopupOpenCards", "Cards/" + slot); view.IsActive())
                names.push_back(Texts(view).at(0));
        return names;
    }
};

TEST_F(Cards, ADoubleTappedDrawIsPaidOnceAndThePaymentSurvivesAKill) {
    Open("TabCards", Screen);
    const int price = CardShop::Price();
    const auto priceLabel = Part(Screen, "Draw/Price/Amount").GetComponent<Text>();
    EXPECT_FALSE(Tappable("Draw"));
    EXPECT_EQ(priceLabel->color, Colors::Red);

    // Enough for a second payment to go through, so a draw charged twice would show as less than
    // two prices left.
    UserData::Instance().SetCurrency(GOLD, 3 * price);
    ASSERT_TRUE(Tappable("Draw"));
    // Together with the tap inside Open, this makes the double tap.
    Touch(Tappable("Draw")->ScreenCenter());
    Open("Draw", "PopupOpenCards");
    EXPECT_EQ(priceLabel->color, Colors::Black);
    EXPECT_EQ(priceLabel->text, std::to_string(price + CardShop::Catalogue().drawCardStat.increasePricePerDraw));

    // Relaunches with the reveal still open, so what follows can come just from what was saved at
    // the time of payment.
    Launch();
    EXPECT_EQ(Gold(), 2 * price);
    EXPECT_EQ(TalentsCardModel::PlayerDrawnCard().Value(), 1);
    int copies = 0;
    // The first copy makes a card owned and further copies add one experience each: three copies
    // give curExp 2, counted as 3.
    for (const auto& owned : TalentsCardModel::Instance().PlayerOwnedTalentCards()) copies += 1 + owned.curExp;
    EXPECT_EQ(copies, CardShop::Catalogue().drawCardStat.cardQuantityPerDraw);
}

TEST_F(Cards, TheDrawCountStopsAtItsLimitRatherThanTurnNegative) {
    constexpr int most = std::numeric_limits<int>::max();
    // One more draw on top of this count would overflow to a negative number, and with it the
    // price.
    TalentsCardModel::PlayerDrawnCard().SetValue(most);
    UserData::Instance().SetCurrency(GOLD, most);
    CardShop::Draw();
    EXPECT_EQ(CardShop::Price(), most);
}

TEST_F(Cards, TheRevealShowsTheBestLastAndStartsAfreshAfterBeingCutShort) {
    // Drawn best first, while the reveal runs from common to epic. The two commons keep the order
    // in which they were drawn.
    const std::vector draw{Card(CardTier::EPIC), Card(CardTier::COMMON, 1), Card(CardTier::COMMON)};
    Manager().PopUp("PopupOpenCards", std::vector(3, Card(CardTier::EPIC)));
    Until("PopupOpenCards");
    ASSERT_TRUE(RunUntil([] { return !Revealed().empty(); }));
    Back();
    Until("ScreenHome");

    Manager().PopUp("PopupOpenCards", draw);
    Until("PopupOpenCards");
    EXPECT_THAT(Revealed(), IsEmpty());
    ASSERT_TRUE(RunUntil([] { return !Revealed().empty(); }));
    RunFor(0.7f);
    const auto container = Part("PopupOpenCards", "Cards").GetComponent<RectTransform>();
    EXPECT_THAT(Revealed(), ElementsAre(draw[1].cardName, draw[2].cardName, draw[0].cardName));
    // All three cards are up by now but their container is still moving, and the popup cannot be
    // closed until it is back at rest.
    EXPECT_THAT(container->AnchoredPosition(), Not(IsNearPoint(0, 0)));
    EXPECT_FALSE(Tappable("Close"));

    RunFor(0.3f);
    EXPECT_THAT(container->AnchoredPosition(), IsNearPoint(0, 0));
    Touch({20, 20});
    Until("ScreenHome");
}

TEST_F(Cards, OnlyOwnedCardsOpenAndAnUpgradeShowsInPopupAndGrid) {
    const TalentCardItem& card = CardShop::Catalogue().talentCardItems[1];
    // Seven copies leave the card at level 1 with 6 experience, of which the first upgrade needs
    // 2, hence "6/2".
    TalentsCardModel::Instance().AddTalentCard(CardShop::Catalogue(), std::vector(7, card));
    Open("TabCards", Screen);
    EXPECT_EQ(FindAll<UI::TalentCardItemView>().size(), CardShop::Catalogue().talentCardItems.size());
    EXPECT_FALSE(Tappable("Card0"));
    SceneObject& cell = Part(Screen, "Shelf/Grid/Card1");
    EXPECT_THAT(Texts(cell), UnorderedElementsAre(card.cardName, "Lv.1", "6/2"));
    EXPECT_TRUE(cell.Find("Owned/Badge")->IsActive());

    Open("Card1", "PopupUpgradeCard");
    Tap("Upgrade");
    // One tap climbs as far as the experience allows: 6 - 2 = 4 reaches level 2, and 4 - 3 = 1
    // reaches level 3. The next level needs 4, so the button and the badge go off.
    EXPECT_THAT(Texts(Part("PopupUpgradeCard", "Panel")), IsSupersetOf<std::string>({card.GetDescription(3), "Lv.3"}));
    EXPECT_THAT(Texts(cell), UnorderedElementsAre(card.cardName, "Lv.3", "1/4"));
    EXPECT_FALSE(cell.Find("Owned/Badge")->IsActive());
    EXPECT_FALSE(Tappable("Upgrade"));
    EXPECT_FALSE(Tappable("Close"));

    // Leaving in the middle of the flourish must not leave the close button dead.
    Back();
    Until(Screen);
    Open("Card1", "PopupUpgradeCard");
    Open("Close", Screen);
}

}  // namespace

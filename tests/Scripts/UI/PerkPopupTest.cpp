/*
 * Checks what the perk popup offers, shows and grants, from the first offer through rerolls, a
 * choice and the next level-up to an offer that is empty.
 */
#include "Scripts/UI/BattleScreensTest.h"

namespace Qorbel::Lumvark::UI {
namespace {

using namespace testing;

class PerkPopupTest : public BattleScreensTest {
protected:
    static std::string PictureOf(const std::string& path) {
        return Part("PopupPerks", "Page/" + path).GetComponent<Image>()->sprite->Address();
    }
};

TEST_F(PerkPopupTest, RerollsInPlaceAndGivesOnePerkForADoubleTap) {
    SkipTutorialTo(2);
    Open("Play", "PopupPerks");
    EXPECT_TRUE(Tappable("Perk1"));
    EXPECT_FALSE(Tappable("Perk2")) << "there are only two perks";
    // Rerolls until each perk in turn has stood in the first place, at most 49 times for each. The
    // order matters: it ends on Rocket Wagon, which the rest of the test picks.
    for (const std::string wanted : {"Machine Gun Wagon", "Rocket Wagon"})
        for (int tries = 0; Texts(Part("PopupPerks", "Page/Perk0"))[0] != wanted; Tap("Reroll")) ASSERT_LT(++tries, 50);
    EXPECT_EQ(PictureOf("Perk0"), "Art/UI/PerkFrameNO0.svg");
    EXPECT_EQ(PictureOf("Perk0/Icon"), "Art/UI/Perks/RocketWagon.svg");

    // Read before the choice, because a closing popup may no longer have a tappable card to ask
    // for its place.
    const Vec2 card = Tappable("Perk0")->ScreenCenter();
    DoubleTap("Perk0");
    EXPECT_FALSE(IsPlaying());
    for (int frame = 0; frame < 30; ++frame, Step()) Touch(card);
    EXPECT_TRUE(IsPlaying());
    ASSERT_THAT(ChosenPerks(), SizeIs(1));
    EXPECT_EQ(ChosenPerks()[0]->Id, "ROCKET_WAGON");

    GiveExp(4);
    Until("PopupPerks");
    EXPECT_EQ(PictureOf("Train/Slot0"), "Art/UI/SlotFilled.svg");
    EXPECT_EQ(PictureOf("Train/Slot0/Wagon"), "Art/UI/Perks/RocketWagon.svg");
    EXPECT_EQ(PictureOf("Train/Slot1"), "Art/UI/SlotEmpty.svg");
    EXPECT_FALSE(Part("PopupPerks", "Page/Train/Slot1/Wagon").IsActive());
    Back();
    Until("ScreenGame");
    EXPECT_TRUE(IsPlaying());
    EXPECT_THAT(ChosenPerks(), SizeIs(1));
}

TEST_F(PerkPopupTest, AnEmptyOfferBringsNoTutorialToBlockTheBackKey) {
    // Only a header, so no perk can be offered. SetUp has already booted once, hence the second
    // Launch.
    perks = "Id";
    Launch();
    Open("Play", "PopupPerks");
    EXPECT_TRUE(Tappable("Reroll"));
    Back();
    Until("ScreenGame");
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Tutorial().CurTut(), 0);
}

}  // namespace
}  // namespace Qorbel::Lumvark::UI

/*
 * Drives the home screen by taps and compares what it shows with the level sheet, the saved user
 * data and the card catalogue. Much of the screen is brought up to date on a visit, so tests
 * change the data first and then use Revisit, which goes to the cards screen and back. Other tests
 * strain the timing with slow loads, quick paging and touches that race each other, and check that
 * one consistent state comes out.
 */
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/Global/Audio/AudioManager.h"
#include "Scripts/UI/Home/LevelAvatar.h"
#include "Scripts/UI/ScreensTest.h"

using namespace Qorbel::Lumvark;
using namespace testing;
using Global::AudioManager;
using Global::GameManager;

namespace {

class Home : public ScreensTest {
protected:
    static const Data::LevelSheet& Levels() { return GameManager::Instance().SheetGameData().Levels; }
    static std::string Title() { return Texts(Part("ScreenHome", "Stage/Fit/Title")).at(0); }
    // Looks in the bar of whichever screen is on top, as the home and cards screens both have one.
    static bool IsHighlighted(const std::string& tab) {
        return Part(Manager().TopScreen(), "BottomBar/" + tab + "/Active").IsActive();
    }

    /// Sorted, as the order in which they load is not fixed.
    static std::vector<float> AvatarPlaces() {
        std::vector<float> places;
        for (const auto& avatar : FindAll<UI::LevelAvatar>()) places.push_back(avatar->Rect()->AnchoredPosition().x);
        std::ranges::sort(places);
        return places;
    }
    // Builds the expected places in ascending order, to match AvatarPlaces: passed levels at
    // -1500, the current one at 0, later ones at 1500. Level 1 of 4 gives -1500, 0, 1500, 1500.
    // The level must be below the count.
    static std::vector<float> PlacesAround(int level) {
        std::vector<float> places(Levels().Count(), 1500);
        std::fill_n(places.begin(), level, -1500);
        places[level] = 0;
        return places;
    }

    void Revisit() {
        Open("TabCards", "SceenTalentCards");
        Open("TabBattle", "ScreenHome");
    }
};

TEST_F(Home, OffersPlayOnlyForUnlockedLevelsHoweverFastItIsPaged) {
    RunFor(0.5f);
    EXPECT_EQ(AvatarPlaces(), PlacesAround(0));
    EXPECT_TRUE(Tappable("Play"));
    EXPECT_FALSE(Tappable("Prev"));

    // Taps without waiting for the slides to finish: 0 goes to 1, 2, 1, 2 and ends on 1, which is
    // still locked.
    for (const char* arrow : {"Next", "Next", "Prev", "Next", "Prev"}) Tap(arrow);
    RunFor(0.3f);
    EXPECT_EQ(AvatarPlaces(), PlacesAround(1));
    EXPECT_EQ(Title(), Levels()[1].Name);
    EXPECT_FALSE(Tappable("Play"));
    EXPECT_TRUE(Part("ScreenHome", "Stage/Fit/Lock").IsActive());
}

TEST_F(Home, OpensOnTheHighestUnlockedLevelThatExists) {
    // Unlocked out of order on purpose, as the list is expected to come back sorted.
    for (const int level : {2, 1}) UserData::Instance().AddUnlockedLevel(level);
    Revisit();
    EXPECT_EQ(Title(), Levels()[2].Name);
    EXPECT_THAT(UserData::Instance().UnlockedLevels(), ElementsAre(0, 1, 2));

    // This index is one past the last level, so the screen has to settle for the last one.
    UserData::Instance().AddUnlockedLevel(Levels().Count());
    Revisit();
    EXPECT_EQ(Title(), Levels()[Levels().Count() - 1].Name);
    EXPECT_FALSE(Tappable("Next"));
}

TEST_F(Home, HasItsIslandsInTheFirstFrameOfAVisit) {
    Open("TabCards", "SceenTalentCards");
    Tap("TabBattle");
    // Stops in the first frame that shows the stage, so avatars placed a frame later would fail
    // the check.
    ASSERT_TRUE(RunUntil([] { return Part("ScreenHome", "Stage").IsActiveInHierarchy(); }));
    EXPECT_EQ(AvatarPlaces(), PlacesAround(0));
}

TEST_F(Home, WorksWhileAvatarsLoadAndEndsUpWithOneOfEach) {
    options.slowLoads = 90;
    Launch();
    // Leaves and returns while loads may still be under way. An avatar loaded twice would add an
    // extra place to the list compared at the end.
    for (int visit = 0; visit < 4; ++visit) {
        EXPECT_TRUE(Tappable("Play"));
        Revisit();
    }
    Tap("Next");
    RunFor(3);
    EXPECT_EQ(AvatarPlaces(), PlacesAround(1));
}

TEST_F(Home, BadgesTheCardsTabOnceADrawIsAffordable) {
    const int price = GameManager::Instance().TalentCards().drawCardStat.baseDrawPrice;
    // Tests both sides of the limit: one gold short gives no badge, the exact price does. The gold
    // label must follow at once, before the revisit.
    for (const int gold : {price - 1, price}) {
        UserData::Instance().SetCurrency(GOLD, gold);
        EXPECT_THAT(Texts(Part("ScreenHome", "Gold")), ElementsAre(std::to_string(gold)));
        Revisit();
        EXPECT_EQ(Part("ScreenHome", "BottomBar/TabCards/Badge").IsActive(), gold == price);
    }
}

TEST_F(Home, BadgesTheCardsTabForACardReadyToUpgradeOnlyWhenTheCardExists) {
    const TalentCards::TalentsCardData& cards = GameManager::Instance().TalentCards();
    TalentCards::TalentCardItem unknown;
    // One above the highest index in the catalogue, so no card there can match it.
    unknown.cardIndex =
        std::ranges::max(cards.talentCardItems, {}, &TalentCards::TalentCardItem::cardIndex).cardIndex + 1;
    const auto badged = [&](const TalentCards::TalentCardItem& card) {
        // The first copy makes the card owned and the other two count toward its first upgrade.
        TalentCards::TalentsCardModel::Instance().AddTalentCard(cards, std::vector(3, card));
        Revisit();
        return Part("ScreenHome", "BottomBar/TabCards/Badge").IsActive();
    };
    // Without gold no draw is affordable, so a badge can come just from an upgrade.
    UserData::Instance().SetCurrency(GOLD, 0);
    EXPECT_FALSE(badged(unknown));
    EXPECT_TRUE(badged(cards.talentCardItems.at(0)));
}

TEST_F(Home, TheHighlightFollowsTheLastTabAcrossScreens) {
    Open("TabCards", "SceenTalentCards");
    EXPECT_TRUE(IsHighlighted("TabCards"));
    // This tab leads to the same screen as TabCards, so the highlight must follow the tab tapped
    // and not the screen shown.
    Open("TabLock1", "SceenTalentCards");
    EXPECT_TRUE(IsHighlighted("TabLock1"));
    EXPECT_FALSE(IsHighlighted("TabCards"));
    Open("TabBattle", "ScreenHome");
    EXPECT_TRUE(IsHighlighted("TabBattle"));
}

TEST_F(Home, SettingsSwitchEachVolumeAndShowItWhenOpenedAgain) {
    Open("Settings", "PopupSettings");
    Tap("Sound");
    EXPECT_EQ(AudioManager::Instance().SfxVolume(), 0);
    EXPECT_EQ(AudioManager::Instance().MusicVolume(), 1);
    Tap("Music");
    EXPECT_EQ(AudioManager::Instance().MusicVolume(), 0);
    Open("Close", "ScreenHome");
    EXPECT_EQ(GameManager::Instance().GameState(), Global::GameState::NO_PLAY);

    // Turns the music back on while the popup is closed, so it must read the current volumes on
    // opening instead of keeping its last look.
    EventDispatcher::Instance().Post(Global::GameEvents::OnMusicVolumeChanged{1});
    Open("Settings", "PopupSettings");
    const auto offPictureAlpha = [](const char* toggle) {
        return Tappable(toggle)->GetObject().Find("Off")->GetComponent<Graphic>()->color.a;
    };
    EXPECT_EQ(offPictureAlpha("Sound"), 1);
    EXPECT_EQ(offPictureAlpha("Music"), 0);
}

TEST_F(Home, PlayRacingAnotherControlGivesOneBattleWithItsScreenOrNone) {
    const std::pair<std::string, std::string> races[]{
        {"Play", "Play"}, {"Play", "TabCards"}, {"Play", "Settings"}, {"TabCards", "Play"}, {"Settings", "Play"}};
    for (const auto& [first, second] : races) {
        // With 0 both touches fall in the same frame, with 1 the second comes a frame later.
        for (const int framesApart : {0, 1}) {
            SCOPED_TRACE(first + " then " + second + " after " + std::to_string(framesApart));
            options.slowLoads = 4;
            Launch();
            // Looked up before the first touch, after which the second control may no longer be
            // tappable. The raw touch still lands where it was.
            const Vec2 secondPlace = Tappable(second)->ScreenCenter();
            Touch(Tappable(first)->ScreenCenter());
            Step(framesApart);
            Touch(secondPlace);
            Back();
            RunFor(2);
            EXPECT_EQ(Manager().TopScreen() == "ScreenGame", first == "Play");
            // Starting a battle here logs one error about NoLevel.prefab, so the number of errors
            // tells how many battles began: one if Play came first, otherwise none.
            EXPECT_THAT(TakeErrors(), AllOf(SizeIs(first == "Play" ? 1 : 0), Each(HasSubstr("NoLevel.prefab"))));
            // Settings stays in front although Back was pressed right after the touches.
            EXPECT_EQ(Manager().FrontScene() == "PopupSettings", first == "Settings");
        }
    }
}

TEST_F(Home, ThePausePopupResumesWhenClosedButNotWhenItLeavesForHome) {
    GameManager& game = GameManager::Instance();
    Manager().Screen("SceenTalentCards");
    const auto pause = [&] {
        game.PauseGame();
        Manager().PopUp("PopupPause");
        Until("PopupPause");
    };
    pause();
    Back();
    // A second press during the closing must not leave the screen underneath.
    Back();
    Until("SceenTalentCards");
    EXPECT_EQ(game.GameState(), Global::GameState::PLAY);

    // Stands in for a running level, which going home has to destroy along with the battle.
    const auto level = SceneObject::Create("Level", game.GameContainer());
    pause();
    Tap("Home");
    // Back alone would resume play, so this checks that leaving for home wins once it has been
    // chosen.
    Back();
    Until("ScreenHome");
    EXPECT_EQ(game.GameState(), Global::GameState::NO_PLAY);
    EXPECT_FALSE(level);
}

}  // namespace

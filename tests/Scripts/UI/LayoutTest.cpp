/*
 * Walks through the menus and one battle and measures the controls on three display sizes.
 * CheckScene waits until a scene is in front and hands its root to CheckControls, which resizes
 * the display, gives the layout time to follow and compares the rectangles.
 */
#include "Scripts/Game/TalentCards/CardShop.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/UI/BattleScreensTest.h"

namespace Qorbel::Lumvark::UI {
namespace {

/// On a phone, a tall phone and a tablet, each with a notch, every control must be large enough for a finger, inside
/// the safe area, clear of the others and reachable.
class LayoutTest : public BattleScreensTest {
protected:
    void CheckControls(const SceneObject& root) {
        const auto controls = root.GetComponentsInChildren<Control>();
        // Without this, a root with no controls would pass unmeasured.
        ASSERT_FALSE(controls.empty()) << root.Name();
        for (const Vec2Int& size : {Vec2Int{1080, 1920}, Vec2Int{1080, 2340}, Vec2Int{1536, 2048}}) {
            runtime->display = {.size = size, .insets = {.top = 130, .bottom = 60}};
            RunFor(0.3f);
            const Rect safe = runtime->display.SafeArea();
            std::vector<Rect> taken;
            for (const auto& control : controls) {
                SCOPED_TRACE(fmt::format("{}/{} at height {}", root.Name(), control->GetObject().Name(), size.y));
                const Rect area = control->GetRectTransform().WorldRect();
                // Half a pixel comes off each side, so neighbours that share an edge or miss by
                // rounding do not count as overlapping: 100 to 220 becomes 100.5 to 219.5.
                const Rect inner{area.min + 0.5f, area.size - 1.f};
                EXPECT_GE(std::min(area.size.x, area.size.y), 119.9f);
                EXPECT_TRUE(safe.Contains(inner.min) && safe.Contains(inner.Max()));
                EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(inner); }));
                // Works both ways: a control that accepts presses must be reachable, and one that
                // does not must not be tappable.
                EXPECT_EQ(Pointer::CanTap(*control), control->AcceptsPresses());
                taken.push_back(inner);
            }
        }
    }

    void CheckScene(const std::string& scene) {
        Until(scene);
        CheckControls(Manager().ControllerOf(scene)->GetObject());
    }
};

TEST_F(LayoutTest, OfTheMenus) {
    const auto& cards = TalentCards::CardShop::Catalogue().talentCardItems;
    TalentCards::TalentsCardModel::Instance().AddTalentCard(TalentCards::CardShop::Catalogue(), cards);
    CheckScene("ScreenHome");
    Tap("TabCards");
    CheckScene("SceenTalentCards");
    for (const char* popup : {"PopupUpgradeCard", "PopupSettings", "PopupPause"}) {
        // No popup is closed before the next one is asked for.
        Manager().PopUp(popup, cards.front());
        CheckScene(popup);
    }
}

TEST_F(LayoutTest, OfABattleAndItsTutorial) {
    Open("Play", "PopupPerks");
    ASSERT_TRUE(CanTapWithin("Perk0", 2));
    CheckScene("PopupPerks");
    Tap("Perk0");
    ASSERT_TRUE(CanTapWithin("TutorialClose", 4));
    // Measured from the tutorial's own object, as CheckScene looks its roots up through the scene
    // manager.
    CheckControls(Tutorial().GetObject());
    Tap("TutorialClose");
    ASSERT_TRUE(CanTapWithin("Pause", 1));
    CheckScene("ScreenGame");
    Level().OnLose();
    CheckScene("PopupEnd");
}

}  // namespace
}  // namespace Qorbel::Lumvark::UI

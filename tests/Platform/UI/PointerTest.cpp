/*
 * Feeds scripted pointer events into frames of the runtime and checks which control, if any, they
 * reach. The fixture spawns one canvas whose button counts its clicks, while a second component on
 * the same object counts raw presses, which tells a press that never arrived from one that did not
 * become a click. Tests then change scale, order, or enabled state, or put another canvas in front
 * or behind, and tap again.
 */
#include "Platform/UI/Pointer.h"

#include "Platform/UI/Canvas.h"
#include "Support/RuntimeTest.h"

namespace Platform {
namespace {

using enum PointerEvent::Kind;

// Handles the press alone, so it counts presses that never turn into clicks.
struct PressCounter : Component, IPointerDownHandler {
    void OnPointerDown(const PointerEvent&) override { ++presses; }
    int presses = 0;
};

class Routing : public RuntimeTest {
protected:
    // The button covers 440 to 640 across and its Badge 670 to 710, so OnBadge lies outside the
    // button's own box and can reach it only through the child.
    static constexpr Vec2 Center{540, 960}, OnBadge{690, 960}, Outside{10, 10};

    // The members below are initialised before this body runs, so the button is already there to
    // connect to.
    Routing() {
        button->onClick.Connect(*button, [this] { ++clicks; });
    }
    void Send(std::vector<PointerEvent> events) {
        runtime->input.pointer = std::move(events);
        Step();
    }
    /// Whether the button took it.
    bool Tap(Vec2 pixel = Center) {
        // Both events arrive in a single frame. The count is reset on reading, so taps do not add
        // up, and a double click would fail as surely as none.
        Send({{Down, pixel}, {Up, pixel}});
        return std::exchange(clicks, 0) == 1;
    }

    // The next two members are looked up in this one, so their order of declaration matters. Label
    // comes after the button, yet taps at Center must still get through to it.
    Ref<SceneObject> screen = Spawn(R"({"components": {"Canvas": {"sortingOrder": 5}, "CanvasGroup": {}}, "children": {
        "Button": {"components": {"RectTransform": {"size": [200, 200]}, "Button": {}}, "children": {
            "Badge": {"components": {"RectTransform": {"position": [150, 0], "size": [40, 40]}, "Image": {}}}}},
        "Label": {"components": {"Text": {"text": "Over everything"}}}}})");
    Ref<Button> button = screen->GetComponentInChildren<Button>();
    Ref<PressCounter> counter = button->GetObject().AddComponent<PressCounter>();
    int clicks = 0;
};

TEST_F(Routing, AClickNeedsPressAndReleaseOnTheControl) {
    const std::pair<std::vector<PointerEvent>, int> gestures[] = {
        {{{Down, Center}, {Up, Center}}, 1},
        {{{Down, OnBadge}, {Up, Center}}, 1},
        {{{Down, Center}, {Move, Outside}, {Move, Center}, {Up, Center}}, 1},
        {{{Down, Center}, {Up, Center}, {Up, Center}}, 1},
        {{{Down, Center}, {Up, Outside}}, 0},
        {{{Down, Outside}, {Up, Center}}, 0},
        {{{Down, Center}, {Cancel, Center}, {Up, Center}}, 0},
    };
    for (int row = 0; const auto& [events, expected] : gestures) {
        Send(events);
        EXPECT_EQ(std::exchange(clicks, 0), expected) << "row " << row++;
    }
    // Six of the seven rows press on the button or its Badge; the one that starts Outside does not
    // count.
    EXPECT_EQ(counter->presses, 6);
}

TEST_F(Routing, AControlThatIsOffSwallowsPresses) {
    const auto behind = Spawn(R"({"components": {"Canvas": {}, "Button": {}}})")->GetComponent<Button>();
    button->interactable = false;
    EXPECT_FALSE(Tap());
    // The canvas behind is filled by a working button, so an empty result shows that the disabled
    // one in front still blocks it.
    EXPECT_FALSE(Pointer::ControlAt(Center));
    button->interactable = true;
    button->SetEnabled(false);
    EXPECT_FALSE(Tap());
    EXPECT_FALSE(Pointer::ControlAt(Center));
    EXPECT_EQ(counter->presses, 0);

    button->SetEnabled(true);
    // This is what lets presses fall through: with the group no longer blocking, the same point
    // finds the button behind.
    screen->GetComponent<CanvasGroup>()->blocksPointer = false;
    EXPECT_EQ(Pointer::ControlAt(Center), behind);
}

TEST_F(Routing, TheHighestCanvasBlocksEvenWhenInvisible) {
    const auto shield = Spawn(R"({"components": {"Canvas": {"sortingOrder": 4}, "Image": {"color": "#00000000"}}})");
    EXPECT_TRUE(Tap());

    Send({{Down, Center}});
    // The press was taken by the button, but the shield is in front by the time of the release, so
    // no click may follow. Its colour has no alpha, and it blocks all the same.
    shield->GetComponent<Canvas>()->sortingOrder = 6;
    Send({{Up, Center}});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Pointer::CanTap(*button));

    shield->SetActive(false);
    EXPECT_TRUE(Pointer::CanTap(*button));
}

TEST_F(Routing, PressesFollowScaleAndSurviveDestruction) {
    button->GetTransform().SetLocalScale(0);
    EXPECT_FALSE(Tap());
    button->GetTransform().SetLocalScale(3);
    // At scale 3 the button reaches 300 above its centre, so 290 is just inside.
    EXPECT_TRUE(Tap(Center + Vec2{0, 290}));

    Destroy(screen);
    Send({{Down, Center}});
    Send({{Up, Center}});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Routing, AToggleTellsTapsFromCode) {
    const auto toggle = Spawn(R"({"components": {"Canvas": {"sortingOrder": 9}, "Toggle": {"graphic": "Mark"}},
                                  "children": {"Mark": {"components": {"Image": {}}}}})")
                            ->GetComponent<Toggle>();
    std::string heard;
    toggle->onValueChanged.Connect(*toggle, [&](bool on) { heard += on ? "on " : "off "; });
    toggle->onClick.Connect(*toggle, [&] { heard += "tap "; });
    EXPECT_FALSE(toggle->graphic->IsEnabled());
    Tap();
    EXPECT_TRUE(toggle->graphic->IsEnabled());
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    // A tap reports the new value before the click. SetIsOn(true) on a toggle that is already on
    // reports nothing, and a change from code brings no "tap".
    EXPECT_EQ(heard, "on tap off ");
}

}  // namespace
}  // namespace Platform

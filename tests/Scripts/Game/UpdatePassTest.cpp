/*
 * Pins down the order in which manually updated components run and when changes to their
 * membership take effect. Each Stepper appends its letter to a shared string, and Pass runs one
 * frame and hands that string over emptied, so an expected text such as "acd" is exactly one pass.
 */
#include "Scripts/Game/BattleTest.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;
using Platform::Ref;

class Stepper final : public ManuallyUpdated<> {
public:
    void ExecuteUpdate() override { step(); }
    std::function<void()> step;
};

class LateStepper final : public ManuallyLateUpdated {
public:
    void ExecuteLateUpdate() override { ++steps; }
    int steps = 0;
};

class UpdatePassTest : public BattleTest {
protected:
    UpdatePassTest() {
        Boot();
        Game().ResumeGame();
    }
    Ref<Stepper> Add(char name, const std::function<void()>& also = [] {}) {
        const Ref<Stepper> stepper = Make<Stepper>();
        // The letter is recorded before the extra action, so a member that throws still shows up
        // in the pass.
        stepper->step = [this, name, also] { calls += name, also(); };
        return stepper;
    }
    std::string Pass() {
        Step();
        return std::exchange(calls, {});
    }

    std::string calls;
};

TEST_F(UpdatePassTest, MembersRunInOrderAndANewcomerTakesTheSlotFreedLast) {
    const auto a = Add('a'), b = Add('b');
    Add('c');
    EXPECT_EQ(Pass(), "abc");
    b->SetEnabled(false);
    Add('d');
    EXPECT_EQ(Pass(), "acd") << "additions come before removals";
    // The destroyed member still runs in the next pass and is gone from the one after.
    Destroy(a);
    EXPECT_EQ(Pass(), "acd");
    EXPECT_EQ(Pass(), "cd");
    // Slot 1 was freed by b and then slot 0 by a. The newcomers take the last freed first: e gets
    // slot 0, f slot 1, and g goes to the end, which gives efcdg.
    Add('e'), Add('f'), Add('g');
    EXPECT_EQ(Pass(), "efcdg");
}

TEST_F(UpdatePassTest, OfSeveralRequestsBetweenTwoPassesTheLastWins) {
    const auto a = Add('a'), b = Add('b'), never = Add('n');
    never->SetEnabled(false);
    EXPECT_EQ(Pass(), "ab");
    for (const bool enabled : {false, true}) a->SetEnabled(enabled);
    for (const bool enabled : {false, true, false}) b->SetEnabled(enabled);
    EXPECT_EQ(Pass(), "a");
    for (const bool enabled : {true, false, true}) b->SetEnabled(enabled);
    Add('c');
    EXPECT_EQ(Pass(), "abc");
}

TEST_F(UpdatePassTest, APauseLetsItsPassFinishAndNeverStopsTheLatePass) {
    Add('a', [] { Game().PauseGame(); });
    Add('b');
    EXPECT_EQ(Pass(), "ab");
    // Joining waits as well: c first runs in the pass after the game resumes, although the late
    // pass goes on meanwhile.
    Add('c');
    const auto late = Make<LateStepper>();
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(late->steps, 1);
    Game().ResumeGame();
    EXPECT_EQ(Pass(), "abc");
}

TEST_F(UpdatePassTest, ChangesMadeDuringAPassWaitForTheNextAndAnErrorEndsOnlyItsOwn) {
    Ref<Stepper> b;
    bool first = true;
    Add('a', [&] {
        if (!std::exchange(first, false)) return;
        b->SetEnabled(false);
        Add('c', [] { throw std::runtime_error("broken"); });
        Add('d');
    });
    b = Add('b');
    EXPECT_EQ(Pass(), "ab");
    // By now b has left and c and d have joined. The exception from c cuts the pass short before
    // d, yet the next pass starts again from a.
    EXPECT_EQ(Pass(), "ac");
    EXPECT_EQ(Pass(), "ac");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay

/*
 * These tests drive a registry whose Add and Remove calls are settled between passes. Joined
 * members append their letter to one shared string, so the string a pass returns shows who ran and
 * in what order.
 */
#include "Scripts/Global/Update/UpdateRegistry.h"

#include "Scripts/Global/Update/IManualUpdate.h"
#include "Support/RuntimeTest.h"

namespace {

using namespace Qorbel::Lumvark::Global;

struct Member : Component {
    void Step() { onStep(); }

    Membership membership;
    std::function<void()> onStep;
};

class UpdateRegistryTest : public RuntimeTest {
protected:
    Ref<Member> Join(char letter) {
        const auto member = Make<Member>();
        member->onStep = [this, letter] { calls += letter; };
        registry.Add(member);
        return member;
    }
    std::string Pass() {
        registry.Run(&Member::Step);
        // Empties the shared string while returning it, so letters from one pass do not leak into
        // the next.
        return std::exchange(calls, {});
    }

    UpdateRegistry<Member> registry;
    std::string calls;
};

TEST_F(UpdateRegistryTest, TheLastRequestBetweenTwoPassesWins) {
    const auto a = Join('a'), b = Join('b'), c = Join('c');
    registry.Add(a);
    registry.Remove(c);
    EXPECT_EQ(Pass(), "ab");

    registry.Remove(a), registry.Add(a);
    registry.Remove(b), registry.Add(b), registry.Remove(b);
    registry.Remove(c), registry.Add(c);
    EXPECT_EQ(Pass(), "ac");
    EXPECT_EQ(Pass(), "ac");
}

TEST_F(UpdateRegistryTest, ChangesDuringAPassWaitForTheNextAndFreedSlotsAreReusedLatestFirst) {
    const auto a = Join('a'), b = Join('b'), c = Join('c');
    Join('d');
    a->onStep = [&] { registry.Remove(a), registry.Remove(b), Join('e'); };
    EXPECT_EQ(Pass(), "bcd");
    Destroy(c);
    Step();
    EXPECT_EQ(Pass(), "de");
    Join('f'), Join('g');
    // f takes the slot freed latest and g one freed before it, which lies further forward, so g
    // runs first and both precede d.
    EXPECT_EQ(Pass(), "gfde");
}

}  // namespace

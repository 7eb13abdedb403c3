/*
 * Pins down who hears a posted event and in which order. Listeners append a line to one shared
 * list when they are called, so comparing that list shows calls, order and repeats at once. The
 * fixture registers listeners on the dispatcher's shared instance and empties the list after a
 * post; the tests then change registrations between posts, during one, and in bulk.
 */
#include "common/Events/EventDispatcher.h"

#include "Support/RuntimeTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Ping {
    int value = 0;
};

struct Listener : Component {
    void Hear(Ping ping) {
        heard->push_back(name + std::to_string(ping.value));
        // The action is taken out before it runs, so a post made inside it cannot start it a
        // second time.
        if (const auto action = std::exchange(once, nullptr)) action();
    }
    void HearNothing() const { heard->push_back(name + "-"); }
    void HearLoudly(const Ping&) { heard->push_back(name + "!"); }

    std::string name;
    std::vector<std::string>* heard = nullptr;
    std::function<void()> once;
};

class EventDispatcherTest : public RuntimeTest {
protected:
    Listener* Listen(std::string name) {
        Listener* listener = Make<Listener>().Get();
        listener->name = std::move(name);
        listener->heard = &heard;
        bus.Register<Ping>(listener, &Listener::Hear);
        return listener;
    }

    // Hands over the lines heard so far and leaves the list empty. A nested post has to use
    // `bus.Post` instead, or the outer post's lines would be taken away.
    std::vector<std::string> Post(int value) {
        bus.Post(Ping{value});
        return std::exchange(heard, {});
    }

    EventDispatcher& bus = EventDispatcher::Instance();
    std::vector<std::string> heard;
};

TEST_F(EventDispatcherTest, TheTwoChannelsOfATypeAreSeparate) {
    bus.Register<Ping>(Listen("a"), &Listener::HearNothing);
    EXPECT_THAT(Post(1), ElementsAre("a1"));
    bus.Post<Ping>();
    EXPECT_THAT(heard, ElementsAre("a-"));
}

TEST_F(EventDispatcherTest, UnregisteringRemovesTheLastOccurrenceOfThatPairOnly) {
    Listener* a = Listen("a");
    Listener* b = Listen("b");
    bus.Register<Ping>(a, &Listener::Hear);
    bus.Register<Ping>(a, &Listener::HearLoudly);
    EXPECT_THAT(Post(1), ElementsAre("a1", "b1", "a1", "a!"));

    bus.Unregister<Ping>(a, &Listener::Hear);
    // This pair was never registered, so nothing may change. The line above drops the later of a's
    // two entries; dropping the earlier one would give b2, a2, a!.
    bus.Unregister<Ping>(b, &Listener::HearLoudly);
    EXPECT_THAT(Post(2), ElementsAre("a2", "b2", "a!"));
}

TEST_F(EventDispatcherTest, ChangesDuringAPostCountFromTheNextOneEvenWhenThatIsNested) {
    Listener* a = Listen("a");
    Listener* b = Listen("b");
    // Post 1 reaches a, whose action removes a and b, adds c and posts 2. The nested post sees the
    // new list and gives c2; the outer one goes on with the list it began with, so b still hears 1
    // and c does not.
    a->once = [&] {
        bus.Unregister<Ping>(a, &Listener::Hear);
        bus.Unregister<Ping>(b, &Listener::Hear);
        Listen("c");
        bus.Post(Ping{2});
    };
    EXPECT_THAT(Post(1), ElementsAre("a1", "c2", "b1"));
    EXPECT_THAT(Post(3), ElementsAre("c3"));
}

TEST_F(EventDispatcherTest, AThrowingHandlerIsLoggedAndEndsThatPostOnly) {
    Listen("a")->once = [] { throw std::runtime_error("boom"); };
    Listen("b");
    EXPECT_THAT(Post(1), ElementsAre("a1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
    EXPECT_THAT(Post(2), ElementsAre("a2", "b2"));
}

TEST_F(EventDispatcherTest, ADestroyedListenerThatStayedRegisteredIsStillCalled) {
    Destroy(Listen("a"));
    Step();
    EXPECT_THAT(Post(1), ElementsAre("a1"));
}

TEST_F(EventDispatcherTest, OrderSurvivesThousandsComingAndGoing) {
    RandomStream random(7);
    std::vector<Listener*> listed;
    for (int i = 0; i < 6000; ++i) {
        // Adding at 55% against removing at 45% grows the list by about 0.1 a step, so some 600
        // listeners are left to compare at the end.
        if (listed.empty() || random.Value() < 0.55f) {
            listed.push_back(Listen(std::to_string(i)));
        } else {
            const auto leaving = listed.begin() + random.Range(0, static_cast<int>(listed.size()));
            bus.Unregister<Ping>(*leaving, &Listener::Hear);
            listed.erase(leaving);
        }
    }
    std::vector<std::string> expected;
    for (const Listener* listener : listed) expected.push_back(listener->name + "0");
    EXPECT_EQ(Post(0), expected);
}

}  // namespace

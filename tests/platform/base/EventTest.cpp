/*
 * Checks that Event calls its handlers in the order they were added, and that the list of handlers
 * may change at any moment, even from inside a running handler. Removals made during a raise take
 * effect at once, while additions wait for the next raise. The Subscription tests cover the owning
 * form of a handle: it removes its handler when it is destroyed, reset or assigned over, follows
 * an event that moves, and turns inactive when the event is gone.
 */
#include "platform/base/Event.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;

TEST(Event, RaisesHandlersInOrderAndRemovesThemByHandle) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    const auto b = event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_TRUE(event.Remove(b));
    EXPECT_FALSE(event.Remove(b)) << "already gone";
    EXPECT_FALSE(event.Remove(12345));
    event(2);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "a2"));
    EXPECT_EQ(event.Count(), 1u);
    Event<> empty;
    empty.Invoke();  // nothing to call is fine
}

TEST(Event, AHandlerMayRemoveItselfWhileRunning) {
    Event<> event;
    int calls = 0;
    // Declared before Add because the handler refers to it, while its value is known only once Add
    // has returned.
    EventHandle self = 0;
    const std::string expected = "captured state that must outlive the removal";
    std::string captured = expected;
    // The string is captured by value, so it lives inside the handler. If Remove destroyed the
    // handler while it ran, the comparison after it would read a dead string.
    self = event.Add([&, captured] {
        ++calls;
        event.Remove(self);
        EXPECT_EQ(captured, expected);  // the running handler is still intact
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, HandlersAddedWhileRaisingRunFromTheNextRaise) {
    Event<> event;
    std::vector<int> calls;
    event.Add([&] {
        calls.push_back(1);
        // True only in the first raise. In the second the list already has two entries here, so
        // nothing is added, and the 21 handlers bring the total to 1 + 21 = 22.
        if (calls.size() == 1) {
            // Enough additions to move a vector's storage, were they made in place.
            for (int i = 0; i < 20; ++i) event.Add([&] { calls.push_back(2); });
        }
    });
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1));
    EXPECT_EQ(event.Count(), 21u);
    event.Invoke();
    EXPECT_EQ(calls.size(), 22u);
}

TEST(Event, RemovingOrClearingWhileRaisingStopsLaterHandlersAtOnce) {
    Event<> event;
    std::vector<int> calls;
    EventHandle second = 0;
    event.Add([&] {
        calls.push_back(1);
        event.Remove(second);
    });
    second = event.Add([&] { calls.push_back(2); });
    event.Add([&] {
        calls.push_back(3);
        event.Clear();
    });
    event.Add([&] { calls.push_back(4); });
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre(1, 3));
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, AHandlerAddedAndRemovedWhileRaisingNeverRuns) {
    Event<> event;
    int late = 0;
    event.Add([&] {
        const auto handle = event.Add([&] { ++late; });
        EXPECT_TRUE(event.Remove(handle));
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(late, 0);
    // Only the outer handler is left, although it has added and removed an inner one in both
    // raises.
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, NestedRaisesAndThrowingHandlersLeaveItUsable) {
    Event<int> event;
    std::vector<int> calls;
    event.Add([&](int depth) {
        calls.push_back(depth);
        // Raises the same event from inside its own handler, once: the inner call has depth 1 and
        // goes no further.
        if (depth == 0) event.Invoke(1);
    });
    event.Invoke(0);
    EXPECT_THAT(calls, ElementsAre(0, 1));

    Event<> throwing;
    int after = 0;
    const auto bad = throwing.Add([] { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(throwing.Invoke(), std::runtime_error);
    throwing.Remove(bad);
    throwing.Add([&] { ++after; });  // not stuck in "raising"
    throwing.Invoke();
    EXPECT_EQ(after, 1);
}

TEST(Subscription, RemovesItsHandlerWhenItGoesOrIsReset) {
    Event<int> event;
    std::vector<int> seen;
    {
        Subscription subscription = event.Subscribe([&](int value) { seen.push_back(value); });
        EXPECT_TRUE(subscription.Active());
        event.Invoke(1);
    }
    event.Invoke(2);
    // Multiplies by ten so that the list tells the two subscriptions apart.
    Subscription reset = event.Subscribe([&](int value) { seen.push_back(10 * value); });
    event.Invoke(3);
    reset.Reset();
    EXPECT_FALSE(reset.Active());
    event.Invoke(4);
    EXPECT_THAT(seen, ElementsAre(1, 30));
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Subscription, OutlivingItsEventIsHarmless) {
    Subscription subscription;
    {
        Event<> event;
        subscription = event.Subscribe([] {});
        EXPECT_TRUE(subscription.Active());
    }
    EXPECT_FALSE(subscription.Active());
    subscription.Reset();  // the event is gone: nothing to touch
}

TEST(Subscription, FollowsItsEventWhenTheEventMovesAndMovesItself) {
    std::vector<Event<>> events(1);
    int calls = 0;
    Subscription subscription = events[0].Subscribe([&] { ++calls; });
    // A vector that grows copies its elements unless their move constructor is noexcept. As a copy
    // is not reached by the subscriptions, Event has to keep a move that cannot throw, or the
    // removal below would miss its handler.
    events.resize(64);  // the event moves to a new address
    events[0].Invoke();
    Subscription moved = std::move(subscription);
    EXPECT_FALSE(subscription.Active());
    moved = Subscription();  // assigning over it removes the handler
    events[0].Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events[0].Count(), 0u);

    Subscription original = events[0].Subscribe([&] { ++calls; });
    Event<> copied = events[0];  // a copy is not reached by the original's subscriptions
    original.Reset();
    // The copy still holds its own handler after the original's is removed, so this raise takes
    // calls from 1 to 2.
    copied.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST(Subscription, AHandlerMayDropItsOwnSubscriptionWhileRaised) {
    Event<> event;
    int calls = 0;
    Subscription subscription;
    // Assigned after its declaration so that the handler can refer to the variable and reset it
    // while it is running.
    subscription = event.Subscribe([&] {
        ++calls;
        subscription.Reset();
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zorvic::platform

#include "core/Signal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/AddEventSystem.h"

namespace hoshi {
namespace {

TEST(SignalTest, ConnectionsRemoveTheirListener) {
    Signal<int> signal;
    std::vector<int> got;
    auto first = signal.Add([&](int v) { got.push_back(v); });
    {
        auto second = signal.Add([&](int v) { got.push_back(v * 10); });
        signal.Raise(1);
    }
    signal.Raise(2);
    first.Reset();
    signal.Raise(3);
    EXPECT_EQ(got, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(signal.Count(), 0u);
}

// A listener that removes itself while it is being called is called once; a connection that
// outlives its signal resets safely.
TEST(SignalTest, ListenersMayRemoveThemselvesAndOutliveTheSignal) {
    Signal<> signal;
    int calls = 0;
    Signal<>::Connection self;
    self = signal.Add([&] {
        self.Reset();
        ++calls;
    });
    signal.Raise();
    signal.Raise();
    EXPECT_EQ(calls, 1);

    Signal<>::Connection orphan;
    {
        Signal<> gone;
        orphan = gone.Add([] {});
    }
    EXPECT_FALSE(orphan.Connected());
    orphan.Reset();
}

// Adds and removes on one thread while another raises: every raise sees a whole list.
TEST(SignalTest, RaisingFromAnotherThreadWhileListenersChange) {
    Signal<int> signal;
    std::atomic<int> sum{0};
    auto keep = signal.Add([&](int v) { sum += v; });
    std::atomic<bool> done{false};
    std::thread raiser([&] {
        while (!done) signal.Raise(1);
    });
    while (sum == 0) std::this_thread::yield();
    for (int i = 0; i < 2000; ++i) {
        auto temporary = signal.Add([&](int v) { sum += v; });
        temporary.Reset();
    }
    done = true;
    raiser.join();
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(AddEventSystemTest, ExecuteRunsWhatWasAddedUntilItIsRemoved) {
    AddEventSystem relay;
    std::vector<std::string> got;
    auto a = relay.AddEvent([&] { got.push_back("a"); });
    auto b = relay.AddEvent([&] { got.push_back("b"); });
    relay.Execute();
    relay.RemoveEvent(a);
    relay.Execute();
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "b"}));
}

}  // namespace
}  // namespace hoshi

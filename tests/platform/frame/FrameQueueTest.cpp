#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/Time.h"
#include "platform/frame/Engine.h"
#include "platform/frame/FrameQueue.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

TEST(FrameQueueTest, WorkRunsOnTheNextFrameInPostingOrderAndWorkPostedDuringTheDrainWaits) {
    test::TestContent content;
    Engine engine{EngineOptions{content.DirString()}};
    FrameQueue::Process().Clear();
    std::vector<std::string> seen;
    PostToFrame([&] {
        seen.push_back("a@" + std::to_string(Time::frameCount));
        PostToFrame([&] { seen.push_back("c@" + std::to_string(Time::frameCount)); });
    });
    PostToFrame([&] { seen.push_back("b@" + std::to_string(Time::frameCount)); });
    EXPECT_TRUE(seen.empty());
    engine.StepFixed();
    engine.StepFixed();
    EXPECT_EQ(seen, (std::vector<std::string>{"a@1", "b@1", "c@2"}));
}

TEST(FrameQueueTest, ThreadsPostingConcurrentlyLoseNothingAndKeepTheirOwnOrder) {
    FrameQueue::Process().Clear();
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> per_thread(kThreads);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) PostToFrame([&, t, i] { per_thread[t].push_back(i); });
        });
    go = true;
    std::size_t ran = 0;
    // Drain while they post, as the frame thread would.
    while (ran < kThreads * kEach) ran += FrameQueue::Process().Drain();
    for (auto& th : threads) th.join();
    ran += FrameQueue::Process().Drain();
    EXPECT_EQ(ran, static_cast<std::size_t>(kThreads * kEach));
    for (auto& v : per_thread) {
        ASSERT_EQ(v.size(), static_cast<std::size_t>(kEach));
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    }
}

}  // namespace
}  // namespace hoshi::platform

#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace hoshi::platform {

// Work handed to the frame thread from anywhere (the ad SDK's callbacks arrive on other
// threads). Drained once a frame, in posting order; work posted during a drain runs in the
// next frame.
class FrameQueue {
public:
    static FrameQueue& Process();

    void Post(std::function<void()> work);
    // Frame thread only. Returns how many items ran.
    std::size_t Drain();
    void Clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

// Callable from any thread.
inline void PostToFrame(std::function<void()> work) { FrameQueue::Process().Post(std::move(work)); }

}  // namespace hoshi::platform

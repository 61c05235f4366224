#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace hoshi::platform {

// The ad network's own thread: runs the callbacks handed to it, one at a time, in the order
// they came. Destroying it runs what is queued, then joins.
class AdWorker {
public:
    AdWorker();
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void Post(std::function<void()> work);
    // Waits until everything posted so far has run (tests).
    void Flush();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace hoshi::platform

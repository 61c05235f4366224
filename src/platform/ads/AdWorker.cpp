/*
 * Runs posted callbacks one by one on a thread started by the constructor, with the queue and both
 * flags guarded by one mutex.
 */
#include "platform/ads/AdWorker.h"

namespace hoshi::platform {

AdWorker::AdWorker() : thread_([this] { Run(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void AdWorker::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void AdWorker::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last item leaves it before it runs.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void AdWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Unlocked while the callback runs, so that it may itself call Post.
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace hoshi::platform

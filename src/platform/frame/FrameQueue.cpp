/*
 * Collects closures under a mutex and runs them in batches on the thread that calls Drain, logging
 * a standard exception from one so that the rest still run.
 */
#include "platform/frame/FrameQueue.h"

#include <exception>
#include <string>

#include "platform/log/Debug.h"

namespace hoshi::platform {

FrameQueue& FrameQueue::Process() {
    // Never destroyed: another thread may still post while the process exits.
    static FrameQueue* queue = new FrameQueue();
    return *queue;
}

void FrameQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t FrameQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap empties the queue and the lock ends before any work runs, so an item that calls
        // Post does not deadlock.
        batch.swap(pending_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("posted work failed: ") + e.what());
        }
    }
    return batch.size();
}

void FrameQueue::Clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace hoshi::platform

#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace hoshi::platform {

// One callback of the ad network: handlers are added (and removed by the id Add returned)
// from any thread, and a raise calls every handler that was there when it began. Adding a
// handler twice means it runs twice, as with the mediation SDKs this stands in for.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    std::uint64_t Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++last_id_, std::move(handler));
        return last_id_;
    }
    void Remove(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }
    void Raise(Args... args) const {
        std::vector<std::pair<std::uint64_t, Handler>> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        for (const auto& entry : handlers) entry.second(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::uint64_t, Handler>> handlers_;
    std::uint64_t last_id_ = 0;
};

}  // namespace hoshi::platform

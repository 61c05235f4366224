#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace hoshi {

// A listener list that may be raised from any thread (the ad service calls back from its
// own). Listeners are added and removed one at a time; each change swaps in a new list with
// compare-and-swap, and a raise calls the list as it stood when the raise began.
//
// Adding returns a Connection that removes the listener when it is reset or destroyed. Keep
// it as a member of the listening component: the listener then goes when its owner dies,
// and never outlives it. A listener raised off the frame thread that touches scene objects
// posts that work to the frame (PostToFrame) and checks there that its target still exists.
template <class... Args>
class Signal {
    struct Entry {
        std::uint64_t id;
        std::function<void(Args...)> fn;
    };
    using List = std::vector<Entry>;

    struct State {
        std::atomic<std::shared_ptr<const List>> list{std::make_shared<const List>()};
        std::atomic<std::uint64_t> next_id{1};

        template <class Change>
        void Update(Change change) {
            auto old = list.load();
            for (;;) {
                auto fresh = std::make_shared<List>(*old);
                change(*fresh);
                if (list.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(fresh)))) return;
            }
        }
    };

public:
    class Connection {
    public:
        Connection() = default;
        Connection(Connection&& other) noexcept : state_(std::move(other.state_)), id_(other.id_) { other.id_ = 0; }
        Connection& operator=(Connection&& other) noexcept {
            if (this != &other) {
                Reset();
                state_ = std::move(other.state_);
                id_ = other.id_;
                other.id_ = 0;
            }
            return *this;
        }
        ~Connection() { Reset(); }

        // Removes the listener (nothing when it is already gone, or its signal is).
        void Reset() {
            if (auto state = state_.lock(); state && id_)
                state->Update([id = id_](List& l) { std::erase_if(l, [id](const Entry& e) { return e.id == id; }); });
            state_.reset();
            id_ = 0;
        }
        bool Connected() const { return id_ != 0 && !state_.expired(); }

    private:
        friend class Signal;
        Connection(std::weak_ptr<State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    [[nodiscard]] Connection Add(std::function<void(Args...)> fn) {
        const std::uint64_t id = state_->next_id++;
        state_->Update([&](List& l) { l.push_back({id, fn}); });  // copied: a lost swap runs this again
        return Connection(state_, id);
    }

    void Raise(Args... args) const {
        auto snapshot = state_->list.load();
        for (const Entry& e : *snapshot) e.fn(args...);
    }

    std::size_t Count() const { return state_->list.load()->size(); }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace hoshi

#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace hoshi::platform {

// The enabled components of one kind (tweens, animators, widgets), in the order they were
// enabled, for the frame systems that advance them. A component adds itself in OnEnable and
// removes itself in OnDisable (which always runs before it is destroyed), so the list never
// holds a dead pointer. Members may enable or disable others while the list is walked:
// removed ones are skipped, added ones wait for the next walk.
template <class T>
class EnabledList {
public:
    static void Add(T* item) { Items().push_back(item); }

    static void Remove(T* item) {
        auto& items = Items();
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) return;
        if (Walking() > 0) {
            *it = nullptr;
            Dirty() = true;
        } else {
            items.erase(it);
        }
    }

    template <class Fn>
    static void ForEach(Fn&& fn) {
        auto& items = Items();
        ++Walking();
        const std::size_t n = items.size();
        for (std::size_t i = 0; i < n; ++i)
            if (T* item = items[i]) fn(*item);
        if (--Walking() == 0 && Dirty()) {
            items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
            Dirty() = false;
        }
    }

    static std::size_t Count() { return Items().size(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
    static int& Walking() {
        static int walking = 0;
        return walking;
    }
    static bool& Dirty() {
        static bool dirty = false;
        return dirty;
    }
};

}  // namespace hoshi::platform

#pragma once
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace hoshi::platform {

// The enabled components of one kind (tweens, animators, widgets), in the order they were
// enabled, for the frame systems that advance them. A component adds itself in OnEnable and
// removes itself in OnDisable (which always runs before it is destroyed), so the list never
// holds a dead pointer. Members may enable or disable others while the list is walked:
// removed ones are skipped, added ones wait for the next walk.
//
// Removal costs the same whatever the list's length: a removed entry leaves a hole (its index
// is kept beside the list), and the holes are squeezed out in one pass once they are half the
// list. Tearing down a scene of many widgets is therefore linear, not quadratic.
template <class T>
class EnabledList {
public:
    static void Add(T* item) {
        auto& s = State();
        s.index[item] = s.items.size();
        s.items.push_back(item);
    }

    static void Remove(T* item) {
        auto& s = State();
        const auto found = s.index.find(item);
        if (found == s.index.end()) return;
        s.items[found->second] = nullptr;
        s.index.erase(found);
        ++s.holes;
        if (s.walking == 0) CompactIfSparse();
    }

    template <class Fn>
    static void ForEach(Fn&& fn) {
        auto& s = State();
        ++s.walking;
        const std::size_t n = s.items.size();
        for (std::size_t i = 0; i < n; ++i)
            if (T* item = s.items[i]) fn(*item);
        if (--s.walking == 0) CompactIfSparse();
    }

    // The enabled components.
    static std::size_t Count() { return State().index.size(); }

private:
    struct Lists {
        std::vector<T*> items;
        std::unordered_map<T*, std::size_t> index;
        std::size_t holes = 0;
        int walking = 0;
    };
    static Lists& State() {
        static Lists lists;
        return lists;
    }
    static void CompactIfSparse() {
        auto& s = State();
        if (s.holes * 2 <= s.items.size()) return;
        s.items.erase(std::remove(s.items.begin(), s.items.end(), nullptr), s.items.end());
        for (std::size_t i = 0; i < s.items.size(); ++i) s.index[s.items[i]] = i;
        s.holes = 0;
    }
};

}  // namespace hoshi::platform

#pragma once
#include <cstdint>
#include <random>

namespace hoshi::platform {

// The game's one random source. Headless runs seed it, so a run is exactly repeatable.
class Random {
public:
    static void Seed(std::uint32_t seed) { Engine().seed(seed); }
    // Integer in [min, max_exclusive); min when the range is empty.
    static int Range(int min, int max_exclusive) {
        if (max_exclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, max_exclusive - 1)(Engine());
    }
    // Float in [min, max].
    static float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(Engine());
    }

private:
    static std::mt19937& Engine() {
        static std::mt19937 engine(20261222u);
        return engine;
    }
};

}  // namespace hoshi::platform

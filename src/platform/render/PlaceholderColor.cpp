/*
 * Turns a name into a repeatable colour by hashing its bytes and converting a hue, saturation and
 * value to RGB.
 */
#include "platform/render/PlaceholderColor.h"

#include <cmath>
#include <cstdint>

namespace hoshi::platform {

Color PlaceholderColor(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a: fixed across runs and machines
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // One unit per colour sector, from 0 to just under 6: a remainder of 90 gives 1.5, so case 1
    // with x at half the chroma.
    const float hue = static_cast<float>(hash % 360) / 60.0f;
    // Bits 9 and 10 pick 0.55, 0.60, 0.65 or 0.70.
    const float value = 0.55f + static_cast<float>((hash >> 9) % 4) * 0.05f;
    const float saturation = 0.45f;
    const float chroma = value * saturation;
    const float x = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float m = value - chroma;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = chroma; g = x; break;
        case 1: r = x; g = chroma; break;
        case 2: g = chroma; b = x; break;
        case 3: g = x; b = chroma; break;
        case 4: r = x; b = chroma; break;
        default: r = chroma; b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace hoshi::platform

#pragma once

namespace hoshi {

// Makes sure the sound manager exists (it is made on first use otherwise).
struct VolumePreset {
    static void init();
};

}  // namespace hoshi

/*
 * Keeps one process-wide state behind static methods. The model comes from the override, then from
 * a cached value, then from the file that fills the cache. Screen size and insets are stored
 * separately, and the safe area is worked out from both at each call, so they can be set in either
 * order.
 */
#include "platform/device/DeviceInfo.h"

#include <cassert>
#include <fstream>

namespace hoshi::platform {
namespace {

constexpr const char* kProductNameFile = "/sys/devices/virtual/dmi/id/product_name";

struct State {
    std::optional<std::string> model_override;
    std::optional<std::string> machine_model;  // read on first use
    int width = DeviceInfo::kDefaultScreenWidth;
    int height = DeviceInfo::kDefaultScreenHeight;
    ScreenInsets insets;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

std::string DeviceInfo::Model() {
    State& s = Get();
    if (s.model_override) return *s.model_override;
    // The "Desktop" fallback is cached too, so the file is tried once per process.
    if (!s.machine_model) s.machine_model = ReadModel(kProductNameFile);
    return *s.machine_model;
}

std::string DeviceInfo::ReadModel(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    // A file that cannot be opened leaves the line empty and so takes the same path as a blank
    // one.
    std::getline(in, line);
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "Desktop";
    // For "  X1 " first is 2 and the last kept index is 3, so the length is 3 - 2 + 1 = 2.
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

void DeviceInfo::SetModelOverride(std::optional<std::string> model) { Get().model_override = std::move(model); }

int DeviceInfo::ScreenWidth() { return Get().width; }
int DeviceInfo::ScreenHeight() { return Get().height; }

void DeviceInfo::SetScreenSize(int width, int height) {
    assert(width > 0 && height > 0 && "the screen needs a positive size");
    Get().width = width;
    Get().height = height;
}

ScreenInsets DeviceInfo::SafeAreaInsets() { return Get().insets; }

void DeviceInfo::SetSafeAreaInsets(ScreenInsets insets) {
    assert(insets.top >= 0 && insets.bottom >= 0 && insets.left >= 0 && insets.right >= 0 &&
           "safe-area insets are distances from the edges, never negative");
    Get().insets = insets;
}

ScreenRect DeviceInfo::SafeArea() {
    const State& s = Get();
    // With y up, the bottom inset moves the origin while the top one only shortens the height: 44
    // and 34 on 1136 give y 34, height 1058.
    return ScreenRect{static_cast<float>(s.insets.left), static_cast<float>(s.insets.bottom),
                      static_cast<float>(s.width - s.insets.left - s.insets.right),
                      static_cast<float>(s.height - s.insets.top - s.insets.bottom)};
}

// The machine's own model stays cached, as it is not a setting.
void DeviceInfo::Reset() {
    State& s = Get();
    s.model_override.reset();
    s.width = kDefaultScreenWidth;
    s.height = kDefaultScreenHeight;
    s.insets = {};
}

}  // namespace hoshi::platform

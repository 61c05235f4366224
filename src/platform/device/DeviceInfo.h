#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace hoshi::platform {

// A rectangle on the screen in pixels, origin at the bottom-left, y up.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// How far the unobstructed part of the screen stays from each edge (a notch, a home bar).
struct ScreenInsets {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

// The device model, the screen's size and its safe area. The screen is the portrait phone
// screen the game lays itself out for, not the desktop window; both it and the insets are
// settable, so a notched screen can be tried on the desktop. Frame thread only.
class DeviceInfo {
public:
    static constexpr int kDefaultScreenWidth = 640;
    static constexpr int kDefaultScreenHeight = 1136;

    // The override when one is set; otherwise the machine's product name, read once from
    // /sys/devices/virtual/dmi/id/product_name, or "Desktop" when there is none.
    static std::string Model();
    // The trimmed first line of `file`, or "Desktop" when it is missing or blank.
    static std::string ReadModel(const std::filesystem::path& file);
    static void SetModelOverride(std::optional<std::string> model);

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static ScreenInsets SafeAreaInsets();
    static void SetSafeAreaInsets(ScreenInsets insets);
    // The screen less the insets: with a top inset of 44 on 640 × 1136, {0, 0, 640, 1092}.
    static ScreenRect SafeArea();

    // Back to the defaults: no model override, 640 × 1136, no insets.
    static void Reset();
};

}  // namespace hoshi::platform

#pragma once
#include <string>

namespace hoshi {

// What the game knows of the display, class-wide. It sets itself up on first use (see
// Initialise): the store's remembered ratios, or on a first run the ones of a 320 dpi phone
// screen, which it also stores. Frame thread only.
//
// On the desktop some values have no source and are stand-ins a phone would report:
// GetAndroidAPILevel 0 and GetiPhoneType "iPhone4S"; GetAndroidType is the engine's device
// model, and Dpi is the stored "Dpi", or 320 when none is stored.
class DeviceInfo {
public:
    static constexpr int kStandInDpi = 320;

    static int Dpi();
    static float DpiRatio();
    static float WebDpiRatio();
    static bool IsTablet();
    static int GetAndroidAPILevel();
    static const std::string& GetAndroidType();
    static const std::string& GetiPhoneType();
    static void SetDpi(int dpi);
    static void SetDpiRatio(float ratio);
    static void SetWebDpiRatio(float ratio);
    static void SetIsTablet(bool tablet);
    static void SetAndroidAPILevel(int level);
    static void SetAndroidType(const std::string& type);
    static void SetiPhoneType(const std::string& type);

    // With no ratio yet: the 320 dpi ratios, stored as "DpiRatio", "WebDpiRatio", "istablet".
    static void GetDispInfo();
    // The ratios for an Android screen density; an unlisted density gives (1, 1).
    static void GetAndroidRatio(int densitydpi);
    // The marketing name of an Apple model identifier ("iPhone8,1" → "iPhone6s").
    static std::string AppleDeviceType(const std::string& type);
    // Nothing to gather on this platform.
    static void GetSystemInfo() {}

    // The class initialisation, run once on first use; the runner calls it at start.
    static void Initialise();
    // Forgets everything, so the next use sets it up again (tests).
    static void Reset();
};

}  // namespace hoshi

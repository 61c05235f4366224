/*
 * Keeps one set of display and device values for the whole process and fills it on first use.
 * Getters and setters go through Ready, which runs Initialise before handing out the shared State;
 * Initialise calls GetDispInfo, then copies values from the preference store. Setters and
 * GetAndroidRatio change memory only, so what they set is lost on Reset or at the end of the run.
 */
#include "net/DeviceInfo.h"

#include <cstdio>
#include <map>

#include "platform/device/DeviceInfo.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {

using platform::PrefStore;

namespace {

struct State {
    bool initialised = false;
    int dpi = 0;
    float dpi_ratio = 0;
    float web_dpi_ratio = 0;
    bool is_tablet = false;
    int android_api_level = 0;
    std::string android_type;
    std::string iphone_type;
};

// Built on the first call, so using it does not depend on the order in which files initialise
// their statics.
State& S() {
    static State state;
    return state;
}

// Like the original log: 0.5 as "0.5", 2 as "2".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// After the first call this costs one flag test. Initialise and GetDispInfo use S() instead, as
// they are part of the set-up.
State& Ready() {
    DeviceInfo::Initialise();
    return S();
}

}  // namespace

void DeviceInfo::Initialise() {
    State& s = S();
    if (s.initialised) return;
    // Set before the work, so that a getter reached during the set-up returns at once and does not
    // start it again.
    s.initialised = true;
    s.android_api_level = 0;
    s.iphone_type = "iPhone4S";
    s.android_type = platform::DeviceInfo::Model();
    GetDispInfo();
    PrefStore& prefs = PrefStore::Default();
    // Presence is tested, not the value, so a stored 0 is kept as 0.
    s.dpi = prefs.HasKey("Dpi") ? prefs.GetInt("Dpi", 0) : kStandInDpi;
    s.dpi_ratio = prefs.GetFloat("DpiRatio", 0.5f);
    s.web_dpi_ratio = prefs.GetFloat("WebDpiRatio", 0.5f);
    // The flag is stored as text, and only the exact "true" counts; "True" or "1" reads as false.
    s.is_tablet = prefs.GetString("istablet", "false") == "true";
    platform::Debug::Log("Dpi->" + std::to_string(s.dpi) + "/DpiRatio->" + Number(s.dpi_ratio) + "/WebDpiRatio->" +
                         Number(s.web_dpi_ratio));
}

void DeviceInfo::GetDispInfo() {
    State& s = S();
    // Zero marks a ratio not yet known. Once it is positive, further calls change neither memory
    // nor store; after SetDpiRatio(0) the next call would write the defaults again.
    if (s.dpi_ratio > 0) return;
    s.dpi_ratio = 0.5f;
    s.web_dpi_ratio = 2;
    s.is_tablet = false;
    PrefStore& prefs = PrefStore::Default();
    prefs.SetFloat("DpiRatio", 0.5f);
    prefs.SetFloat("WebDpiRatio", 2);
    prefs.SetString("istablet", "false");
}

void DeviceInfo::GetAndroidRatio(int densitydpi) {
    // Each pair is the DPI ratio, then the web ratio. The web ratio is density / 160 and the other
    // roughly its inverse: 240 gives 240 / 160 = 1.5 and 0.666. Only exact densities match, so 420
    // gives (1, 1) and not 2.625.
    static const std::map<int, std::pair<float, float>> kRatios = {
        {120, {1.333f, 0.75f}}, {240, {0.666f, 1.5f}}, {320, {0.5f, 2}}, {480, {0.333f, 3}}, {640, {0.25f, 4}}};
    // Must come first: otherwise the first getter called later would run the set-up and overwrite
    // the ratios chosen here.
    Initialise();
    auto it = kRatios.find(densitydpi);
    const auto [ratio, web] = it == kRatios.end() ? std::pair{1.0f, 1.0f} : it->second;
    S().dpi_ratio = ratio;
    S().web_dpi_ratio = web;
}

std::string DeviceInfo::AppleDeviceType(const std::string& type) {
    static const std::map<std::string, std::string, std::less<>> kNames = {
        {"iPhone4,1", "iPhone4S"},     {"iPhone5,1", "iPhone5"},       {"iPhone5,2", "iPhone5"},
        {"iPhone5,3", "iPhone5c"},     {"iPhone5,4", "iPhone5c"},      {"iPhone6,1", "iPhone5s"},
        {"iPhone6,2", "iPhone5s"},     {"iPhone7,1", "iPhone6 Plus"},  {"iPhone7,2", "iPhone6"},
        {"iPhone8,1", "iPhone6s"},     {"iPhone8,2", "iPhone6s Plus"}, {"iPad1,1", "iPad"},
        {"iPad2,1", "iPad2"},          {"iPad2,3", "iPad2"},           {"iPad2,4", "iPad2"},
        {"iPad2,5", "iPad mini"},      {"iPad2,6", "iPad mini"},       {"iPad2,7", "iPad mini"},
        {"iPad3,1", "iPad 3rd"},       {"iPad3,2", "iPad 3rd"},        {"iPad3,3", "iPad 3rd"},
        {"iPad3,4", "iPad 4th"},       {"iPad3,5", "iPad 4th"},        {"iPad3,6", "iPad 4th"},
        {"iPad4,1", "iPad Air"},       {"iPad4,2", "iPad Air"},        {"iPad4,3", "iPad Air"},
        {"iPad4,4", "iPad mini2"},     {"iPad4,5", "iPad mini2"},      {"iPad4,6", "iPad mini2"},
        {"iPad4,7", "iPad mini3"},     {"iPad4,8", "iPad mini3"},      {"iPad4,9", "iPad mini3"},
        {"iPad5,1", "iPad mini4"},     {"iPad5,2", "iPad mini4"},      {"iPad5,3", "iPad Air2"},
        {"iPad5,4", "iPad Air2"},      {"iPad6,7", "iPad Pro"},        {"iPad6,8", "iPad Pro"}};
    auto it = kNames.find(type);
    // Matching is exact, so an identifier outside the table, such as "iPhone9,1", gets the
    // fallback name.
    return it == kNames.end() ? "iPhone4(Unknown)" : it->second;
}

int DeviceInfo::Dpi() { return Ready().dpi; }
float DeviceInfo::DpiRatio() { return Ready().dpi_ratio; }
float DeviceInfo::WebDpiRatio() { return Ready().web_dpi_ratio; }
bool DeviceInfo::IsTablet() { return Ready().is_tablet; }
int DeviceInfo::GetAndroidAPILevel() { return Ready().android_api_level; }
// The reference points into the shared State, so text read through it changes with a later
// SetAndroidType or Reset; copy it to keep it.
const std::string& DeviceInfo::GetAndroidType() { return Ready().android_type; }
const std::string& DeviceInfo::GetiPhoneType() { return Ready().iphone_type; }
// As in the other setters, Ready finishes the set-up before the assignment, so a value set before
// any read is not overwritten by it.
void DeviceInfo::SetDpi(int dpi) { Ready().dpi = dpi; }
void DeviceInfo::SetDpiRatio(float ratio) { Ready().dpi_ratio = ratio; }
void DeviceInfo::SetWebDpiRatio(float ratio) { Ready().web_dpi_ratio = ratio; }
void DeviceInfo::SetIsTablet(bool tablet) { Ready().is_tablet = tablet; }
void DeviceInfo::SetAndroidAPILevel(int level) { Ready().android_api_level = level; }
void DeviceInfo::SetAndroidType(const std::string& type) { Ready().android_type = type; }
void DeviceInfo::SetiPhoneType(const std::string& type) { Ready().iphone_type = type; }

// Clears memory, including the initialised flag, but leaves the preference store as it is.
void DeviceInfo::Reset() { S() = State{}; }

}  // namespace hoshi

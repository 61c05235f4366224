/*
 * Supplies the banner service used when none is installed: each of the four calls becomes one log
 * line and changes no state, so order and repetition do not matter.
 */
#include "engine/ports/AdBannerPort.h"

#include <string>

#include "platform/log/Debug.h"

namespace hoshi {
namespace {

class LoggedBanners : public AdBannerPort {
public:
    void BannerShow() override { Note("BannerShow"); }
    void BannerHide() override { Note("BannerHide"); }
    void RectBannerShow() override { Note("RectBannerShow"); }
    void RectBannerHide() override { Note("RectBannerHide"); }

private:
    static void Note(const char* call) { platform::Debug::Log(std::string("banner ") + call + " (no adverts in this build)"); }
};

}  // namespace

// Made on the first call and kept until the program ends, so the reference stays valid for
// callers.
AdBannerPort& AdBannerPort::StandIn() {
    static LoggedBanners banners;
    return banners;
}

}  // namespace hoshi

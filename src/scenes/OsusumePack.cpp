/*
 * Shows a frame with a web page over the area of a sprite. Start turns the collider off and sets
 * isinit, which Display and Close require; LoadPackPage does not check it and passes the address
 * from PageAddress to open_page. StoredCookie supplies the part of that address that belongs to
 * this install.
 */
#include "scenes/OsusumePack.h"

#include <algorithm>

#include "core/Crypt.h"
#include "core/PrefKeys.h"
#include "engine/frame/Constans.h"
#include "engine/frame/Shown.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/web/WebView.h"

namespace hoshi {

using platform::Debug;

void OsusumePack::Describe(platform::TypeBuilder<OsusumePack>& t) {
    t.field("frame", &OsusumePack::frame);
    t.field("spritecoll2d", &OsusumePack::spritecoll2d);
    t.op("Display", &OsusumePack::Display);
    t.op("Close", &OsusumePack::Close);
    t.op("LoadPackPage", &OsusumePack::LoadPackPage);
}

void OsusumePack::Awake() {
    if (IsShown(frame)) SetShown(frame, false);
    // Set only when empty, so a function assigned before Awake is kept. The default holds this
    // object's pointer and must not be called after the object is gone.
    if (!open_page) open_page = [this](std::string_view address) { return ShowPage(address); };
}

void OsusumePack::Start() {
    // Without a collider isinit stays false, and Display and Close then do nothing.
    if (spritecoll2d) MeasurePageArea();
}

bool OsusumePack::ViewStat() const { return IsShown(frame); }
void OsusumePack::SetViewStat(bool shown) { SetShown(frame, shown); }

void OsusumePack::Display() {
    if (isinit) SetShown(frame, true);
}

void OsusumePack::Close() {
    if (isinit) SetShown(frame, false);
}

void OsusumePack::LoadPackPage() {
    SetShown(frame, true);
    if (open_page) open_page(PageAddress());
}

bool OsusumePack::ShowPage(std::string_view address) {
    if (!spritecoll2d) {
        Debug::LogWarning("OsusumePack: no page area (spritecoll2d) on " + Object()->Path() +
                                    "; the recommendations page is not shown");
        return false;
    }
    // Attached to the collider's object, which ties the page to that area. The link setting is
    // made before the load so that it already holds for the first page.
    platform::WebView& view = platform::WebView::AttachTo(*spritecoll2d->Object());
    view.open_links_in_browser = true;
    return view.Load(std::string(address));
}

void OsusumePack::MeasurePageArea() {
    if (spritecoll2d) spritecoll2d->SetEnabled(false);
    isinit = true;
}

std::optional<std::string> OsusumePack::StoredCookie() {
    auto& store = platform::PrefStore::Default();
    if (!store.HasKey(PrefKeys::Cookie)) {
        Debug::Log("OsusumePack: no install cookie stored yet; the page is asked for without one");
        return std::nullopt;
    }
    std::optional<std::string> cookie =
        Crypt::TryDecrypt(store.GetString(PrefKeys::Cookie), "the install cookie (\"クッキー\")");
    // The cast matters where char is signed: byte 0xE3 would read as -29, fall below 0x20 and make
    // UTF-8 text count as control characters.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    if (cookie && (cookie->empty() || std::any_of(cookie->begin(), cookie->end(), control))) {
        Debug::LogWarning("OsusumePack: the install cookie (\"クッキー\") deciphers to no cookie; used as none");
        return std::nullopt;
    }
    // Still empty here if TryDecrypt gave nothing, as the check above looks only at a cookie that
    // exists.
    return cookie;
}

std::string OsusumePack::PageAddress() {
    // unique_id stays in the address even when StoredCookie returns nothing, so the page is asked
    // for either way.
    return Constans::GameServer() + Constans::RecommendPath + "?fid=" + Constans::AppIdIos() + "&os=" +
           Constans::Os + "&version=" + Constans::NumericVersion + "&unique_id=" + StoredCookie().value_or("");
}

}  // namespace hoshi

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class BoxCollider2D;
}

namespace hoshi {

// The recommended-apps panel: a frame shown or hidden, a sprite whose 2D collider marks the
// page's area, and the recommendations page on the game server. `LoadPackPage` shows the
// frame and hands the page's address to `open_page`: by default the in-app web view on the
// page area, whose links open in the system browser (tests put their own there).
class OsusumePack : public platform::Component {
public:
    platform::SceneObject* frame = nullptr;
    platform::BoxCollider2D* spritecoll2d = nullptr;
    // True once the page area has been measured; Display and Close wait for it.
    bool isinit = false;
    std::function<bool(std::string_view)> open_page;

    static void Describe(platform::TypeBuilder<OsusumePack>& t);

    void Awake() override;
    void Start() override;

    bool ViewStat() const;
    void SetViewStat(bool shown);
    void Display();
    void Close();
    void LoadPackPage();
    // Takes the page area from the sprite's collider and turns the collider off (the page,
    // not the sprite, takes the taps there).
    void MeasurePageArea();
    // Loads `address` in the web view of the page area; false, logged, without one.
    bool ShowPage(std::string_view address);

    // The recommendations page: game server, "osusume/osusumepack.php", the app's id, the OS,
    // the version and the install cookie, joined as they are (the server reads them so).
    static std::string PageAddress();
    // The install cookie as stored (ciphered under "クッキー"); nothing, with a log line, when
    // it is missing or unreadable: bad Base64, a length that is no whole block, or text that
    // deciphers to something no cookie is (empty or with control characters, as a wrong key
    // gives).
    static std::optional<std::string> StoredCookie();
};

}  // namespace hoshi

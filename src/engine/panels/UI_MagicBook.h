#pragma once
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

// The picture book: one page per stage (0–7). The pages of the stages before the current one
// are in colour, the current stage's page is a shadow until the stage after it; the book opens
// on the current stage's page. The arrows turn one page at a time, with a short page-turn.
class UI_MagicBook : public platform::Component {
public:
    // The book itself, shown by OnBookOpen.
    platform::SceneObject* magicbook = nullptr;
    platform::SceneObject* bookleft = nullptr;
    platform::SceneObject* bookright = nullptr;
    // The two sides of the turning page.
    platform::TweenAlpha* pagefront = nullptr;
    platform::TweenAlpha* pageback = nullptr;
    // Each page's picture (a 2D sprite) and its text.
    std::vector<platform::SceneObject*> pagebeasts;
    std::vector<platform::TweenAlpha*> pagetexts;

    static constexpr int kPages = 8;

    static void Describe(platform::TypeBuilder<UI_MagicBook>& t);

    void Start() override;
    // Colours the earlier stages' pages and opens on the current stage's (a stage outside
    // 1–8 opens on the nearest page).
    void Init();
    void OnPageLeft();
    void OnPageRight();
    // Stage 8's page in colour (at the end of the last stage).
    void St08ColorChange();
    void OnBookOpen();
    void OnBookClose();

    int PageShown() const { return pagecnt; }

private:
    int pagecnt = 0;

    void Turn(int step);
    platform::Routine PageTurn(platform::TweenAlpha* first, platform::TweenAlpha* second);
    void UpdateArrows();
    void Colour(int page);
    platform::SceneObject* Picture(int page) const;
    platform::TweenAlpha* Text(int page) const;
};

}  // namespace hoshi

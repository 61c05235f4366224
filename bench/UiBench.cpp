#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Registration.h"
#include "platform/frame/Engine.h"
#include "platform/render/SurfaceRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RenderSystem.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UiSystem.h"

namespace hoshi::platform {
namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr int kWidgets = 300;
constexpr int kTweens = 50;

// Pictures are drawn at their own size, as the game's art is (one unit a pixel); a screenshot
// of the virtual screen on a surface of a fraction of its size gives a picture of that size.
const Vec2 kPanelSize{80, 142};  // an eighth of the virtual screen
const Vec2 kItemSize{40, 71};    // a sixteenth

// Pictures for the screen, painted by the renderer itself (the benchmark has no other way to
// write a PNG): a panel background and a dozen items.
void PaintPictures(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (int i = 0; i <= 12; ++i) {
        const float f = static_cast<float>(i) / 12;
        SurfaceRenderer painter(RenderConfig{dir.string(), kFont}, i == 12 ? kPanelSize : kItemSize);
        painter.BeginFrame({f, 0.5f, 1 - f, 1});
        painter.FillRect({{0, 0}, {300, 300}, 45}, {1 - f, f, 0.3f, 1});
        painter.SaveScreenshot((dir / (i == 12 ? "panel.png" : "item_" + std::to_string(i) + ".png")).string());
        painter.EndFrame();
    }
}

// A busy screen: 30 panels of nine children each (pictures with a label every third, some
// anchored to their panel; every fifth panel half transparent, one picture in ten missing),
// 50 looping tweens of position, scale, colour and alpha.
struct UiScreen {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "hoshi_ui_bench";
    Engine engine;
    UiSystem ui;

    UiScreen() : engine(EngineOptions{dir.string()}) {
        RegisterAllTypes();
        engine.AddSystem(&ui);
        int made = 0, tweens = 0;
        while (made < kWidgets) {
            SceneObject* panel = engine.Scenes().CreateObject("Panel" + std::to_string(made));
            panel->SetLayer(made % 60 == 0 ? "Default" : "UI");
            panel->size = kPanelSize;
            panel->position = {static_cast<float>(made % 7 * 60 - 180), static_cast<float>(made % 11 * 90 - 450), 0};
            panel->AddComponent<UISprite>()->sprite_name = "panel";
            panel->AddComponent<Panel>()->alpha = made % 50 == 0 ? 0.5f : 1.0f;
            ++made;
            for (int c = 0; c < 9 && made < kWidgets; ++c, ++made) {
                SceneObject* o = engine.Scenes().CreateObject("W" + std::to_string(made), panel);
                o->size = c % 3 == 0 ? Vec2{60, 30} : kItemSize;
                o->position = {static_cast<float>(c % 3 * 60 - 60), static_cast<float>(c / 3 * 35 - 35), 0};
                Widget* w = nullptr;
                if (c % 3 == 0) {
                    auto* label = o->AddComponent<Label>();
                    label->text = c == 0 ? "鍵を[ff0000]拾った[-]" : "Stage " + std::to_string(made);
                    label->font_size = 18;
                    w = label;
                } else {
                    auto* sprite = o->AddComponent<UISprite>();
                    sprite->sprite_name = made % 10 == 1 ? "missing" : "item_" + std::to_string(made % 12);
                    w = sprite;
                }
                w->depth = c;
                if (c == 8) w->left_anchor = {AnchorTarget::Parent, 4};
                if (tweens < kTweens && c % 2 == 1) AddTween(o, tweens++);
            }
        }
    }
    ~UiScreen() { engine.RemoveSystem(&ui); }

    static void AddTween(SceneObject* o, int i) {
        Tween* t = nullptr;
        switch (i % 4) {
            case 0: {
                auto* p = o->AddComponent<TweenPosition>();
                p->from = o->position;
                p->to = o->position + Vec3{20, 0, 0};
                t = p;
                break;
            }
            case 1: t = o->AddComponent<TweenScale>(); break;
            case 2: t = o->AddComponent<TweenColor>(); break;
            default: t = o->AddComponent<TweenAlpha>(); break;
        }
        t->style = i % 2 ? TweenStyle::PingPong : TweenStyle::Loop;
        t->duration = 0.5f + static_cast<float>(i % 5) * 0.25f;
        t->curve = TweenCurve::EaseInOut;
    }
};

// One headless frame of the whole engine over the screen, without drawing.
void BM_UiFrameHeadless(benchmark::State& state) {
    UiScreen screen;
    for (auto _ : state) screen.engine.StepFixed();
    state.counters["tweens"] = kTweens;
    state.counters["widgets"] = kWidgets;
}
BENCHMARK(BM_UiFrameHeadless)->Unit(benchmark::kMicrosecond);

// The render system drawing the same screen onto the software renderer.
void BM_UiRenderSoftware(benchmark::State& state) {
    UiScreen screen;
    PaintPictures(screen.dir);
    SurfaceRenderer surface(RenderConfig{screen.dir.string(), kFont});
    RenderSystem render(surface, screen.engine.Scenes());
    for (auto _ : state) render.Render();
}
BENCHMARK(BM_UiRenderSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoshi::platform

/*
 * Builds small scenes of widgets and checks what the render system makes of them, twice over. The
 * first fixture draws into a recorder, so tests look up calls by caption and compare order,
 * colour, quad and texture offset. The second draws through the software renderer and samples
 * pixels. In both, a test sets up objects and components first, then runs DrawScenes, and reads
 * results after it, since the calls and pixels belong to the frame just drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/space/Camera.h"
#include "platform/render/SurfaceRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RenderSystem.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Sprite2D.h"
#include "platform/ui/UISprite.h"
#include "platform/render/RenderTestSupport.h"
#include "RecordingRenderer.h"
#include "UiFixture.h"

namespace hoshi::platform::test {
namespace {

class RenderSystemTest : public UiFixture {
protected:
    RecordingRenderer recorder;
    // Takes the recorder by reference and the scenes of the fixture's engine, so objects made
    // through Make are the ones it draws.
    RenderSystem render{recorder, engine.Scenes()};

    // Makes an object with one widget. The layer is set on root objects alone; a child is left
    // with the layer it has from being made under its parent. Sprite widgets get their own name as
    // picture name, which becomes the caption that Order and Find work with. A Label has no
    // picture name and is found by its text instead.
    template <class W = UISprite>
    W* Add(const std::string& name, Vec3 pos, Vec2 size, int depth = 0, SceneObject* parent = nullptr,
           const char* layer = "UI") {
        SceneObject* o = Make(name, parent, size);
        if (!parent) o->SetLayer(layer);
        o->position = pos;
        auto* w = o->AddComponent<W>();
        w->depth = depth;
        if constexpr (std::is_base_of_v<SpriteWidget, W>) w->sprite_name = name;
        return w;
    }
};

// The layer outranks depth: the world sprite has depth 100 and still comes first, under a UI
// widget of depth -1. Within the UI layer depth decides, and the two widgets of depth 0 keep their
// order in the tree.
TEST_F(RenderSystemTest, HigherDepthDrawsOverLowerAndUiOverWorld) {
    Add("front", {}, {10, 10}, 5);
    Add("back", {}, {10, 10}, -1);
    Add<Sprite>("world", {}, {10, 10}, 100, nullptr, "Default");
    Add("middle", {}, {10, 10}, 0);
    Add("middle later in the tree", {}, {10, 10}, 0);
    render.DrawScenes();
    EXPECT_EQ(recorder.Order(),
              (std::vector<std::string>{"world", "back", "middle", "middle later in the tree", "front"}));
}

TEST_F(RenderSystemTest, HiddenAndDisabledWidgetsAreNotDrawn) {
    Add("shown", {}, {10, 10});
    Add("disabled", {}, {10, 10})->SetEnabled(false);
    auto* parent = Add("inactive parent", {}, {10, 10});
    Add("child of inactive", {}, {10, 10}, 0, parent->Object());
    // The child is active itself and goes undrawn just because its parent is inactive.
    parent->Object()->SetActive(false);
    Add("transparent", {}, {10, 10})->color.a = 0;
    // Centred on x 400 and 100 wide, this one spans 350 to 450 and is left out. The next spans 310
    // to 410 and is drawn, as a part of it still shows at the screen's right edge.
    Add("parked off screen", {400, 0, 0}, {100, 10});
    Add("reaching onto the screen", {360, 0, 0}, {100, 10});
    render.DrawScenes();
    EXPECT_EQ(recorder.Order(), (std::vector<std::string>{"shown", "reaching onto the screen"}));
}

TEST_F(RenderSystemTest, PanelAlphaMultipliesThroughTheSubtree) {
    auto* outer = Add("outer", {}, {10, 10});
    outer->Object()->AddComponent<Panel>()->alpha = 0.5f;
    auto* inner = Add("inner", {}, {10, 10}, 0, outer->Object());
    inner->Object()->AddComponent<Panel>()->alpha = 0.5f;
    auto* leaf = Add("leaf", {}, {10, 10}, 0, inner->Object());
    leaf->color = {1, 0, 0, 0.8f};
    auto* disabled = Add("under a disabled panel", {}, {10, 10});
    auto* off = disabled->Object()->AddComponent<Panel>();
    // Zero would wipe the sprite out if the panel counted, so the full alpha expected below proves
    // that a disabled panel is passed over.
    off->alpha = 0;
    off->SetEnabled(false);
    render.DrawScenes();
    EXPECT_FLOAT_EQ(recorder.Find("outer")->color.a, 0.5f);
    EXPECT_FLOAT_EQ(recorder.Find("inner")->color.a, 0.25f);
    EXPECT_FLOAT_EQ(recorder.Find("leaf")->color.a, 0.2f);
    EXPECT_EQ(recorder.Find("leaf")->color.r, 1);
    EXPECT_FLOAT_EQ(recorder.Find("under a disabled panel")->color.a, 1);
}

TEST_F(RenderSystemTest, QuadsCarryTheWorldTransformAndPivot) {
    auto* parent = Add("parent", {100, 50, 0}, {20, 20});
    parent->Object()->rotation = {0, 0, 90};
    parent->Object()->scale = {2, 2, 1};
    auto* child = Add("child", {10, 0, 0}, {30, 10}, 0, parent->Object());
    // Puts the object's position on the left edge, so the centre lies half the width, 15, to its
    // right before the parent's transform applies.
    child->pivot = Pivot::Left;
    render.DrawScenes();
    const auto* q = recorder.Find("child");
    ASSERT_NE(q, nullptr);
    // Local centre (15, 0) → scaled (30, 0) and (20, 0) → turned a quarter → (0, 50) + parent.
    EXPECT_NEAR(q->quad.center.x, 100, 1e-3);
    EXPECT_NEAR(q->quad.center.y, 100, 1e-3);
    // The size carries the parent's scale, 30 × 2 by 10 × 2, and is given unturned; the quarter
    // turn travels separately in the quad's rotation.
    EXPECT_NEAR(q->quad.size.x, 60, 1e-3);
    EXPECT_NEAR(q->quad.size.y, 20, 1e-3);
    EXPECT_NEAR(q->quad.rotation, 90, 1e-3);
    EXPECT_EQ(q->caption, "child");
}

// The drawn alpha is _Alpha times what _Range leaves: 0.5 × (1 - 0.5) = 0.25. The material's
// texture also replaces the sprite's own picture, so the call is found under "other".
TEST_F(RenderSystemTest, MaterialSetsAlphaFadeRangeAndTextureOffset) {
    SceneObject* holder = Make("materials");
    auto* material = holder->AddComponent<Material>();
    material->SetFloat("_Alpha", 0.5f);
    material->SetFloat("_Range", 0.5f);
    material->texture_offset = {0, 0.25f};
    material->texture = "other";
    auto* sprite = Add("sprite", {}, {10, 10});
    sprite->material = material;
    render.DrawScenes();
    const auto* call = recorder.Find("other");
    ASSERT_NE(call, nullptr);
    EXPECT_FLOAT_EQ(call->color.a, 0.25f);
    EXPECT_EQ(call->uv.offset, (Vec2{0, 0.25f}));
    // A full range leaves alpha 0 and the sprite is skipped. Finding nothing also relies on the
    // recorder dropping the previous frame's calls.
    material->SetFloat("_Range", 1);
    render.DrawScenes();
    EXPECT_EQ(recorder.Find("other"), nullptr);
}

TEST_F(RenderSystemTest, GrowingLabelTakesItsHeightBeforeItIsDrawn) {
    // The height starts at 0. A width of 35 holds one three-letter word per line at size 10, so
    // the text takes three lines and the drawn quad must already be 30 high.
    auto* label = Add<Label>("caption", {}, {35, 0});
    label->text = "abc def ghi";
    label->font_size = 10;
    label->grow_height = true;
    render.DrawScenes();
    const auto* call = recorder.Find("abc def ghi");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->quad.size, (Vec2{35, 30}));
}

TEST_F(RenderSystemTest, EachLayerIsSeenThroughItsOwnCamera) {
    SceneObject* cam = Make("Main Camera");
    // The world sprite shares the camera's x and y and so lands at the screen centre. The UI
    // widget keeps its own coordinates, untouched by this camera.
    cam->position = {100, -50, -100};
    cam->AddComponent<Camera>();
    Add<Sprite>("world", {100, -50, 0}, {10, 10}, 0, nullptr, "Default");
    Add("ui", {30, 40, 0}, {10, 10});
    render.DrawScenes();
    EXPECT_EQ(recorder.Find("world")->quad.center, (Vec2{0, 0}));
    EXPECT_EQ(recorder.Find("ui")->quad.center, (Vec2{30, 40}));
}

// The software renderer, looked at through pixels.
class RenderedSceneTest : public UiFixture {
protected:
    // Members are initialised in the order they stand: the folder must exist before the renderer's
    // config names it, and the renderer before the render system takes a reference to it.
    std::filesystem::path sprites = FreshDir("sprites");
    SurfaceRenderer surface{RenderConfig{sprites.string(), kTestFont}};
    RenderSystem render{surface, engine.Scenes()};

    // Takes a widget already added to an object and fills in both. Here the picture name refers to
    // a file in the sprites folder, so several widgets can share one picture and differ in tint.
    SpriteWidget* Add(SpriteWidget* w, const std::string& name, Vec3 pos, Vec2 size, Color color, int depth,
                      const char* layer) {
        w->Object()->SetLayer(layer);
        w->Object()->position = pos;
        w->Object()->size = size;
        w->sprite_name = name;
        w->color = color;
        w->depth = depth;
        return w;
    }
    // Writes an all-white PNG, so the colour on screen is the widget's tint alone and can be
    // compared directly.
    void WhitePicture(const std::string& name) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        IMG_SavePNG(s, (sprites / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }
};

TEST_F(RenderedSceneTest, ScreenshotShowsTheSceneAtKnownPixels) {
    WhitePicture("white");
    // World: a red square at the centre. UI: a blue square over its right half, depth 1,
    // and a green one at depth 0 that the blue one covers where they meet; a half-alpha
    // panel dims a white square at the top.
    Add(Make("world")->AddComponent<Sprite>(), "white", {0, 0, 0}, {200, 200}, {1, 0, 0, 1}, 50, "Default");
    Add(Make("blue")->AddComponent<UISprite>(), "white", {100, 0, 0}, {200, 200}, {0, 0, 1, 1}, 1, "UI");
    Add(Make("green")->AddComponent<Sprite2D>(), "white", {200, 0, 0}, {200, 200}, {0, 1, 0, 1}, 0, "UI");
    SceneObject* panel = Make("panel");
    panel->SetLayer("UI");
    panel->AddComponent<Panel>()->alpha = 0.5f;
    Add(Make("dim", panel)->AddComponent<UISprite>(), "white", {0, 400, 0}, {100, 100}, {1, 1, 1, 1}, 0, "UI");
    Add(Make("missing")->AddComponent<UISprite>(), "no such picture", {0, -400, 0}, {200, 100}, {1, 1, 1, 1}, 0,
        "UI");
    // Opaque black, so the half-alpha white square blends to 0.5 × 1 + 0.5 × 0 = 0.5 in each
    // channel.
    render.clear_color = {0, 0, 0, 1};
    render.DrawScenes();

    // Along y 0 red spans x -100 to 100, blue 0 to 200 and green 100 to 300. So -50 is red alone,
    // 50 is blue over red, 150 is blue over green and 250 is green alone.
    EXPECT_TRUE(ColorNear(surface.PixelAt({-50, 0}), {1, 0, 0, 1}));     // world, not covered
    EXPECT_TRUE(ColorNear(surface.PixelAt({50, 0}), {0, 0, 1, 1}));      // UI over world
    EXPECT_TRUE(ColorNear(surface.PixelAt({150, 0}), {0, 0, 1, 1}));     // higher depth over lower
    EXPECT_TRUE(ColorNear(surface.PixelAt({250, 0}), {0, 1, 0, 1}));
    EXPECT_TRUE(ColorNear(surface.PixelAt({0, 400}), {0.5f, 0.5f, 0.5f, 1}, 4 / 255.0f));
    // Height 250 lies between the red square's top at 100 and the dimmed square's foot at 350, so
    // nothing covers it.
    EXPECT_TRUE(ColorNear(surface.PixelAt({0, 250}), {0, 0, 0, 1}));     // clear colour
    // The missing picture is a placeholder, not nothing.
    EXPECT_FALSE(ColorNear(surface.PixelAt({-90, -440}), {0, 0, 0, 1}));

    const auto shot = sprites / "scene.png";
    // Pixels are read and the picture saved before EndFrame, while the drawn frame is still the
    // current one.
    ASSERT_TRUE(surface.SaveScreenshot(shot.string()));
    surface.EndFrame();
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

}  // namespace
}  // namespace hoshi::platform::test

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/log/Debug.h"
#include "platform/render/SurfaceRenderer.h"

namespace hoshi::platform {
namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// A sprites folder with one real picture in it, drawn by the renderer itself (the benchmark
// has no other way to write a PNG): a small frame of coloured bands.
std::string MakeSprites() {
    const auto dir = std::filesystem::temp_directory_path() / "hoshi_render_bench_sprites";
    std::filesystem::create_directories(dir);
    SurfaceRenderer painter(RenderConfig{dir.string(), kFont}, {64, 114});
    painter.BeginFrame({0.9f, 0.8f, 0.3f, 1});
    painter.FillRect({{0, 200}, {640, 300}}, {0.2f, 0.4f, 0.9f, 1});
    painter.FillRect({{0, -200}, {300, 300}, 30}, {0.9f, 0.2f, 0.3f, 0.7f});
    painter.SaveScreenshot((dir / "tile.png").string());
    painter.EndFrame();
    return dir.string();
}

enum Kind { kRect, kPicture, kPlaceholder, kLabel, kKinds };

// What a busy screen draws, spread over the screen: rectangles (every fourth turned, every
// third translucent), pictures from a file (every fifth scrolling), placeholders with
// captions, and short labels in Japanese and English.
void Draw(Renderer& renderer, Kind kind, int i, int frame) {
    static const std::string kTexts[] = {"調べる", "鍵を手に入れた", "Hint", "扉は[ff8800]固く[-]閉ざされている",
                                         "Stage 3", "もどる"};
    const float x = static_cast<float>((i * 37) % 560 - 280);
    const float y = static_cast<float>((i * 53) % 1000 - 500);
    switch (kind) {
        case kRect:
            renderer.FillRect({{x, y}, {60, 40}, i % 4 == 0 ? 30.0f : 0.0f},
                              {0.3f, 0.6f, 0.9f, i % 3 == 0 ? 0.5f : 1.0f});
            break;
        case kPicture: {
            const UvRect scroll{{static_cast<float>(frame % 100) / 100.0f, 0}, {1, 1}};
            renderer.DrawPicture("tile", {{-x, y}, {80, 80}}, {1, 1, 1, 1}, {}, i % 5 == 0 ? scroll : UvRect{});
            break;
        }
        case kPlaceholder:
            renderer.DrawPicture("object_" + std::to_string(i % 20), {{-x, -y}, {90, 60}}, {1, 1, 1, 1},
                                 "Object" + std::to_string(i % 20));
            break;
        case kLabel: {
            TextStyle label;
            label.font_size = 22;
            label.wrap_width = 200;
            const std::string& text = kTexts[i % 6];
            renderer.DrawText(text, label, {{x, -y}, renderer.MeasureText(text, label)});
            break;
        }
        case kKinds:
            break;
    }
}

// The frame the speed goal is about: 300 draws, 100 rectangles, 50 pictures, 50
// placeholders, 100 labels.
void BM_MixedFrame(benchmark::State& state) {
    Debug::SetConsole(Debug::Console::None);
    SurfaceRenderer renderer(RenderConfig{MakeSprites(), kFont});
    int frame = 0;
    for (auto _ : state) {
        renderer.BeginFrame({0.1f, 0.1f, 0.15f, 1});
        for (int i = 0; i < 100; ++i) {
            Draw(renderer, kRect, i, frame);
            Draw(renderer, i % 2 == 0 ? kPicture : kPlaceholder, i, frame);
            Draw(renderer, kLabel, i, frame);
        }
        renderer.EndFrame();
        ++frame;
    }
}
BENCHMARK(BM_MixedFrame)->Unit(benchmark::kMillisecond);

// 100 draws of one kind a frame, to see where a mixed frame's time goes.
void BM_OneKindFrame(benchmark::State& state) {
    Debug::SetConsole(Debug::Console::None);
    SurfaceRenderer renderer(RenderConfig{MakeSprites(), kFont});
    const auto kind = static_cast<Kind>(state.range(0));
    static const char* kNames[] = {"rectangles", "pictures", "placeholders", "labels"};
    state.SetLabel(kNames[kind]);
    int frame = 0;
    for (auto _ : state) {
        renderer.BeginFrame({0.1f, 0.1f, 0.15f, 1});
        for (int i = 0; i < 100; ++i) Draw(renderer, kind, i, frame);
        renderer.EndFrame();
        ++frame;
    }
}
BENCHMARK(BM_OneKindFrame)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

// An empty frame: the clear alone.
void BM_EmptyFrame(benchmark::State& state) {
    SurfaceRenderer renderer(RenderConfig{MakeSprites(), kFont});
    for (auto _ : state) {
        renderer.BeginFrame({0.1f, 0.1f, 0.15f, 1});
        renderer.EndFrame();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoshi::platform

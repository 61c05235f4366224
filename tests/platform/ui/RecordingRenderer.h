#pragma once
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

namespace hoshi::platform::test {

// A renderer that remembers what it was asked to draw, and measures text as if every code
// point were a square of the font size, so wrapping is predictable.
class RecordingRenderer : public Renderer {
public:
    struct Call {
        std::string what;  // the picture name, the text, or "rect"
        std::string caption;
        Quad quad;
        Color color;
        UvRect uv;
    };
    std::vector<Call> calls;

    void BeginFrame(Color) override { calls.clear(); }
    void EndFrame() override {}
    void FillRect(const Quad& quad, Color color) override { calls.push_back({"rect", "", quad, color, {}}); }
    void DrawPicture(std::string_view name, const Quad& quad, Color tint, std::string_view caption,
                     UvRect uv) override {
        calls.push_back({std::string(name), std::string(caption), quad, tint, uv});
    }
    void DrawText(std::string_view text, const TextStyle& style, const Quad& box) override {
        calls.push_back({std::string(text), "", box, style.color, {}});
    }
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override {
        if (text.empty()) return {0, 0};
        const float em = style.font_size;
        return TextLayout::Lay(text, style, em, [em](char32_t) { return em; }).size;
    }
    bool SaveScreenshot(const std::string&) override { return false; }
    Vec2 WindowToVirtual(Vec2 p) const override { return p; }

    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }
    const Call* Find(const std::string& what) const {
        for (const Call& c : calls)
            if (c.what == what) return &c;
        return nullptr;
    }
};

}  // namespace hoshi::platform::test

// Line breaking figures: a dialogue line laid out as a label lays it out every frame (its
// breaks cached), and the break search itself on a paragraph it has not seen (both ICU passes).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/LineBreaks.h"
#include "platform/render/TextLayout.h"

namespace {

using namespace hoshi::platform;

const char* kLine = "ねえ美春、この資料室の七不思議、知ってる？『三つのしるしを記せば、閉ざされた扉は開く』";

void BM_LayOutADialogueLine(benchmark::State& state) {
    TextStyle style;
    style.wrap_width = 440;
    style.font_size = 26;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout::Lay(kLine, style, 32, [](char32_t) { return 26.0f; }));
}
BENCHMARK(BM_LayOutADialogueLine);

void BM_FindBreaksOfANewParagraph(benchmark::State& state) {
    const std::u32string line = TextLayout::DecodeUtf8(kLine);
    char32_t salt = 0;
    for (auto _ : state) {
        std::u32string fresh = line;
        fresh.back() = U'\U00010000' + (salt++ % 0xFFFF);  // a paragraph the cache has not seen
        benchmark::DoNotOptimize(LineBreaks::Before(fresh));
    }
}
BENCHMARK(BM_FindBreaksOfANewParagraph);

}  // namespace

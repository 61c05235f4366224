/*
 * Collects shown lines in one label and, on the first Update after the text changes, sets the
 * label's height from an estimated row count.
 */
#include "engine/panels/UI_BackLog.h"

#include "platform/render/TextLayout.h"

namespace hoshi {

void UI_BackLog::Describe(platform::TypeBuilder<UI_BackLog>& t) {
    t.field("obj", &UI_BackLog::obj);
    t.field("label_log", &UI_BackLog::label_log);
    t.field("close", &UI_BackLog::close);
    t.op("BackLogActive", &UI_BackLog::BackLogActive);
}

void UI_BackLog::BackLogActive(bool enable) {
    if (obj) obj->SetActive(enable);
}

void UI_BackLog::Append(const std::string& entry) {
    if (!label_log) return;
    if (!label_log->text.empty()) label_log->text += '\n';
    label_log->text += entry;
}

void UI_BackLog::Update() {
    // Compares with the text of the last resize, so several Appends before one Update cost a
    // single resize.
    if (!label_log || label_log->text == beforeText) return;
    Resize();
    beforeText = label_log->text;
}

// An estimate that needs no font: every code point is taken to be one font size wide.
void UI_BackLog::Resize() {
    const platform::Vec2 size = label_log->Size();
    const int divisor = static_cast<int>(label_log->font_size + label_log->character_spacing);
    // Whole units on both sides: width 520 with font size 24 and spacing 2 gives 520 / 26 = 20 per
    // row.
    const int per_row = divisor == 0 ? 0 : static_cast<int>(size.x) / divisor;
    int rows = 1;
    int c = 0;
    for (char32_t cp : platform::TextLayout::DecodeUtf8(label_log->text)) {
        // The code point that reaches per_row counts as a break, so 20 of them at 20 per row
        // already make two rows.
        if (cp == U'\n' || c + 1 >= per_row) {
            ++rows;
            c = 0;
        } else {
            ++c;
        }
    }
    label_log->SetSize({size.x, static_cast<float>(rows) * (label_log->font_size + label_log->line_spacing)});
}

}  // namespace hoshi

#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "widgets/BaseObject.h"

namespace hoshi {

class NumberTextScript;

// A text that rises and fades above a point: the whole text as one glyph, or one glyph per
// character laid out in a row, each glyph a pooled copy of the `textobj` prefab (carrying a
// NumberTextScript). At most 20 popups run at a time; further requests are ignored.
class PopupDamageGen : public BaseObject {
public:
    static constexpr int kMaxPopups = 20;

    std::string textobj;
    int count = 0;
    bool loop = true;

    static void Describe(platform::TypeBuilder<PopupDamageGen>& t);

    void Init() { count = 0; }
    void Popup(platform::Vec2 screenpos, const std::string& text, bool onestr, float scale);
    // For scene data: the text character by character at the generator's origin.
    void PopupText(const std::string& text) { Popup({0, 0}, text, true, 1); }

private:
    platform::Routine Run(platform::Vec2 screenpos, std::string text, bool onestr, float scale);
    NumberTextScript* Glyph();
};

}  // namespace hoshi

#pragma once
#include <string>

#include "widgets/BaseObject.h"

namespace hoshi::platform {
class Label;
}

namespace hoshi {

// One glyph of a text popup: its label, and whether its own animation has played out
// (OnAnimationFinish, called by the animation's last event).
class NumberTextScript : public BaseObject {
public:
    platform::Label* label = nullptr;
    bool IsFinish = false;

    static void Describe(platform::TypeBuilder<NumberTextScript>& t);

    void OnEnable() override;

    std::string Text() const;
    void SetText(const std::string& text);
    // The glyph's width: its object's authored width.
    float Width() const;
    float Alpha() const;
    void SetAlpha(float alpha);
    void OnAnimationFinish() { IsFinish = true; }
};

}  // namespace hoshi

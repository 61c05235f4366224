/*
 * Wraps one label so that a popup can set its text, measure it and fade it, with each accessor
 * tolerating a missing label.
 */
#include "effects/NumberTextScript.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace hoshi {

void NumberTextScript::Describe(platform::TypeBuilder<NumberTextScript>& t) {
    t.base<BaseObject>();
    t.field("label", &NumberTextScript::label);
    t.op("OnAnimationFinish", &NumberTextScript::OnAnimationFinish);
}

// A pooled glyph comes back finished and faded from its last use, so both states are reset
// whenever it is enabled.
void NumberTextScript::OnEnable() {
    IsFinish = false;
    SetAlpha(1);
}

std::string NumberTextScript::Text() const { return label ? label->text : std::string(); }

void NumberTextScript::SetText(const std::string& text) {
    if (label) label->text = text;
}

float NumberTextScript::Width() const { return label ? label->Size().x : 0; }

float NumberTextScript::Alpha() const { return label ? label->color.a : 0; }

void NumberTextScript::SetAlpha(float alpha) {
    if (label) label->color.a = alpha;
}

}  // namespace hoshi

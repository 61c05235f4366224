#pragma once
#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {
class Animator;
class SpriteWidget;
}  // namespace hoshi::platform

namespace hoshi::MyExtention {

// The text form a puzzle answer is compared in: text as it is, numbers in decimal, flags as
// "True" / "False", a character as itself.
inline std::string TextForm(std::string_view text) { return std::string(text); }
inline std::string TextForm(bool value) { return value ? "True" : "False"; }
inline std::string TextForm(char value) { return std::string(1, value); }
template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>)
std::string TextForm(N value) {
    std::ostringstream out;
    out << +value;
    return out.str();
}

// Whether an entered sequence matches an answer: same count, not empty, and every pair at
// the same position has the same text form (so 1 and "1" match). Two empty lists differ.
template <class A, class B>
bool ListEqual(const std::vector<A>& a, const std::vector<B>& b) {
    if (a.size() != b.size() || a.empty()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (TextForm(a[i]) != TextForm(b[i])) return false;
    return true;
}

// ---- Scene objects and pictures

// Shows or hides an object; nothing for a missing one.
void CheckActive(platform::SceneObject* obj, bool flag);
// A picture that can be touched (white, touch areas on) or not (grey, touch areas off).
void Enable(platform::SpriteWidget* sprite);
void Disable(platform::SpriteWidget* sprite);
// The colour, or only the alpha (red, green and blue kept).
void SetColor(platform::SpriteWidget* sprite, platform::Color color);
void SetAlpha(platform::SpriteWidget* sprite, float alpha);
void SetScale(platform::SceneObject* obj, float scale);
// Plays `state` unless the animator is in it already.
void CheckPlay(platform::Animator* animator, const std::string& state);

// Every T below `root` (not on root itself), ordered by their objects' names.
template <class T>
std::vector<T*> GetAllChildren(platform::SceneObject* root, bool include_inactive) {
    std::vector<T*> out;
    if (!root) return out;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) root->ChildAt(i)->CollectComponents(out, include_inactive);
    std::stable_sort(out.begin(), out.end(), [](T* a, T* b) { return a->Object()->Name() < b->Object()->Name(); });
    return out;
}

// The T of each direct child, in order (children without one are passed over).
template <class T>
std::vector<T*> GetChildrenWithoutGrandchildren(platform::SceneObject* root) {
    std::vector<T*> out;
    if (!root) return out;
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        if (T* t = root->ChildAt(i)->GetComponent<T>()) out.push_back(t);
    return out;
}

// `count` swaps of two positions drawn from 0 to size - 2: the last item stays where it is,
// as it always has. A list of fewer than two items is left alone.
template <class V>
void RandomSort(std::vector<V>& list, int count) {
    if (list.size() < 2) return;
    const int top = static_cast<int>(list.size()) - 1;
    for (int n = 0; n < count; ++n) std::swap(list[platform::Random::Range(0, top)], list[platform::Random::Range(0, top)]);
}

// ---- Values

// The numbers written one after another: {3, 0, 7} -> "307".
template <class N>
std::string Join(const std::vector<N>& list) {
    std::string out;
    for (const N& n : list) out += TextForm(n);
    return out;
}
bool MultipleContains(std::string_view text, const std::vector<std::string>& strs);
inline bool HasFlag(int value, int flag) { return (value & flag) == flag; }
// The text from character n on (by character, not byte); "" past the end, all of it below 0.
std::string Slice(std::string_view text, int n);

// "hh:mm:ss" of whole seconds (hours are not wrapped at a day); "mm:ss" with all the minutes.
// Negative counts read as 0.
std::string CountToTime(float seconds);
std::string CountToMinutesTime(float seconds);

// "RRGGBB": each component clamped to 0..1, times 255, rounded half to even.
std::string ToColorCode(platform::Color colour);
// "#RRGGBB": each component times 255, floored (held to 0..255).
std::string ColorToUInt(platform::Color colour);
// From bits 16-23, 8-15, 0-7, each / 255; alpha 1.
platform::Color UIntToColor(unsigned code);

// Whether `a` lies in [criteria - range, criteria + range], both bounds held to 0..180.
bool RotationRange(float a, float criteria, float range);
// Turns `self` about the view axis so that its `forward` points at `target`; a forward of
// "up" (0, 1) is a quarter turn from "right".
void LookAt2D(platform::SceneObject* self, platform::Vec3 target, platform::Vec2 forward);

}  // namespace hoshi::MyExtention

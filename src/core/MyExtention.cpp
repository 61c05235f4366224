/*
 * Stateless helpers for scene objects, text, colours and angles. The functions that take a pointer
 * do nothing when it is null, so callers can pass optional parts unchecked. Enable and Disable
 * share Touchable, and the time and colour texts are built from the small formatters in the
 * unnamed namespaces.
 */
#include "core/MyExtention.h"

#include <cmath>
#include <cstdio>

#include "core/Utf8Chars.h"
#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/SpriteWidget.h"

namespace hoshi::MyExtention {

using platform::Color;

void CheckActive(platform::SceneObject* obj, bool flag) {
    if (obj) obj->SetActive(flag);
}

namespace {
void Touchable(platform::SpriteWidget* sprite, bool on) {
    if (!sprite) return;
    sprite->color = on ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    // Both collider kinds are switched, since a picture may carry 2D or 3D touch areas, or several
    // of them.
    for (auto* c : sprite->Object()->GetComponents<platform::BoxCollider2D>()) c->SetEnabled(on);
    for (auto* c : sprite->Object()->GetComponents<platform::BoxCollider>()) c->SetEnabled(on);
}

// Rounds half to even, whatever the floating-point rounding mode is.
int RoundHalfEven(float x) {
    const float down = std::floor(x);
    const float rest = x - down;
    int n = static_cast<int>(down);
    // 2.5 gives down 2, which is even, so it stays 2; 3.5 gives 3 and goes up to 4. The test
    // against 0 rather than 1 also covers negative odd numbers: -2.5 gives -3, whose remainder is
    // -1, and goes up to -2.
    if (rest > 0.5f || (rest == 0.5f && n % 2 != 0)) ++n;
    return n;
}

std::string Hex2(int v) {
    // Two digits and the terminator. The clamp keeps the value from needing a third digit.
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02X", std::clamp(v, 0, 255));
    return buf;
}

int WholeSeconds(float seconds) { return seconds > 0 ? static_cast<int>(std::floor(seconds)) : 0; }

std::string Two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
}  // namespace

void Enable(platform::SpriteWidget* sprite) { Touchable(sprite, true); }
void Disable(platform::SpriteWidget* sprite) { Touchable(sprite, false); }

void SetColor(platform::SpriteWidget* sprite, Color color) {
    if (sprite) sprite->color = color;
}

void SetAlpha(platform::SpriteWidget* sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}

void SetScale(platform::SceneObject* obj, float scale) {
    if (obj) obj->scale = {scale, scale, scale};
}

void CheckPlay(platform::Animator* animator, const std::string& state) {
    // Calling Play only on a change keeps a repeated call from starting the running state over.
    if (animator && animator->CurrentState() != state) animator->Play(state);
}

bool MultipleContains(std::string_view text, const std::vector<std::string>& strs) {
    return std::any_of(strs.begin(), strs.end(), [&](const std::string& s) { return text.find(s) != std::string_view::npos; });
}

std::string Slice(std::string_view text, int n) {
    const auto chars = Utf8Chars(text);
    std::string out;
    for (std::size_t i = static_cast<std::size_t>(std::max(n, 0)); i < chars.size(); ++i) out += chars[i];
    return out;
}

std::string CountToTime(float seconds) {
    // 3725.9 becomes 3725 whole seconds and reads "01:02:05"; CountToMinutesTime writes the same
    // value as "62:05".
    const int s = WholeSeconds(seconds);
    return Two(s / 3600) + ":" + Two(s % 3600 / 60) + ":" + Two(s % 60);
}

std::string CountToMinutesTime(float seconds) {
    const int s = WholeSeconds(seconds);
    return Two(s / 60) + ":" + Two(s % 60);
}

std::string ToColorCode(Color c) {
    auto part = [](float v) { return Hex2(RoundHalfEven(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return part(c.r) + part(c.g) + part(c.b);
}

std::string ColorToUInt(Color c) {
    // Floors where ToColorCode rounds, so the two can differ by one: 0.5 is 127.5, which gives
    // "7F" here and "80" there.
    auto part = [](float v) { return Hex2(static_cast<int>(std::floor(v * 255))); };
    return "#" + part(c.r) + part(c.g) + part(c.b);
}

Color UIntToColor(unsigned code) {
    return {((code >> 16) & 0xFF) / 255.0f, ((code >> 8) & 0xFF) / 255.0f, (code & 0xFF) / 255.0f, 1};
}

bool RotationRange(float a, float criteria, float range) {
    // With criteria 170 and range 20 the bounds are 150 and 180. The range is cut off there and
    // does not wrap round to the other side.
    const float low = std::clamp(criteria - range, 0.0f, 180.0f);
    const float high = std::clamp(criteria + range, 0.0f, 180.0f);
    return a >= low && a <= high;
}

void LookAt2D(platform::SceneObject* self, platform::Vec3 target, platform::Vec2 forward) {
    if (!self) return;
    const platform::Vec3 from = self->WorldPosition();
    // The angle is counted from the positive x axis. A target straight above gives 90, so an
    // object whose forward is up needs 90 less, which is 0. Any forward other than straight up is
    // handled as pointing right.
    const float angle = std::atan2(target.y - from.y, target.x - from.x) * 180 / 3.1415927f;
    const bool up = forward.x == 0 && forward.y > 0;
    self->rotation.z = up ? angle - 90 : angle;
}

}  // namespace hoshi::MyExtention

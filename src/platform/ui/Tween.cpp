/*
 * Moves factor_ between 0 and 1 over time and passes its eased value to Apply. Play sets the
 * direction and enables the tween, which lists it in EnabledList; Advance then uses up the delay,
 * steps factor_ and lets the style decide what happens past an end.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/EnabledList.h"

namespace hoshi::platform {

float CurveValue(const std::vector<CurveKey>& keys, float t) {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    // Relies on keys sorted by time. Between keys (0, 0) and (0.5, 1), t = 0.25 gives 0.5.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (t <= b.time) return b.time > a.time ? Lerp(a.value, b.value, (t - a.time) / (b.time - a.time)) : b.value;
    }
    return keys.back().value;
}

void Tween::Describe(TypeBuilder<Tween>& t) {
    t.field("duration", &Tween::duration);
    t.field("delay", &Tween::delay);
    t.field("style", &Tween::style);
    t.field("curve", &Tween::curve);
    t.field("curve_keys", &Tween::curve_keys);
    t.field("on_finished", &Tween::on_finished);
    t.op("PlayForward", &Tween::PlayForward);
    t.op("PlayReverse", &Tween::PlayReverse);
    t.op("ResetToBeginning", &Tween::ResetToBeginning);
}

void Tween::Play(bool forward) {
    // factor_ is kept, so a tween turned round half-way runs back from where it is; a full replay
    // needs ResetToBeginning as well.
    direction_ = forward ? 1 : -1;
    SetEnabled(true);
    // Nothing to wait for: a zero-length tween ends before the caller goes on.
    if (duration <= 0 && delay <= 0 && IsActiveAndEnabled()) Advance(0);
}

void Tween::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    // Advance reads the delay when it next runs, so a delay changed before then still counts.
    delay_armed_ = true;
    Sample(factor_);
}

void Tween::Sample(float factor) { Apply(Ease(std::clamp(factor, 0.0f, 1.0f))); }

float Tween::Ease(float f) const {
    if (!curve_keys.empty()) return CurveValue(curve_keys, f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (curve) {
        case TweenCurve::EaseIn: return 1 - std::sin(0.5f * pi * (1 - f));
        case TweenCurve::EaseOut: return std::sin(0.5f * pi * f);
        case TweenCurve::EaseInOut: return f - std::sin(2 * pi * f) / (2 * pi);
        case TweenCurve::Linear: break;
    }
    return f;
}

void Tween::Advance(float dt) {
    if (delay_armed_) {
        delay_armed_ = false;
        delay_left_ = delay;
    }
    if (delay_left_ > 0) {
        delay_left_ -= dt;
        if (delay_left_ > 0) return;
        // Time left over from the delay goes into the movement: with 0.1 left and a step of 0.25,
        // the tween moves by 0.15.
        dt = -delay_left_;
        delay_left_ = 0;
    }
    if (duration <= 0) {
        factor_ = direction_ > 0 ? 1.0f : 0.0f;
    } else {
        factor_ += static_cast<float>(direction_) * dt / duration;
    }
    switch (style) {
        case TweenStyle::Once:
            if (factor_ >= 1 || factor_ <= 0) {
                factor_ = std::clamp(factor_, 0.0f, 1.0f);
                // Only the end being headed for finishes the tween; a forward one still at 0 goes
                // on.
                if ((direction_ > 0) == (factor_ >= 1)) {
                    Sample(factor_);
                    Finish();
                    return;
                }
            }
            break;
        case TweenStyle::Loop:
            // Wraps both ways: 1.25 becomes 0.25, and -0.25 becomes 0.75.
            factor_ -= std::floor(factor_);
            // The wrap turns 1 into 0, so a zero-length loop is put back at its end.
            if (duration <= 0) factor_ = direction_ > 0 ? 1.0f : 0.0f;
            break;
        case TweenStyle::PingPong:
            while (factor_ > 1 || factor_ < 0) {
                // Reflects at the end and turns round, repeating for long steps: 2.5 becomes -0.5,
                // then 0.5, with the direction flipped twice.
                factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
                direction_ = -direction_;
            }
            break;
    }
    Sample(factor_);
}

void Tween::Finish() {
    // Disabled before the event, so a handler that calls Play again is not switched off
    // afterwards.
    SetEnabled(false);
    on_finished.Invoke();
}

void Tween::OnEnable() { EnabledList<Tween>::Add(this); }

void Tween::OnDisable() { EnabledList<Tween>::Remove(this); }

}  // namespace hoshi::platform

#pragma once
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

// Once runs to the end and stops; Loop starts over; PingPong turns at each end.
enum class TweenStyle { Once, Loop, PingPong };
enum class TweenCurve { Linear, EaseIn, EaseOut, EaseInOut };

// A key point of an animation curve: at `time` (0..1 of the tween) the eased factor is
// `value`; between keys it is interpolated linearly.
struct CurveKey {
    float time = 0;
    float value = 0;

    static void Describe(TypeBuilder<CurveKey>& t) {
        t.field("time", &CurveKey::time);
        t.field("value", &CurveKey::value);
    }
};

// The value of a curve of keys at `t`, held flat before the first key and after the last;
// `t` itself when there are no keys.
float CurveValue(const std::vector<CurveKey>& keys, float t);

// Moves one property from `from` to `to` over `duration` seconds of scene time, after
// `delay`. The tween keeps a factor (0 at `from`, 1 at `to`) and a direction; it advances
// once a frame after LateUpdate while it is enabled, so enabling it plays it. PlayForward
// and PlayReverse set the direction and go on from the current factor. A Once tween that
// reaches its end disables itself and then invokes `on_finished` (once per finish; a
// listener may play it again). A zero duration reaches the end at once.
class Tween : public Component {
public:
    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    TweenCurve curve = TweenCurve::Linear;
    std::vector<CurveKey> curve_keys;  // when given, used in place of `curve`
    EventSlot on_finished;

    static void Describe(TypeBuilder<Tween>& t);

    float Factor() const { return factor_; }
    bool Forward() const { return direction_ > 0; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction (factor 0 forward, 1 reverse), applied at
    // once; the delay is waited again.
    void ResetToBeginning();
    // Applies the property at `factor` without playing.
    void Sample(float factor);
    // One frame of `dt` seconds; the tween system calls it.
    void Advance(float dt);

    // The eased factor for a linear one.
    float Ease(float factor) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Sets the property for an eased factor (0 at from, 1 at to; curves may leave 0..1).
    virtual void Apply(float eased) = 0;

private:
    void Finish();

    float factor_ = 0;
    int direction_ = 1;
    bool delay_armed_ = true;
    float delay_left_ = 0;
};

}  // namespace hoshi::platform

#include "engine/dialogue/chara_eye.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace hoshi {

namespace {
constexpr float kShut = 0.3f;   // the overlay hides again after this
constexpr float kCool = 2.0f;   // the next blink may start after this
constexpr int kOdds = 40;       // one chance in this many per frame
constexpr int kLucky = 5;
}  // namespace

void chara_eye::Describe(platform::TypeBuilder<chara_eye>& t) { t.field("eyeobj", &chara_eye::eyeobj); }

void chara_eye::Update() {
    if (!iseyeopen) {
        if (platform::Random::Range(0, kOdds) != kLucky) return;
        iseyeopen = true;
        if (eyeobj) eyeobj->SetActive(true);
        return;
    }
    eyetime += platform::Time::deltaTime;
    cooltime += platform::Time::deltaTime;
    if (eyetime > kShut && eyeobj) eyeobj->SetActive(false);
    if (cooltime > kCool) {
        eyetime = 0;
        cooltime = 0;
        iseyeopen = false;
    }
}

}  // namespace hoshi

#pragma once
#include <functional>
#include <optional>
#include <source_location>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/frame/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {
class SpriteWidget;
}

// Class-wide conveniences the scenes and services share.
namespace hoshi::PublicMethod {

// The texts of all the parts joined: how composed addresses and log lines are built.
template <class... Parts>
std::string StringBuild(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Component T of the object of that name in the loaded scenes; null when either is missing.
template <class T>
T* FindGetComponent(const std::string& name) {
    platform::SceneObject* o = platform::Engine::Current().Scenes().Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

// Timing a stretch of code: TimerStart logs "<file>->(<line>) PublicMethod:TimerStart",
// TimerStop "<file>->(<line>) TimerStop--> :<seconds since TimerStart>".
void TimerStart(std::source_location where = std::source_location::current());
void TimerStop(std::source_location where = std::source_location::current());

// Shows the picture, runs its alpha from 0 to 1 (addalpha) or 1 to 0 over `interval` seconds of
// scene time, then hides it. A picture destroyed on the way ends the routine quietly.
platform::Routine AlphaLerp(platform::SpriteWidget* sprite, float interval, bool addalpha);
// The actions one a frame, in order.
platform::Routine PseudoTask(std::vector<std::function<void()>> actions);
platform::Routine WaitMethod(float seconds, std::function<void()> action);

// A copy of the prefab (under `parent`, or at the root of the active scene), at `position`
// unrotated when one is given, named without the "(Clone)" a copy's name may carry.
platform::SceneObject* Copy(const std::string& prefab, platform::SceneObject* parent = nullptr,
                            std::optional<platform::Vec3> position = std::nullopt);

// A random index by weight: r is drawn in [0, sum); each weight in turn takes the index when
// it exceeds what is left of r, else is taken off r; the last index when none does. -1 for no
// weights. ChooseWith takes the draw, as a fraction of the sum in [0, 1).
int Choose(const std::vector<float>& probs);
int ChooseWith(const std::vector<float>& probs, float fraction);

// Draws and touches of an object without hiding the object: every widget and touch area on it.
void SetActive(platform::SceneObject* obj, bool flag);

inline constexpr float kPi = 3.1415927f;
inline float DegToRad(float d) { return d / 180 * kPi; }
inline float RadToDeg(float r) { return r * 180 / kPi; }

// A large number in Japanese units with one decimal ("1.2 万", "3,456.0 億"; 万 from 10^4,
// 億 10^8, 兆 10^12, 京 10^16, 垓 10^20), or below 10,000 a whole number with separators.
std::string UnitConvert(double value);

}  // namespace hoshi::PublicMethod

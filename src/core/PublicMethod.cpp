#include "core/PublicMethod.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "core/NumberFormat.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/log/Debug.h"
#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/Widget.h"

namespace hoshi::PublicMethod {

using platform::Routine;
using platform::Time;

namespace {
float timer_start = 0;

std::string Where(const std::source_location& where) {
    return StringBuild(where.file_name(), "->(", where.line(), ")");
}
}  // namespace

void TimerStart(std::source_location where) {
    timer_start = Time::realtimeSinceStartup;
    platform::Debug::Log(Where(where) + " PublicMethod:TimerStart");
}

void TimerStop(std::source_location where) {
    platform::Debug::Log(StringBuild(Where(where), " TimerStop--> :", Time::realtimeSinceStartup - timer_start));
}

Routine AlphaLerp(platform::SpriteWidget* picture, float interval, bool addalpha) {
    const platform::Ref<platform::SpriteWidget> sprite(picture);
    if (!sprite) co_return;
    sprite->Object()->SetActive(true);
    const float start = Time::timeSinceLevelLoad;
    for (float elapsed = 0; interval > 0 && elapsed <= interval; elapsed = Time::timeSinceLevelLoad - start) {
        const float p = std::clamp(elapsed / interval, 0.0f, 1.0f);
        sprite->color.a = addalpha ? p : 1 - p;
        co_await platform::NextFrame{};
        if (!sprite) co_return;
    }
    sprite->color.a = addalpha ? 1 : 0;
    sprite->Object()->SetActive(false);
}

Routine PseudoTask(std::vector<std::function<void()>> actions) {
    for (auto& action : actions) {
        if (action) action();
        co_await platform::NextFrame{};
    }
}

Routine WaitMethod(float seconds, std::function<void()> action) {
    co_await platform::WaitSeconds{seconds};
    if (action) action();
}

platform::SceneObject* Copy(const std::string& prefab, platform::SceneObject* parent,
                            std::optional<platform::Vec3> position) {
    platform::SceneObject* copy = platform::Engine::Current().Scenes().Instantiate(prefab, parent);
    if (!copy) return nullptr;
    if (position) {
        copy->position = *position;
        copy->rotation = {};
    }
    const std::string& name = copy->Name();
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) copy->SetName(name.substr(0, clone));
    return copy;
}

int ChooseWith(const std::vector<float>& probs, float fraction) {
    if (probs.empty()) return -1;
    float r = fraction * std::accumulate(probs.begin(), probs.end(), 0.0f);
    for (std::size_t i = 0; i < probs.size(); ++i) {
        if (r < probs[i]) return static_cast<int>(i);
        r -= probs[i];
    }
    return static_cast<int>(probs.size()) - 1;
}

int Choose(const std::vector<float>& probs) {
    float fraction = platform::Random::Range(0.0f, 1.0f);
    if (fraction >= 1) fraction = 0;  // [0, 1): the draw is inclusive of its end
    return ChooseWith(probs, fraction);
}

void SetActive(platform::SceneObject* obj, bool flag) {
    if (!obj) return;
    for (auto* w : obj->GetComponents<platform::Widget>()) w->SetEnabled(flag);
    for (auto* c : obj->GetComponents<platform::BoxCollider2D>()) c->SetEnabled(flag);
    for (auto* c : obj->GetComponents<platform::BoxCollider>()) c->SetEnabled(flag);
}

std::string UnitConvert(double value) {
    static constexpr std::array<const char*, 5> kUnits = {" 万", " 億", " 兆", " 京", " 垓"};
    for (int i = static_cast<int>(kUnits.size()) - 1; i >= 0; --i) {
        const double power = std::pow(10.0, 4 * (i + 1));
        if (value >= power) return FormatNumber(value / power, "#,##0.0") + kUnits[i];
    }
    return FormatNumber(value, "#,##0");
}

}  // namespace hoshi::PublicMethod

/*
 * Runs a timed state machine over scene data. Advance moves the clock, and Pass applies the keys
 * and events in the span just covered; if the animator is still running in the same state, the
 * first transition that holds is taken through Play. Enter resets the clock and applies what is
 * due at time 0 at once, so event handlers can run inside Play, OnEnable or Advance. Handlers may
 * therefore change the state in the middle of a pass, which is why Pass reports whether the caller
 * may go on.
 */
#include "platform/ui/Animator.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EnabledList.h"
#include "platform/ui/SpriteWidget.h"

namespace hoshi::platform {

void AnimatorKey::Describe(TypeBuilder<AnimatorKey>& t) {
    t.field("time", &AnimatorKey::time);
    t.field("target", &AnimatorKey::target);
    t.field("kind", &AnimatorKey::kind);
    t.field("active", &AnimatorKey::active);
    t.field("sprite", &AnimatorKey::sprite);
}

void AnimatorEvent::Describe(TypeBuilder<AnimatorEvent>& t) {
    t.field("time", &AnimatorEvent::time);
    t.field("name", &AnimatorEvent::name);
    t.field("call", &AnimatorEvent::call);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& t) {
    t.field("name", &AnimatorState::name);
    t.field("duration", &AnimatorState::duration);
    t.field("loop", &AnimatorState::loop);
    t.field("keys", &AnimatorState::keys);
    t.field("events", &AnimatorState::events);
}

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& t) {
    t.field("name", &AnimatorParameter::name);
    t.field("kind", &AnimatorParameter::kind);
    t.field("value", &AnimatorParameter::value);
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& t) {
    t.field("parameter", &AnimatorCondition::parameter);
    t.field("mode", &AnimatorCondition::mode);
    t.field("value", &AnimatorCondition::value);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& t) {
    t.field("from", &AnimatorTransition::from);
    t.field("to", &AnimatorTransition::to);
    t.field("at_end", &AnimatorTransition::at_end);
    t.field("conditions", &AnimatorTransition::conditions);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.field("states", &Animator::states);
    t.field("parameters", &Animator::parameters);
    t.field("transitions", &Animator::transitions);
    t.op("Play", &Animator::Play);
    t.op("SetTrigger", &Animator::SetTrigger);
    t.op("ResetTrigger", &Animator::ResetTrigger);
}

const AnimatorParameter* Animator::FindParam(const std::string& name) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Used by the setters, where a missing name is worth a warning; `use` only completes the message.
// The getters go through FindParam and stay silent.
AnimatorParameter* Animator::Param(const std::string& name, const char* use) {
    auto* p = const_cast<AnimatorParameter*>(FindParam(name));
    if (!p) Debug::LogWarning(std::string("animator on ") + Object()->Path() + ": no parameter \"" + name + "\" to " + use);
    return p;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = Param(name, "set")) p->value = value ? 1 : 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = Param(name, "set")) p->value = value;
}

// The value stays 1 until a transition that names this trigger is taken or ResetTrigger runs, so a
// trigger set early is not lost.
void Animator::SetTrigger(const std::string& name) { SetBool(name, true); }

void Animator::ResetTrigger(const std::string& name) { SetBool(name, false); }

bool Animator::GetBool(const std::string& name) const { return GetInteger(name) != 0; }

// An unknown name reads as 0, so in Holds an IfNot condition on a missing parameter is met.
int Animator::GetInteger(const std::string& name) const {
    const AnimatorParameter* p = FindParam(name);
    return p ? p->value : 0;
}

// With duplicate names the first state in the list wins. Playing the current state restarts it
// from time 0.
void Animator::Play(const std::string& state) {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) {
            Enter(static_cast<int>(i));
            return;
        }
    Debug::LogWarning("animator on " + Object()->Path() + ": no state \"" + state + "\"");
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return state_ >= 0 ? states[static_cast<std::size_t>(state_)].name : none;
}

void Animator::OnEvent(const std::string& name, std::function<void()> handler) {
    handlers_[name].push_back(std::move(handler));
}

// All conditions must hold; an empty list holds by itself, leaving just the source state and
// `at_end` to decide.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.from != "*" && t.from != CurrentState()) return false;
    // Indexing is valid because Advance, the sole caller, returns early while no state has been
    // entered.
    if (t.at_end && time_ < states[static_cast<std::size_t>(state_)].duration) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const int v = GetInteger(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0; break;
            case AnimatorConditionMode::IfNot: ok = v == 0; break;
            case AnimatorConditionMode::Equals: ok = v == c.value; break;
            case AnimatorConditionMode::NotEquals: ok = v != c.value; break;
            case AnimatorConditionMode::Greater: ok = v > c.value; break;
            case AnimatorConditionMode::Less: ok = v < c.value; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    // The negative start makes the span include 0. Later passes leave out their start, so a key at
    // 0 is not applied again by the next Advance.
    Pass(-1, 0);
}

bool Animator::Pass(float from, float to) {
    const AnimatorState& s = states[static_cast<std::size_t>(state_)];
    // Spans are open at the start and closed at the end: passes (0, 0.5] and (0.5, 1] apply a key
    // at 0.5 once, in the first.
    auto within = [&](float t) { return (from < 0 ? t >= 0 : t > from) && t <= to; };
    // Keys and events interleave by time; keys first at equal times.
    struct Due {
        float time;
        const AnimatorKey* key;
        const AnimatorEvent* event;
    };
    std::vector<Due> due;
    for (const AnimatorKey& k : s.keys)
        if (within(k.time)) due.push_back({k.time, &k, nullptr});
    for (const AnimatorEvent& e : s.events)
        if (within(e.time)) due.push_back({e.time, nullptr, &e});
    // Keys were pushed before events, and the stable sort preserves that at equal times, so a
    // handler sees the objects as the keys of its moment left them.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    // Remembered so that a move to another state can be noticed; the rest of the due list belongs
    // to the old state and is dropped.
    const int entered = state_;
    for (const Due& d : due) {
        if (d.key) {
            SceneObject* target = d.key->target ? d.key->target : Object();
            if (d.key->kind == AnimatorKeyKind::Active) {
                target->SetActive(d.key->active);
            } else if (auto* sprite = target->GetComponent<SpriteWidget>()) {
                sprite->sprite_name = d.key->sprite;
            }
        } else {
            d.event->call.Invoke();
            if (auto it = handlers_.find(d.event->name); it != handlers_.end()) {
                // Iterating over a copy lets a handler call OnEvent for the same name without
                // disturbing the loop; the added handler is first heard at the next event.
                const auto calls = it->second;
                for (const auto& h : calls) h();
            }
        }
        // A key or a handler may stop the animator or move it to another state.
        if (!Running() || state_ != entered) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    if (state_ < 0) return;
    const AnimatorState& s = states[static_cast<std::size_t>(state_)];
    float from = time_;
    time_ += dt;
    // Each end reached is passed separately so no key is skipped on a long frame. With duration 1,
    // time 0.9 and dt 1.5, the clock reaches 2.4: the passes cover (0.9, 1], [0, 1] and [0, 0.4].
    // A duration of 0 is kept out, since subtracting it would never end the loop.
    while (s.loop && s.duration > 0 && time_ >= s.duration) {
        if (!Pass(from, s.duration)) return;
        time_ -= s.duration;
        // The new round includes its keys at time 0 again.
        from = -1;
    }
    // If a key or handler changed the state or disabled the animator, transitions wait for a later
    // Advance.
    if (!Pass(from, time_)) return;
    for (const AnimatorTransition& t : transitions)
        if (Holds(t)) {
            // Triggers are cleared before Play because entering the new state can run handlers at
            // once, and a trigger they set must survive. Bools and ints keep their values.
            for (const AnimatorCondition& c : t.conditions)
                if (auto* p = const_cast<AnimatorParameter*>(FindParam(c.parameter));
                    p && p->kind == AnimatorParameterKind::Trigger)
                    p->value = 0;
            Play(t.to);
            return;
        }
}

void Animator::OnEnable() {
    EnabledList<Animator>::Add(this);
    // Enabling again starts over at the first state, whatever state was left, while parameter
    // values carry over.
    if (!states.empty()) Enter(0);
}

void Animator::OnDisable() { EnabledList<Animator>::Remove(this); }

}  // namespace hoshi::platform

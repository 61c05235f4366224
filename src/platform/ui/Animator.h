#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {

class SceneObject;

// What a key changes: an object's active flag, or the picture of its sprite.
enum class AnimatorKeyKind { Active, Sprite };

// At `time` seconds into its state, sets `target` (the animator's own object when none)
// active or inactive, or shows picture `sprite` on its first sprite.
struct AnimatorKey {
    float time = 0;
    SceneObject* target = nullptr;
    AnimatorKeyKind kind = AnimatorKeyKind::Sprite;
    bool active = true;
    std::string sprite;

    static void Describe(TypeBuilder<AnimatorKey>& t);
};

// A named moment of a state: invokes `call` and the code handlers for `name`.
struct AnimatorEvent {
    float time = 0;
    std::string name;
    EventSlot call;

    static void Describe(TypeBuilder<AnimatorEvent>& t);
};

struct AnimatorState {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<AnimatorKey> keys;
    std::vector<AnimatorEvent> events;

    static void Describe(TypeBuilder<AnimatorState>& t);
};

enum class AnimatorParameterKind { Bool, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Bool;
    int value = 0;  // bools and triggers are 0 or 1

    static void Describe(TypeBuilder<AnimatorParameter>& t);
};

// If: the bool or trigger is set; IfNot: it is not; Equals, NotEquals, Greater, Less compare
// an int with `value`.
enum class AnimatorConditionMode { If, IfNot, Equals, NotEquals, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int value = 0;

    static void Describe(TypeBuilder<AnimatorCondition>& t);
};

// From state `from` ("*" for any state) to `to` when every condition holds — and, with
// `at_end`, only once `from` has run its whole duration. Triggers a transition uses are
// cleared when it is taken.
struct AnimatorTransition {
    std::string from;
    std::string to;
    bool at_end = false;
    std::vector<AnimatorCondition> conditions;

    static void Describe(TypeBuilder<AnimatorTransition>& t);
};

// A small state machine that changes things over time, driven by scene data. Enabling it
// enters the first state. Each frame (after tweens) time advances in the current state; keys
// and events whose time is passed apply, in time order; then the first transition, in list
// order, whose conditions hold is taken (one a frame), and the new state starts at time 0
// with its keys at 0 applied. A looping state starts over at its end.
class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    static void Describe(TypeBuilder<Animator>& t);

    // Parameters; an unknown name is logged and ignored.
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;

    // Enters a state by name now (an unknown name is logged and ignored).
    void Play(const std::string& state);
    const std::string& CurrentState() const;
    float StateTime() const { return time_; }

    // Code that wants to hear an event by name; kept until this animator dies.
    void OnEvent(const std::string& name, std::function<void()> handler);

    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    AnimatorParameter* Param(const std::string& name, const char* use);
    const AnimatorParameter* FindParam(const std::string& name) const;
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int state);
    // Applies the keys and events of the current state with times in (from, to], or [0, to]
    // when `from` is negative. False when applying them stopped this animator.
    bool Pass(float from, float to);
    bool Running() const { return IsActiveAndEnabled(); }

    int state_ = -1;
    float time_ = 0;
    std::map<std::string, std::vector<std::function<void()>>> handlers_;
};

}  // namespace hoshi::platform

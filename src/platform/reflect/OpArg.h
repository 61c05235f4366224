#pragma once
#include <string>

#include "platform/core/Ref.h"

namespace hoshi::platform {

class SceneObject;

// The kinds of argument an operation bound in content can take.
enum class ArgKind { None, Bool, Int, Float, String, Object };

const char* ArgKindName(ArgKind kind);

// One argument value for an operation call.
struct OpArg {
    ArgKind kind = ArgKind::None;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    Ref<SceneObject> object;

    static OpArg None() { return {}; }
    static OpArg Bool(bool v) { OpArg a; a.kind = ArgKind::Bool; a.b = v; return a; }
    static OpArg Int(int v) { OpArg a; a.kind = ArgKind::Int; a.i = v; return a; }
    static OpArg Float(float v) { OpArg a; a.kind = ArgKind::Float; a.f = v; return a; }
    static OpArg String(std::string v) { OpArg a; a.kind = ArgKind::String; a.s = std::move(v); return a; }
    static OpArg Object(SceneObject* v);

    // The argument as a play script writes it: "true", "3", "0.5", the text, the object's name.
    std::string Text() const;
};

}  // namespace hoshi::platform

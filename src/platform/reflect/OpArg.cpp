/*
 * Names argument kinds and renders an argument as text, reading only the member its kind selects.
 */
#include "platform/reflect/OpArg.h"

#include <sstream>

#include "platform/scene/SceneObject.h"

namespace hoshi::platform {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "?";
}

OpArg OpArg::Object(SceneObject* v) {
    OpArg a;
    a.kind = ArgKind::Object;
    a.object = Ref<SceneObject>(v);
    return a;
}

std::string OpArg::Text() const {
    switch (kind) {
        case ArgKind::None: return "";
        case ArgKind::Bool: return b ? "true" : "false";
        case ArgKind::Int: return std::to_string(i);
        case ArgKind::Float: {
            // Stream formatting drops trailing zeros: 0.5 gives "0.5", where std::to_string would
            // give "0.500000".
            std::ostringstream out;
            out << f;
            return out.str();
        }
        case ArgKind::String: return s;
        // A null object gives the same empty text as an argument of kind None.
        case ArgKind::Object: return object ? object->Name() : "";
    }
    return "";
}

}  // namespace hoshi::platform

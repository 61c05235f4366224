#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The hint text reader as the hint panel and the stage controller see it: a component of the
// scene. Init(stage, kinds) reads the texts of those kinds ("hint01", "hint02", "answer")
// and its routine ends when they are read; GetData(kind) is that kind's text for the stage
// of the last Init, or "None" when there is none.
class HintTextPort : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<HintTextPort>&) {}

    virtual platform::Routine Init(int stageid, std::vector<std::string> kinds) = 0;
    virtual std::string GetData(const std::string& kind) = 0;
};

// The reader of a build without hint texts: every kind reads "None".
class NoHintTexts : public HintTextPort {
public:
    static void Describe(platform::TypeBuilder<NoHintTexts>& t) { t.base<HintTextPort>(); }

    platform::Routine Init(int, std::vector<std::string>) override { co_return; }
    std::string GetData(const std::string&) override { return "None"; }
};

}  // namespace hoshi

#pragma once
#include <string>

namespace hoshi {

// The story ending the saved progress has earned, as the title offers it: none before stage 8
// has been cleared; the true ending ("TrueEndStory") when no stage's answer was opened in the
// hint panel — the two solved every mystery themselves; else the normal one ("NormalEndStory"),
// whose talk is of the mystery left unsolved. Read afresh at every call.
struct EarnedEnding {
    static constexpr const char* Normal = "NormalEndStory";
    static constexpr const char* True = "TrueEndStory";
    static constexpr int kAnswerTab = 2;

    // "" when no ending is earned yet.
    static std::string Scene();
};

}  // namespace hoshi

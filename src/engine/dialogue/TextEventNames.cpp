/*
 * Builds per-stage event names by putting a zero-padded stage number into fixed text.
 */
#include "engine/dialogue/TextEventNames.h"

#include <cstdio>

namespace hoshi {
namespace {

std::string TwoDigits(int stage) {
    char digits[16];
    // Two is a minimum width: 3 gives "03", 123 stays "123".
    std::snprintf(digits, sizeof digits, "%02d", stage);
    return digits;
}

}  // namespace

std::string StageOpeningEvent(int stage) { return "ステージ" + TwoDigits(stage) + "開始"; }
std::string StageRemarksEvent(int stage) { return "ステージ" + TwoDigits(stage) + "セリフ"; }
std::string ItemRemarksEvent(int stage) { return "アイテムゲット時St" + TwoDigits(stage); }

}  // namespace hoshi

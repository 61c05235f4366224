#include "core/PrefKeys.h"

namespace hoshi {

const std::vector<PrefKeys::Entry>& PrefKeys::Register() {
    using T = Type;
    static const std::vector<Entry> entries = {
        {"ClearStage<n>", T::String, "—"},
        {LastStage, T::Int, "—"},
        {"Hint<n>_<tab>", T::String, HintLocked},
        {Point, T::Int, "0"},
        {InitPoint, T::Int, "10"},
        {CharaName, T::String, ""},
        {FirstLaunch, T::String, "—"},
        {"stage0<n>_chapter", T::Int, "0"},
        {SettingXmlTime, T::String, SettingXmlTimeDefault},
        {ToolPos, T::Int, "0"},
        {AdcodeVersion, T::Int, "0"},
        {"<cache file>_json", T::String, ""},
        {Dpi, T::Int, "—"},
        {DpiRatio, T::Float, "0.5"},
        {WebDpiRatio, T::Float, "0.5"},
        {IsTablet, T::String, "false"},
        {Install, T::Int, "1"},
        {PauseLimitSecond, T::Float, "—"},
        {MenuLimitSecond, T::Float, "—"},
        {MenuLimitCount, T::Int, "—"},
        {AdsKidou, T::Int, "—"},
        {OptIn, T::Int, "—"},
        {Cookie, T::String, "—"},
        {Hash, T::String, HashDefault},
        {Questionnaire, T::Int, "0"},
        {ReviewFin, T::Int, "0"},
        {KeysInfo, T::String, ""},
    };
    return entries;
}

std::string PrefKeys::ClearStage(int stage) { return "ClearStage" + std::to_string(stage); }

std::string PrefKeys::Hint(int stage, int tab) {
    return "Hint" + std::to_string(stage) + "_" + std::to_string(tab);
}

std::string PrefKeys::Chapter(int stage) { return "stage0" + std::to_string(stage) + "_chapter"; }

std::string PrefKeys::CacheStamp(std::string_view file_stem) { return std::string(file_stem) + "_json"; }

}  // namespace hoshi

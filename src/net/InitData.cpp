/*
 * Splits the start-up reply into optional texts and converts texts to numbers, reporting failure
 * as nullopt. Parse checks only that the body is an object; the caller judges each member, using
 * ToFloat and ToInt, which share Whole.
 */
#include "net/InitData.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace hoshi {

namespace {

std::optional<std::string> Text(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    // A bare JSON number counts as absent: "5" in quotes is read, 5 is not.
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

template <class Number>
std::optional<Number> Whole(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    Number value{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // from_chars stops without an error at the first character it cannot use: "12abc" yields 12
    // with stop at "a", so only the end test rejects it.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<InitData> InitData::Parse(std::string_view body) {
    // The false turns parse exceptions off; malformed text gives a discarded value, which is not
    // an object.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    InitData data;
    data.apply = Text(json, "apply");
    data.tenjin = Text(json, "tenjin");
    data.jisha_webview = Text(json, "jisha_webview");
    data.pause_limit_secound = Text(json, "pause_limit_secound");
    data.menu_limit_secound = Text(json, "menu_limit_secound");
    data.menu_limit_count = Text(json, "menu_limit_count");
    data.ads_kidou = Text(json, "ads_kidou");
    return data;
}

std::optional<float> InitData::ToFloat(const std::optional<std::string>& text) {
    const std::optional<float> value = Whole<float>(text);
    // from_chars also reads "inf" and "nan" as floats, so these are refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> InitData::ToInt(const std::optional<std::string>& text) { return Whole<int>(text); }

}  // namespace hoshi

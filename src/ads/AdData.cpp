/*
 * Fills the ad data structs from JSON through from_json overloads that nlohmann::json finds by
 * namespace, which also lets it convert the banner lists element by element.
 */
#include "ads/AdData.h"

#include <regex>

namespace hoshi::AdData {
namespace {

// A key that is present with the wrong type throws a json exception, which AdDataUtility::FromJson
// turns into an AdDataError.
template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
    if (j.contains(name)) j.at(name).get_to(field);
}

}  // namespace

std::string BannerData::Type() const {
    static const char* names[] = {"none", "image", "webview", "native"};
    // The range is tested before indexing: 2 gives "webview", while -1 and 4 give "none".
    return type >= 0 && type < 4 ? names[type] : "none";
}

// A search, not a full match; an empty link gives false.
bool CrewData::IsAvailability() const { return std::regex_search(and_, std::regex("https?://")); }

void from_json(const nlohmann::json& j, BannerData& d) {
    Read(j, "calltag", d.calltag);
    Read(j, "point", d.point);
    Read(j, "size", d.size);
    Read(j, "type", d.type);
}

void from_json(const nlohmann::json& j, WebViewData& d) {
    Read(j, "topbanners", d.topbanners);
    Read(j, "bottombanners", d.bottombanners);
    Read(j, "up_bottombanners", d.up_bottombanners);
    Read(j, "rectangles", d.rectangles);
}

void from_json(const nlohmann::json& j, BannerTagData& d) {
    Read(j, "tops", d.tops);
    Read(j, "bottoms", d.bottoms);
    Read(j, "upbottoms", d.upbottoms);
    Read(j, "rectans", d.rectans);
}

void from_json(const nlohmann::json& j, CrewData& d) {
    Read(j, "foldout", d.foldout);
    Read(j, "and", d.and_);
    Read(j, "ios", d.ios);
}

}  // namespace hoshi::AdData

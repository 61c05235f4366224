#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// What the ad data files hold. Each reads from its JSON file by its field names; a field the
// file lacks keeps its default.
namespace hoshi::AdData {

struct BannerData {
    std::string calltag;
    int point = 0;
    int size = 0;
    int type = 0;
    // The name of `type` from the fixed table ("none" outside it).
    std::string Type() const;
};
using BannerList = std::vector<BannerData>;

struct WebViewData {
    BannerList topbanners, bottombanners, up_bottombanners, rectangles;
};

struct BannerTagData {
    std::vector<std::string> tops, bottoms, upbottoms, rectans;
};

struct CrewData {
    bool foldout = false;
    std::string and_;  // "and" in the file: the Android link
    std::string ios;
    const std::string& URL() const { return and_; }
    // The Android link is an http(s) address.
    bool IsAvailability() const;
};

void from_json(const nlohmann::json& j, BannerData& d);
void from_json(const nlohmann::json& j, WebViewData& d);
void from_json(const nlohmann::json& j, BannerTagData& d);
void from_json(const nlohmann::json& j, CrewData& d);

}  // namespace hoshi::AdData

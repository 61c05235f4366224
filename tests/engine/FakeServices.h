#pragma once
#include <string>
#include <vector>

#include "engine/ports/AdBannerPort.h"
#include "engine/ports/DataTransmissionPort.h"
#include "engine/ports/VideoAdsPort.h"

namespace hoshi::test {

// Video adverts a test scripts: whether an interstitial or a rewarded video is ready, and how
// many were shown. Results are raised by the test (onRewardHandler.Raise), from any thread.
struct FakeVideoAds : VideoAdsPort {
    bool interstitial_ready = false;
    int interstitial_shows = 0;
    bool reward_ready = false;
    int reward_shows = 0;

    bool isAvailable_Interstitial() override { return interstitial_ready; }
    void InterstitialShow() override { ++interstitial_shows; }
    bool isAvailable_Reward() override { return reward_ready; }
    void RewardShow() override { ++reward_shows; }
};

// Banners that record each call by name.
struct FakeBanners : AdBannerPort {
    std::vector<std::string> calls;

    void BannerShow() override { calls.push_back("BannerShow"); }
    void BannerHide() override { calls.push_back("BannerHide"); }
    void RectBannerShow() override { calls.push_back("RectBannerShow"); }
    void RectBannerHide() override { calls.push_back("RectBannerHide"); }
};

// A clear report that records what it was given and ends at once.
struct FakeReport : DataTransmissionPort {
    std::vector<std::string> sent;

    platform::Routine LogToServer(std::vector<PostData> records) override {
        for (const PostData& r : records) sent.push_back(r.Text());
        co_return;
    }
};

// Installs the fakes for the lifetime of the holder.
struct InstalledFakes {
    FakeVideoAds ads;
    FakeBanners banners;
    FakeReport report;

    InstalledFakes() {
        VideoAdsPort::Install(&ads);
        AdBannerPort::Install(&banners);
        DataTransmissionPort::Install(&report);
    }
    ~InstalledFakes() {
        VideoAdsPort::Install(nullptr);
        AdBannerPort::Install(nullptr);
        DataTransmissionPort::Install(nullptr);
    }
};

}  // namespace hoshi::test

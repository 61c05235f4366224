#pragma once
#include <memory>

#include "ads/AdDataService.h"
#include "net/ClearReportService.h"
#include "platform/ads/AdNetwork.h"
#include "platform/audio/Audio.h"
#include "platform/frame/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/input/Input.h"
#include "platform/physics/ContactSystem.h"
#include "platform/ui/RenderSystem.h"
#include "platform/ui/UiSystem.h"

namespace hoshi {

// Everything a run needs once the renderer exists, in the order it must be built and torn
// down: the engine and its frame systems (network, input, sound, toolkit, contacts, drawing)
// and the simulated ad network, and the game's services behind the frame's ports (the clear
// report, the ad data).
// Headless, sound is silent and drawing happens only for screenshots.
struct Session {
    platform::Engine engine;
    platform::HttpClient http;
    platform::AdNetwork ads;
    ClearReportService clear_report;
    AdDataService ad_data;
    platform::Input input;
    platform::ContactSystem contacts;
    std::unique_ptr<platform::Audio> audio;
    platform::UiSystem ui;
    platform::RenderSystem render;

    Session(const platform::EngineOptions& options, bool headless, platform::Renderer& renderer);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

}  // namespace hoshi

#pragma once
#include <chrono>
#include <string>
#include <thread>

#include "engine/StageFixture.h"
#include "engine/frame/Constans.h"
#include "net/MainController.h"
#include "net/ServerExamination.h"
#include "platform/core/Time.h"
#include "platform/device/Reachability.h"
#include "platform/device/SystemLanguage.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Settings.h"
#include "support/LoopbackServer.h"

namespace hoshi::test {

// The start-up's scene and prefabs from the repository, a stand-in title, a network polled
// each frame and a loopback server every web-service root points at. Routes go on `server`
// before StartServer(). The device is online unless a test says otherwise.
class StartupFixture : public StageFixture {
protected:
    LoopbackServer server;
    platform::HttpClient client;

    StartupFixture() {
        for (const char* prefab : {"AppInitBg", "OptinWindow", "JishaAdsView"})
            content.Write(std::string("prefabs/") + prefab + ".json", ReadRepoContent(std::string("prefabs/") + prefab + ".json"));
        content.Write("scenes/ServerCheck.json", ReadRepoContent("scenes/ServerCheck.json"));
        content.Write("scenes/Title.json", R"({"objects": [{"name": "TitleStandIn"}]})");
        engine.AddSystem(&client);
        platform::Reachability::SetOverride(platform::NetworkReachability::ViaLocalAreaNetwork);
        platform::SystemLanguage::SetOverride("Japanese");
        platform::Settings::Set("app.bundle_name", "jp.example.hoshifuru");
        MainController::APPLY_CHECK = false;
        Constans::SetGameServer(std::nullopt);
        ServerExamination::IsDone = false;
        ServerExamination::IsTimeout = false;
    }
    ~StartupFixture() override {
        engine.Scenes().TearDownAll();
        engine.RemoveSystem(&client);
        platform::Reachability::SetOverride(std::nullopt);
        platform::SystemLanguage::SetOverride(std::nullopt);
        Constans::SetGameServer(std::nullopt);
        MainController::APPLY_CHECK = false;
    }

    void StartServer() {
        ASSERT_TRUE(server.Start());
        Constans::PointEveryRootAt(server.Url(""));
    }

    // Runs frames for `seconds` of scene time, giving the loopback server a little real time
    // each frame.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine.StepFixed();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    // Runs frames until `done` or `seconds` of scene time have passed; the scene time it took.
    template <class Done>
    double RunUntil(Done done, double seconds) {
        const float start = platform::Time::time;
        for (int i = 0; i < seconds * 60 && !done(); ++i) {
            engine.StepFixed();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return platform::Time::time - start;
    }
    bool Loaded(const std::string& scene) {
        for (std::size_t i = 0; i < engine.Scenes().SceneCount(); ++i)
            if (engine.Scenes().SceneAt(i)->Name() == scene) return true;
        return false;
    }
};

}  // namespace hoshi::test

#include "net/ServerCheck.h"

#include "engine/frame/Shown.h"
#include "net/ServerExamination.h"
#include "platform/device/Reachability.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"

namespace hoshi {

using platform::NetworkReachability;
using platform::Reachability;

void ServerCheck::Describe(platform::TypeBuilder<ServerCheck>& t) {
    t.field("movescene", &ServerCheck::movescene);
    t.field("popup", &ServerCheck::popup);
    t.field("loading_obj", &ServerCheck::loading_obj);
}

platform::Routine ServerCheck::StartAsync() {
    if (Reachability::Current() == NetworkReachability::NotReachable) {
        co_await platform::NextFrame();
        platform::Debug::Log("ServerCheck: ネットワークに接続されていません");
        SetShown(popup, true);
        co_return;
    }
    // The probe runs here, at the one moment every run passes through while online: nothing
    // waits for it, and whatever asks the game server later (the ad data, the settings file,
    // the clear report, the share text, the recommendations) goes to the fallback once the
    // primary server has failed it.
    ServerExamination& examination = ServerExamination::Instance();
    examination.StartRoutine(ServerExamination::IRequestWWW());
    co_await platform::NextFrame();
    SetShown(loading_obj, false);
    if (!movescene.empty()) platform::Engine::Current().Scenes().LoadScene(movescene, platform::LoadMode::Additive);
}

}  // namespace hoshi

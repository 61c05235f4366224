#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The game server's base address for the run, and the probe that moves it to the fallback
// server when the primary one does not answer. The base itself is Constans::GameServer(), so
// every caller that builds a game-server address follows the switch. The probe runs on a
// persistent object named "ServerExamination", made on first use.
class ServerExamination : public platform::Component {
public:
    static constexpr float kTimeoutSeconds = 5;

    // The last probe reached the server / timed out.
    static inline bool IsDone = false;
    static inline bool IsTimeout = false;

    static void Describe(platform::TypeBuilder<ServerExamination>& t);

    // The persistent component the probe runs on.
    static ServerExamination& Instance();
    static std::string BaseURL();
    static void SetBaseURL(std::string base);

    // The reachability probe: GET BaseURL + "init_and.php?version=100" within 5 s. Only
    // whether it answered without an error counts; the body is not read. Start it on
    // Instance(), so it outlives the scene that asked for it.
    static platform::Routine IRequestWWW();
    static std::string StringBuild(std::initializer_list<std::string_view> parts);
    // The switch to the fallback server, for the rest of the run.
    static void RequestWWWFaild();
};

}  // namespace hoshi

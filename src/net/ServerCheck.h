#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The controller of the first scene, "ServerCheck". Offline, it shows the offline notice and
// start-up ends there. Online, it starts the game server's reachability probe and, a frame
// later, hides the loading indicator and loads `movescene` additively over itself.
class ServerCheck : public platform::Component {
public:
    std::string movescene = "Title";
    platform::SceneObject* popup = nullptr;
    platform::SceneObject* loading_obj = nullptr;

    static void Describe(platform::TypeBuilder<ServerCheck>& t);

    platform::Routine StartAsync() override;
};

}  // namespace hoshi

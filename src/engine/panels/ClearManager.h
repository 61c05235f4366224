#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

// Saves a cleared stage and reports the clear to the web service.
class ClearManager : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<ClearManager>& t);

    // "ClearStage" + stage = "Clear" and "LastStage" = stage, in the plain preference store.
    void StageSave(int stage);
    // Sends "clearstage" = stage through the clear report and waits for it, then one frame.
    platform::Routine ServerSend(int stage);
};

}  // namespace hoshi

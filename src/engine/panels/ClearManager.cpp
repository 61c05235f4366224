#include "engine/panels/ClearManager.h"

#include <string>

#include "engine/ports/DataTransmissionPort.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {

void ClearManager::Describe(platform::TypeBuilder<ClearManager>& t) {
    t.op("StageSave", &ClearManager::StageSave);
    t.op("ServerSend", &ClearManager::ServerSend);
}

void ClearManager::StageSave(int stage) {
    auto& prefs = platform::PrefStore::Default();
    prefs.SetString("ClearStage" + std::to_string(stage), "Clear");
    prefs.SetInt("LastStage", stage);
}

platform::Routine ClearManager::ServerSend(int stage) {
    std::vector<PostData> records;
    records.push_back({"clearstage", stage});
    co_await DataTransmissionPort::Current().LogToServer(std::move(records));
    co_await platform::NextFrame{};
}

}  // namespace hoshi

/*
 * Records a cleared stage in two independent ways: StageSave writes it to the local preference
 * store at once, while ServerSend is a routine that reports it through the data port, so a caller
 * that wants both must run both.
 */
#include "engine/panels/ClearManager.h"

#include <string>

#include "core/PrefKeys.h"
#include "engine/ports/DataTransmissionPort.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {

void ClearManager::Describe(platform::TypeBuilder<ClearManager>& t) {
    t.op("StageSave", &ClearManager::StageSave);
    t.op("ServerSend", &ClearManager::ServerSend);
}

void ClearManager::StageSave(int stage) {
    auto& prefs = platform::PrefStore::Default();
    prefs.SetString(PrefKeys::ClearStage(stage), PrefKeys::ClearValue);
    prefs.SetInt(PrefKeys::LastStage, stage);
}

platform::Routine ClearManager::ServerSend(int stage) {
    std::vector<PostData> records;
    records.push_back({"clearstage", stage});
    co_await DataTransmissionPort::Current().LogToServer(std::move(records));
    co_await platform::NextFrame{};
}

}  // namespace hoshi

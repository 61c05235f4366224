#include "engine/frame/PointManager.h"

#include "platform/prefs/PrefStore.h"

namespace hoshi {

void PointManager::Describe(platform::TypeBuilder<PointManager>& t) {
    t.op("InitPoint", &PointManager::InitPoint);
    t.op("Change", &PointManager::Change);
}

void PointManager::InitPoint() { Change(platform::PrefStore::Default().GetInt("Init_Point", 10)); }

void PointManager::Change(int point) {
    auto& prefs = platform::PrefStore::Default();
    prefs.SetInt("Point", prefs.GetInt("Point", 0) + point);
}

}  // namespace hoshi

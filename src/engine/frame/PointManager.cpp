/*
 * Adds to a stored point total; InitPoint passes the starting amount through Change, so it
 * accumulates instead of resetting: with nothing stored, two calls leave 20.
 */
#include "engine/frame/PointManager.h"

#include "core/PrefKeys.h"

#include "platform/prefs/PrefStore.h"

namespace hoshi {

void PointManager::Describe(platform::TypeBuilder<PointManager>& t) {
    t.op("InitPoint", &PointManager::InitPoint);
    t.op("Change", &PointManager::Change);
}

void PointManager::InitPoint() { Change(platform::PrefStore::Default().GetInt(PrefKeys::InitPoint, PrefKeys::InitPointDefault)); }

void PointManager::Change(int point) {
    auto& prefs = platform::PrefStore::Default();
    // A negative point subtracts, with no lower limit applied.
    prefs.SetInt(PrefKeys::Point, prefs.GetInt(PrefKeys::Point, 0) + point);
}

}  // namespace hoshi

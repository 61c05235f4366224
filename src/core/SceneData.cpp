#include "core/SceneData.h"

#include <algorithm>

namespace hoshi {

void SceneData::InfoSort() {
    std::stable_sort(sceneinfos.begin(), sceneinfos.end(),
                     [](const SceneInfo& a, const SceneInfo& b) { return a.name < b.name; });
}

}  // namespace hoshi

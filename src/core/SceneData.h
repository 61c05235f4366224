#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

// The scenes a build knows, for the additive loader: a folder (kept for the record) and one
// entry per scene with whether it is in use.
struct SceneData {
    struct SceneInfo {
        std::string name;
        bool iseneble = true;

        static void Describe(platform::TypeBuilder<SceneInfo>& t) {
            t.field("name", &SceneInfo::name);
            t.field("iseneble", &SceneInfo::iseneble);
        }
    };

    std::string folderpath;
    std::vector<SceneInfo> sceneinfos;

    static void Describe(platform::TypeBuilder<SceneData>& t) {
        t.field("folderpath", &SceneData::folderpath);
        t.field("sceneinfos", &SceneData::sceneinfos);
    }

    // Orders the entries by name.
    void InfoSort();
};

}  // namespace hoshi

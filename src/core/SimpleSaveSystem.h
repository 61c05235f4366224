#pragma once
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

// A per-stage chapter counter in the preference store ("stage0<n>_chapter", stages 1–5), and
// a loader that shows the objects of the chapter reached.
class SimpleSaveSystem : public platform::Component {
public:
    struct SaveData {
        // Hidden for every chapter.
        std::vector<platform::SceneObject*> stage_objects;
        // Shown when this entry's chapter was reached.
        std::vector<platform::SceneObject*> init_objects;
        static void Describe(platform::TypeBuilder<SaveData>& t);
    };

    std::vector<SaveData> save;

    static void Describe(platform::TypeBuilder<SimpleSaveSystem>& t);

    // Adds one to the running stage's chapter counter (SaveChapter of the stage number).
    void SaveGame();
    // Adds one to `stage`'s chapter counter; nothing outside stages 1–5.
    static void SaveChapter(int stage);
    // Hides every stage object, shows the chapter's own, waits a frame. A chapter count with no
    // entry in `save` shows nothing more, with a log line.
    platform::Routine LoadGame(int stage_num);
};

}  // namespace hoshi

/*
 * Adds pointer input and the repository's dialogue texts to the frame fixture, and loads the
 * shipped Stage00 scene under another name with its controller type swapped.
 */
#include "ControllerFixture.h"

#include <stdexcept>

namespace hoshi::test {

ControllerFixture::ControllerFixture() {
    engine.AddSystem(&input);
    for (const char* text : {"text/共通セリフ.json", "text/ステージ00セリフ.json"})
        content.Write(text, ReadRepoContent(text));
}

ControllerFixture::~ControllerFixture() {
    // Scenes go first, while the input system is still registered with the engine.
    engine.Scenes().TearDownAll();
    engine.RemoveSystem(&input);
}

void ControllerFixture::LoadTestStage(const std::string& scene_name, const std::string& controller) {
    std::string scene = ReadRepoContent("scenes/Stage00.json");
    // The search goes on behind the inserted text, so a replacement such as "MyManager00" is not
    // matched again without end. The 9 is the length of "Manager00".
    for (std::size_t at = scene.find("Manager00"); at != std::string::npos; at = scene.find("Manager00", at))
        scene.replace(at, 9, controller), at += controller.size();
    Load(scene_name, scene);
}

GameManager& ControllerFixture::Manager() {
    auto* manager = Find<GameManager>("Controller");
    if (!manager) throw std::runtime_error("no stage controller in the loaded scene");
    return *manager;
}

}  // namespace hoshi::test

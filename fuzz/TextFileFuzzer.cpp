// A dialogue file, pulled into the controller's list by include as scenes do. A bad file is
// a ContentError; anything else escaping, a crash or a hang is a fault.
#include <cstdint>

#include "FuzzFolder.h"
#include "app/Registration.h"
#include "platform/reflect/ContentError.h"
#include "platform/scene/Scene.h"
#include "platform/loading/SceneLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hoshi::RegisterAllTypes();
    hoshi::fuzz::FuzzFolder::Get().Write("scenes/Events.json", R"({"objects": [{"name": "Game", "components": [
      {"type": "GameEngine", "stage_text": [{"$include": "text/T.json"}]}]}]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hoshi;
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    folder.Write("text/T.json", {reinterpret_cast<const char*>(data), size});
    platform::SceneLoader loader(folder.Dir().string());
    try {
        loader.LoadScene("Events");
    } catch (const platform::ContentError&) {
    }
    return 0;
}

// The scene loader on a scene file, the prefab it may place ("P") and a file it may include
// ("text/I.json"), given as three parts of one input. A bad file is a ContentError; anything
// else escaping, a crash or a hang is a fault.
#include <cstdint>

#include "FuzzFolder.h"
#include "app/Registration.h"
#include "platform/reflect/ContentError.h"
#include "platform/scene/Scene.h"
#include "platform/loading/SceneLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hoshi::RegisterAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hoshi;
    const auto parts = fuzz::Parts(data, size, 3);
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    folder.Write("scenes/F.json", parts[0]);
    folder.Write("prefabs/P.json", parts[1]);
    folder.Write("text/I.json", parts[2]);
    platform::SceneLoader loader(folder.Dir().string());
    try {
        loader.LoadScene("F");
    } catch (const platform::ContentError&) {
    }
    return 0;
}

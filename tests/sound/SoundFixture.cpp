#include "sound/SoundFixture.h"

#include <algorithm>

#include "app/Registration.h"
#include "platform/audio/CueTable.h"

namespace hoshi::test {

using namespace platform;

SoundFixture::SoundFixture() {
    RegisterAllTypes();
    // One byte is enough for a clip here, because the lengths come from the table and the silent
    // backend has nothing to decode.
    for (const char* file : {"tune.ogg", "get.ogg", "long.ogg", "hum.ogg"}) content.Write("sound/" + std::string(file), "x");
    content.Write("sound/cues.json", R"({
        "tune": {"file": "tune.ogg", "kind": "music", "loop": true, "volume": 1, "length": 4},
        "tune2": {"file": "tune.ogg", "kind": "music", "loop": true, "volume": 1, "length": 4},
        "get": {"file": "get.ogg", "kind": "effect", "loop": false, "volume": 1, "length": 0.5},
        "long": {"file": "long.ogg", "kind": "effect", "loop": false, "volume": 1, "length": 2},
        "hum": {"file": "hum.ogg", "kind": "effect", "loop": true, "volume": 1, "length": 1}
    })");
    content.Write("sound/bgm.json", R"(["tune", "tune2"])");
    content.Write("sound/se.json", R"(["get", "long", "hum"])");
    auto backend = std::make_unique<SilentAudioBackend>();
    silent = backend.get();
    audio = std::make_unique<Audio>(CueTable::Load((content.Dir() / "sound" / "cues.json").string()), std::move(backend));
    engine.AddSystem(audio.get());
}

SoundFixture::~SoundFixture() {
    // Scene objects go first, while the audio system is still there for them. The audio system
    // then leaves the engine before its member is destroyed, which happens ahead of the engine's
    // own destruction.
    engine.Scenes().TearDownAll();
    engine.RemoveSystem(audio.get());
}

SoundManager& SoundFixture::Awake() {
    SoundManager& manager = SoundManager::Instance();
    Frames(1);
    return manager;
}

int SoundFixture::Plays(const std::string& clip) const {
    return static_cast<int>(std::count_if(silent->Calls().begin(), silent->Calls().end(), [&](const std::string& c) {
        // rfind with position 0 tests for the prefix. The spaces around the name keep "tune" from
        // also counting the starts of "tune2".
        return c.rfind("play ", 0) == 0 && c.find(" " + clip + " ") != std::string::npos;
    }));
}

}  // namespace hoshi::test

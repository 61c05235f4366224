// The cue table, beside a sound file ("a.ogg") its cues may name. A bad table is a
// ContentError; anything else escaping, a crash or a hang is a fault.
#include <cstdint>

#include "FuzzFolder.h"
#include "platform/audio/CueTable.h"
#include "platform/reflect/ContentError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hoshi::fuzz::FuzzFolder::Get().Write("sound/a.ogg", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hoshi;
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    folder.Write("sound/cues.json", {reinterpret_cast<const char*>(data), size});
    try {
        platform::CueTable table = platform::CueTable::Load((folder.Dir() / "sound/cues.json").string());
        for (const platform::Cue& cue : table.Cues()) table.Find(cue.name);
    } catch (const platform::ContentError&) {
    }
    return 0;
}

// The settings, secrets and --settings files, three parts of one input, merged as the game
// starts; then every value is read back through the dump that masks the secrets. A bad file
// is a SettingsError; anything else escaping, a crash or a hang is a fault.
#include <cstdint>

#include "FuzzFolder.h"
#include "platform/settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hoshi;
    const auto parts = fuzz::Parts(data, size, 3);
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    folder.Write("settings.json", parts[0]);
    folder.Write("secrets.json", parts[1]);
    folder.Write("extra.json", parts[2]);
    try {
        platform::Settings::Load(folder.Dir(), folder.Dir() / "extra.json");
        platform::Settings::Dump();
        platform::Settings::GetString("server.root");
        platform::Settings::GetInt("window.height");
    } catch (const platform::SettingsError&) {
    }
    return 0;
}

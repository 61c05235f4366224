/*
 * Keeps one switch asset in a function-local optional. An empty optional means "not read yet", so
 * the first use loads the file and later uses share the same object.
 */
#include "core/KelDataUtility.h"

#include <optional>
#include <stdexcept>

#include "platform/log/Debug.h"
#include "platform/settings/Folders.h"

namespace hoshi::Kel {
namespace {

std::optional<Act::KelDataAsset>& Loaded() {
    static std::optional<Act::KelDataAsset> asset;
    return asset;
}

}  // namespace

Act::KelDataAsset& KelDataUtility::LoadAsset() {
    auto& asset = Loaded();
    if (!asset) {
        try {
            asset = Act::KelDataAsset::Load(platform::Folders::Assets() / "Data" / "KelDataAsset.json");
        } catch (const std::exception& e) {
            platform::Debug::LogError(std::string("switch data: ") + e.what() + "; every switch reads its default");
            // An empty asset is stored so that a failing file is not read and logged again at each
            // call.
            asset.emplace();
        }
    }
    return *asset;
}

// References handed out by LoadAsset dangle after this.
void KelDataUtility::Unload() { Loaded().reset(); }

}  // namespace hoshi::Kel

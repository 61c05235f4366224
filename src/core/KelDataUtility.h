#pragma once
#include "core/KelDataAsset.h"

namespace hoshi::Kel {

// The switch data of the content folder, loaded on first use and kept for the run. A file
// that cannot be used is logged as an error and reads as empty (every switch at its default).
class KelDataUtility {
public:
    static Act::KelDataAsset& LoadAsset();
    static Act::KelDataAsset& GetAssetData() { return LoadAsset(); }
    // Forgets the loaded data; the next use reads the file again (another content folder).
    static void Unload();
};

}  // namespace hoshi::Kel

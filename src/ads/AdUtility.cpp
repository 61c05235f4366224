/*
 * Answers from KelData at call time, keeping no copy; any text but the exact "adon" means no ads.
 */
#include "ads/AdUtility.h"

#include "core/KelData.h"
#include "platform/device/SystemLanguage.h"

namespace hoshi {

bool AdUtility::IsAd() { return Act::KelData::GetString("adenable") == "adon"; }

int AdUtility::KelAdRate() { return Act::KelData::GetInt("keladrate"); }

bool AdUtility::IsJapan() {
    return platform::SystemLanguage::Name() == "Japanese" || Act::KelData::GetString("worldisad") == "off";
}

}  // namespace hoshi

/*
 * Forwards both port calls to the static functions of AdDataUtility and AdUtility.
 */
#include "ads/AdDataService.h"

#include "ads/AdDataUtility.h"
#include "ads/AdUtility.h"

namespace hoshi {

platform::Routine AdDataService::IDataDeserialize() { return AdDataUtility::IDataDeserialize(); }

bool AdDataService::IsAd() { return AdUtility::IsAd(); }

}  // namespace hoshi

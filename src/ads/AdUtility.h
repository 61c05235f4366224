#pragma once

namespace hoshi {

// Three ad switches from the switch data (which the server's XML settings may override).
class AdUtility {
public:
    // "adenable" is "adon".
    static bool IsAd();
    // "keladrate".
    static int KelAdRate();
    // The system language is Japanese, or "worldisad" is "off" (every device counts as Japanese).
    static bool IsJapan();
};

}  // namespace hoshi

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"

namespace pugi {
class xml_document;
}

namespace hoshi::platform {
class HttpRequest;
}

namespace hoshi {

// The server's XML settings ("init_and.php" on the game server) written over the switch data,
// so the server can change a switch without a new build. With the check on, downloads are at
// least a minute apart ("getSettingXmlTime"). The document is parsed by pugixml, which reads
// no DTD and so no external entity.
class LoadXmlUtility {
public:
    static constexpr float kTimeoutSeconds = 10;

    static inline bool IsLoadComplete = false;
    static inline bool IsTimeout = false;
    static inline std::vector<std::function<void()>> OnLoadTimeout;

    static platform::Routine ILoad() { return ILoad(false); }
    static platform::Routine ILoad(bool ischeck);
    // Parses `data` and applies it; a parse failure goes to Faild.
    static void XMLAnalysis(const std::string& data);
    // For every switch that the server may set (loadtype ON, key not "None", not IOS-only), the
    // element "settings/<key>" (APPLI) or "settings/game/<key>" (GAME) replaces its value when
    // it is there and not empty.
    static void Success(const pugi::xml_document& document);
    static void Faild(const std::string& err);
    static platform::Routine ResponceCheckForTimeOutWWW(std::shared_ptr<platform::HttpRequest> request, float timeout,
                                                        std::string address);
    // "MM/dd/yyyy HH:mm:ss", local time.
    static std::string TimeText(long long unix_seconds);
};

}  // namespace hoshi

#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

enum class SNSType { Twitter = 0, LINE = 1, LINE_FRIENDS = 2, FaceBook = 3, All = 4 };

// A share button. OnSNS opens the maker's page on that network (X or LINE); Twitter(n) and
// LINE(n) ask the game server ("share/str.php", form fields `type` and `com`) for share text
// number n and open the network's share page with it, URL-escaped; the plain share only asks
// and logs the reply. The share pages' hosts are the settings "share.twitter" and
// "share.line". Failures are logged; nothing opens then.
class Social : public platform::Component {
public:
    SNSType type = SNSType::Twitter;
    int field = 0;

    static void Describe(platform::TypeBuilder<Social>& t);

    void OnSNS();
    platform::Routine Twitter(int number);
    platform::Routine LINE(int number);
    platform::Routine Share();
    void SuccessFull(const std::string& text);

    // The share page for `type` with `text`; empty for a type with no share page.
    static std::string SharePage(SNSType type, const std::string& text);

private:
    // Posts the form; with a network name, opens the share page with the reply.
    platform::Routine RequestShareText(std::string network);
};

}  // namespace hoshi

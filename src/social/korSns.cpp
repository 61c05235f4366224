/*
 * Opens the maker's X or LINE page straight from a button, asking MainController for the address
 * at each press and leaving empty ones to OpenLink's log.
 */
#include "social/korSns.h"

#include "net/MainController.h"
#include "social/OpenLink.h"

namespace hoshi {

void korSns::Describe(platform::TypeBuilder<korSns>& t) {
    t.field("snstype", &korSns::snstype);
    t.field("myBtn", &korSns::myBtn);
    t.op("twitter_open", &korSns::twitter_open);
    t.op("line_open", &korSns::line_open);
}

void korSns::twitter_open() { OpenLink(MainController::TWITTER_URL(), "korSns"); }
void korSns::line_open() { OpenLink(MainController::LINE_URL(), "korSns"); }

}  // namespace hoshi

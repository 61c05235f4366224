/*
 * Collects the page and mail addresses once in Start, then opens one of them for each menu entry.
 * The four Pre operations all lead to ReviewAction with a fixed name, so Start has to run first;
 * until then the page addresses are empty and open nothing.
 */
#include "social/Review.h"

#include "core/PrefKeys.h"
#include "engine/frame/Constans.h"
#include "net/MainController.h"
#include "platform/prefs/PrefStore.h"
#include "social/OpenLink.h"

namespace hoshi {

void Review::Describe(platform::TypeBuilder<Review>& t) {
    t.op("PreReview", &Review::PreReview);
    t.op("PreReport", &Review::PreReport);
    t.op("PreKaluni", &Review::PreKaluni);
    t.op("PreTwitter", &Review::PreTwitter);
    t.op("ReviewAction", &Review::ReviewAction);
}

std::string Review::ReportSubject() {
    return UrlEscape(kReportTitle) + "ver" + Constans::Os + "_" + Constans::NumericVersion;
}

void Review::Start() {
    twitter_url = MainController::TWITTER_URL();
    review_url = MainController::iOS_STORE_URL();
    kaluni_url = MainController::ANDROID_STORE_URL();
    email = MainController::MAIL_ADDRESS();
    subject = ReportSubject();
}

void Review::ReviewAction(const std::string& menu) {
    if (menu == "Review") {
        auto& prefs = platform::PrefStore::Default();
        // The mark is written only when it is not already 1, so later presses leave the store
        // alone.
        if (prefs.GetInt(PrefKeys::ReviewFin, 0) != 1) prefs.SetInt(PrefKeys::ReviewFin, 1);
        OpenLink(kaluni_url, "Review");
    } else if (menu == "Report") {
        // The subject is already escaped by ReportSubject; escaping it again would turn each "%"
        // into "%25".
        OpenLink("mailto:" + email + "?subject=" + subject, "Review");
    } else if (menu == "Kaluni") {
        OpenLink(review_url, "Review");
    } else if (menu == "Twitter") {
        OpenLink(twitter_url, "Review");
    }
}

}  // namespace hoshi

#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The menu's review, problem-report, sister-brand and X entries. The review entry opens the
// store page every time and writes "ReviewFin" = 1 the first time; the report entry opens a
// mail to the maker's support address with the subject "星降る小径：不具合報告" escaped
// (spaces as "%20", never "+") and the version after it.
class Review : public platform::Component {
public:
    static constexpr const char* kReportTitle = "星降る小径：不具合報告";

    std::string twitter_url;
    std::string review_url;
    std::string kaluni_url;
    std::string email = "None";
    std::string subject;

    static void Describe(platform::TypeBuilder<Review>& t);

    void Start() override;
    void PreReview() { ReviewAction("Review"); }
    void PreReport() { ReviewAction("Report"); }
    void PreKaluni() { ReviewAction("Kaluni"); }
    void PreTwitter() { ReviewAction("Twitter"); }
    // "Review", "Report", "Kaluni" or "Twitter"; any other text does nothing.
    void ReviewAction(const std::string& menu);

    // The escaped title with the version mark: "...%E5%91%8Averios_100".
    static std::string ReportSubject();
};

}  // namespace hoshi

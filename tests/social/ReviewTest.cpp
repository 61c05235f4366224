/*
 * Presses the review, report and social entries and compares the addresses they open with those in
 * the settings. SetUp stores the addresses before it adds the Review component and runs a frame,
 * so the component starts with the test's values. UrlOpener records each opening in order, and
 * comparing the whole list catches a missing, extra or misplaced one.
 */
#include "social/Review.h"

#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "engine/StageFixture.h"
#include "platform/device/UrlOpener.h"
#include "platform/prefs/PrefStore.h"
#include "platform/settings/Settings.h"
#include "social/korSns.h"

namespace hoshi::test {
namespace {

using namespace platform;

class ReviewTest : public StageFixture {
protected:
    void SetUp() override {
        Settings::Set("social.twitter", "https://social.example.invalid/twitter/test");
        Settings::Set("social.line", "https://social.example.invalid/line/test");
        Settings::Set("store.ios", "https://apps.example.invalid/ios/test");
        Settings::Set("store.android", "https://apps.example.invalid/android/test");
        Settings::Set("app.mail_address", "support@example.invalid");
        review = Make("Menu")->AddComponent<Review>();
        Frames(1);
        // Clearing after the first frame makes each list begin with the test's own presses.
        UrlOpener::ClearRecorded();
    }
    void TearDown() override { UrlOpener::ClearRecorded(); }
    Review* review = nullptr;
};

// The store page opens every time; "ReviewFin" is written once, on the first use.
TEST_F(ReviewTest, TheReviewEntryMarksItsFirstUseOnly) {
    // The report comes first to show that it leaves the key unset. The second review press then
    // leaves the value at 1 but still opens the store, hence the same address twice in the list.
    auto& prefs = PrefStore::Default();
    EXPECT_FALSE(prefs.HasKey(PrefKeys::ReviewFin));
    review->PreReport();
    EXPECT_FALSE(prefs.HasKey(PrefKeys::ReviewFin));
    review->PreReview();
    EXPECT_EQ(prefs.GetInt(PrefKeys::ReviewFin, 0), 1);
    review->PreReview();
    EXPECT_EQ(prefs.GetInt(PrefKeys::ReviewFin, 0), 1);
    EXPECT_EQ(UrlOpener::Recorded(),
              (std::vector<std::string>{"mailto:support@example.invalid?subject=" + Review::ReportSubject(),
                                        "https://apps.example.invalid/android/test",
                                        "https://apps.example.invalid/android/test"}));
}

TEST_F(ReviewTest, TheOtherEntriesAndUnknownMenus) {
    review->PreKaluni();
    review->PreTwitter();
    // An unknown menu name adds no address, so the list ends with the two entries before it.
    review->ReviewAction("Nothing");
    EXPECT_EQ(UrlOpener::Recorded(), (std::vector<std::string>{"https://apps.example.invalid/ios/test",
                                                               "https://social.example.invalid/twitter/test"}));
}

// The report subject is the escaped title, no "+" anywhere, then the version mark.
TEST_F(ReviewTest, TheReportSubject) {
    EXPECT_EQ(review->subject,
              "%E6%98%9F%E9%99%8D%E3%82%8B%E5%B0%8F%E5%BE%84%EF%BC%9A%E4%B8%8D%E5%85%B7%E5%90%88%E5%A0%B1%E5%91%8Averios_100");
    // In a mailto address a plus sign stands for itself, not for a space, so form-style escaping
    // would alter the subject the mail program shows.
    EXPECT_EQ(review->subject.find('+'), std::string::npos);
    EXPECT_EQ(review->email, "support@example.invalid");
}

// No frame runs between adding the component and the presses, so both addresses must be available
// without one.
TEST_F(ReviewTest, TheSocialButtonsOpenTheMakersPages) {
    auto* sns = Make("Sns")->AddComponent<korSns>();
    sns->twitter_open();
    sns->line_open();
    EXPECT_EQ(UrlOpener::Recorded(), (std::vector<std::string>{"https://social.example.invalid/twitter/test",
                                                               "https://social.example.invalid/line/test"}));
}

// An unset address (a build without a store page) opens nothing.
TEST_F(ReviewTest, AnEmptyAddressOpensNothing) {
    // The field is cleared after SetUp's frame while the setting stays filled, which shows that
    // the press goes by the component's own field.
    review->kaluni_url.clear();
    review->PreReview();
    EXPECT_TRUE(UrlOpener::Recorded().empty());
    EXPECT_TRUE(log.Contains("Review: empty address; nothing opens"));
}

}  // namespace
}  // namespace hoshi::test

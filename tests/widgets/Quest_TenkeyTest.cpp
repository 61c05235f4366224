#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/space/BoxCollider.h"
#include "platform/ui/SpriteWidget.h"
#include "widgets/GalleryFixture.h"
#include "widgets/Quest_Tenkey.h"

namespace hoshi::test {
namespace {

class Quest_TenkeyTest : public GalleryFixture {
protected:
    Quest_Tenkey* pad = nullptr;
    // Where each key is tapped, taken while the keys can be tapped, so a tap on a locked key
    // still lands on its place (and reaches whatever is behind it).
    std::map<std::string, platform::Vec2> at;

    void SetUp() override {
        Open("UP_tenkey");
        pad = Widget<Quest_Tenkey>("UP_tenkey");
        for (const char* key : {"Key0", "Key1", "Key2", "Key5", "Key8", "Key9", "KeyCheck", "KeyReset"})
            at[key] = *PlayDriver::TapPoint(*Path(std::string("UP_tenkey/") + key));
    }
    void Press(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) ASSERT_TRUE(driver.TapAt(at.at(key))) << key;
    }
    bool Locked(const std::string& key) { return !Path("UP_tenkey/" + key)->GetComponent<platform::BoxCollider>()->Enabled(); }
    bool CellShown(int i) {
        return Path("UP_tenkey/Display/Cell" + std::to_string(i))->GetComponent<platform::SpriteWidget>()->Enabled();
    }
};

TEST_F(Quest_TenkeyTest, KeysAsAPlayerPressesThem) {
    struct Row {
        std::string what;
        bool autocheck;
        std::vector<std::string> keys;
        std::string text;   // input_text after the keys
        std::string state;  // input_state after the keys
        int clears, ngs;
    };
    const std::vector<Row> rows = {
        {"autocheck off: four digits wait for the check key", false, {"Key2", "Key5", "Key8", "Key0"}, "2580", "", 0, 0},
        {"autocheck off: a fifth digit is ignored", false, {"Key2", "Key5", "Key8", "Key0", "Key9"}, "2580", "", 0, 0},
        {"autocheck off: the check key checks", false, {"Key2", "Key5", "Key8", "Key0", "KeyCheck"}, "2580", "input_clear", 1, 0},
        {"autocheck on: the fourth digit checks", true, {"Key2", "Key5", "Key8", "Key0"}, "2580", "input_clear", 1, 0},
        {"autocheck on: a wrong fourth digit fails", true, {"Key2", "Key5", "Key8", "Key9"}, "2589", "input_ng", 0, 1},
        {"the reset key empties the display", false, {"Key2", "Key5", "KeyReset"}, "", "", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reload();
        SetUp();
        pad->autocheck = row.autocheck;
        Press(row.keys);
        EXPECT_EQ(pad->InputText(), row.text);
        EXPECT_EQ(pad->InputState(), row.state);
        EXPECT_EQ(Marked("テンキー：正解！ 開いた"), row.clears);
        EXPECT_EQ(Marked("テンキー：ちがう番号"), row.ngs);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(CellShown(i), i < static_cast<int>(row.text.size())) << "cell " << i;
    }
}

TEST_F(Quest_TenkeyTest, AWrongCodeFailsAndHoldsThePadForASecond) {
    Press({"Key1", "Key1", "Key1", "Key1", "KeyCheck"});
    EXPECT_EQ(Marked("テンキー：ちがう番号"), 1);
    EXPECT_EQ(pad->InputState(), "input_ng");
    for (const char* key : {"Key0", "Key9", "KeyCheck", "KeyReset"}) {
        EXPECT_TRUE(Locked(key)) << key;
        EXPECT_TRUE(Path(std::string("UP_tenkey/") + key)->GetComponent<platform::SpriteWidget>()->Enabled())
            << key << " shows its error look";
    }
    // Taps during the error second reach nothing of the pad.
    Press({"Key2", "KeyReset"});
    EXPECT_EQ(pad->InputText(), "1111");
    driver.Wait(0.6);
    EXPECT_EQ(pad->InputState(), "");
    EXPECT_EQ(pad->InputText(), "");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(CellShown(i)) << "cell " << i;
    EXPECT_FALSE(Locked("Key2"));
    Press({"Key2"});
    EXPECT_EQ(pad->InputText(), "2");
}

// Once solved, no key reaches the pad: not a digit, not the check key (which would report the
// success again), not the reset key (which would empty the answer off the display) — neither
// as a tap nor as a call from a relay.
TEST_F(Quest_TenkeyTest, ASolvedPadIgnoresEveryKeyAndKeepsItsDigits) {
    Press({"Key2", "Key5", "Key8", "Key0", "KeyCheck"});
    ASSERT_EQ(pad->InputState(), "input_clear");
    Press({"Key1", "KeyCheck", "KeyReset"});
    for (int code : {1, Quest_Tenkey::kCheck, Quest_Tenkey::kReset}) pad->TenkeyInput(code);
    driver.Wait(1.2);
    EXPECT_EQ(pad->InputText(), "2580");
    EXPECT_EQ(pad->InputState(), "input_clear");
    EXPECT_EQ(Marked("テンキー：正解！ 開いた"), 1);
    for (const char* key : {"Key1", "KeyCheck", "KeyReset"}) EXPECT_TRUE(Locked(key)) << key;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(CellShown(i)) << "cell " << i;
}

}  // namespace
}  // namespace hoshi::test

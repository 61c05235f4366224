#pragma once
#include <string>
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Label;
}

namespace hoshi {

// What tells one kana panel from another: its twenty keys, in key order, and the cue of an
// accepted word ("" for none).
struct KanaPanelRule {
    std::vector<std::string> kana;
    std::string success_cue;
};

// A word typed on twenty kana keys into a label and checked by a confirm key against the word
// the scene sets (`textanswer`, its first entry). A match turns the keys off and fires
// `okevent1` once; a miss fires `ngevent` and empties the label. The erase key empties it too
// (for a player who mistyped). Each key's label (a Label on or under its object) is written
// with its kana at creation. Each stage's panel derives from this with its own keys.
class KanaPanelInput : public platform::Component {
public:
    static constexpr int kKeys = 20;

    platform::EventSlot okevent1;
    platform::EventSlot ngevent;
    platform::Label* text = nullptr;
    std::vector<platform::SceneObject*> btnlabels;
    std::vector<platform::Component*> btncols;
    std::vector<std::string> textanswer;
    bool inputok = false;

    static void Describe(platform::TypeBuilder<KanaPanelInput>& t);

    // Key `num` (0–19) appends its kana.
    void OnPassBtn(int num);
    void OnOkBtn();
    void OnEraseBtn();
    void Awake() override;

    const std::vector<std::string>& Kana() const { return rule_.kana; }

protected:
    explicit KanaPanelInput(KanaPanelRule rule) : rule_(std::move(rule)) {}

private:
    template <int N>
    void OnPassBtnN() {
        OnPassBtn(N);
    }
    template <int... N>
    static void DescribeKeys(platform::TypeBuilder<KanaPanelInput>& t, std::integer_sequence<int, N...>);

    KanaPanelRule rule_;
};

}  // namespace hoshi

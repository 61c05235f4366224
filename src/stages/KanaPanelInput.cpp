/*
 * Builds a word in the label itself: keys append to its text, and the confirm key compares that
 * text with the first accepted word. No separate buffer exists, so whatever else writes to the
 * label changes the answer. The inputok flag, set by a match, makes all the keys inert from then
 * on.
 */
#include "stages/KanaPanelInput.h"

#include <utility>

#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "sound/SoundManager.h"
#include "stages/ButtonRow.h"

namespace hoshi {

using namespace platform;

// Expands to one registration per key, OnPassBtn0 to OnPassBtn19. Each name is bound to its own
// instance of OnPassBtnN, which passes its number on, so the scene can call a key without an
// argument.
template <int... N>
void KanaPanelInput::DescribeKeys(TypeBuilder<KanaPanelInput>& t, std::integer_sequence<int, N...>) {
    (t.op("OnPassBtn" + std::to_string(N), &KanaPanelInput::OnPassBtnN<N>), ...);
}

void KanaPanelInput::Describe(TypeBuilder<KanaPanelInput>& t) {
    t.field("okevent1", &KanaPanelInput::okevent1);
    t.field("ngevent", &KanaPanelInput::ngevent);
    t.field("text", &KanaPanelInput::text);
    t.field("btnlabels", &KanaPanelInput::btnlabels);
    t.field("btncols", &KanaPanelInput::btncols);
    t.field("textanswer", &KanaPanelInput::textanswer);
    DescribeKeys(t, std::make_integer_sequence<int, kKeys>{});
    t.op("OnOkBtn", &KanaPanelInput::OnOkBtn);
    t.op("OnEraseBtn", &KanaPanelInput::OnEraseBtn);
}

void KanaPanelInput::Awake() {
    // A wrong count is only logged. The loop below stops at the shorter list, and OnPassBtn
    // ignores keys that have no kana.
    if (static_cast<int>(rule_.kana.size()) != kKeys)
        Debug::LogError(TypeName() + " " + Object()->Path() + ": " + std::to_string(rule_.kana.size()) +
                        " kana for twenty keys");
    if (!text) Debug::LogError(TypeName() + " " + Object()->Path() + ": no label for the typed word");
    // Each key shows its own kana, so the scene cannot disagree with what the key types.
    for (std::size_t i = 0; i < btnlabels.size() && i < rule_.kana.size(); ++i) {
        if (!btnlabels[i]) continue;
        if (Label* caption = btnlabels[i]->GetComponentInChildren<Label>()) caption->text = rule_.kana[i];
    }
}

void KanaPanelInput::OnPassBtn(int num) {
    if (inputok || num < 0 || num >= static_cast<int>(rule_.kana.size())) return;
    SoundManager::Instance().playSE("tap");
    if (text) text->text += rule_.kana[num];
}

// The whole text must be equal, so a missing, extra or swapped kana is a miss, and so is
// confirming an empty label against a non-empty word. Without a label every confirm is a miss.
void KanaPanelInput::OnOkBtn() {
    if (inputok) return;
    // An empty list of words accepts nothing (there is no first entry to compare with).
    const bool match = text && !textanswer.empty() && text->text == textanswer[0];
    if (match) {
        // Set before okevent1 runs, so a second confirm from a handler does nothing. The accepted
        // word stays in the label.
        inputok = true;
        ButtonRow::EnableAll(btncols, false);
        if (!rule_.success_cue.empty()) SoundManager::Instance().playSE(rule_.success_cue);
        okevent1.Invoke();
        return;
    }
    // Fired before the label is emptied, so handlers can still read the rejected word.
    ngevent.Invoke();
    if (text) text->text.clear();
}

void KanaPanelInput::OnEraseBtn() {
    // The inputok test keeps an accepted word from being erased.
    if (!inputok && text) text->text.clear();
}

}  // namespace hoshi

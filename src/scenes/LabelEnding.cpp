/*
 * Types an ending line by line into its labels, through three passes and on to a result panel.
 * OnBtn hands a tap to the handler for `edmode`; the handler clears `labelok`, hides the old line,
 * steps its counter and starts either the next line or the routine that leads to the next stage.
 * TypeLine sets `labelok` again, and only then does another tap count. The picture changes come
 * from the variant's tables, looked up by the index of the new line.
 */
#include "scenes/LabelEnding.h"

#include "effects/ImageFade.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UI_Fade.h"
#include "net/MainController.h"
#include "platform/device/UrlOpener.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenAlpha.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Debug;
using platform::Label;
using platform::Routine;
using platform::SceneObject;
using platform::WaitSeconds;

namespace {

// Bytes of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    // Bytes from 0xF8 up fail the first test and land here, where they count as one; 0xE3, which
    // opens the kana, gives 3.
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void LabelEnding::Describe(platform::TypeBuilder<LabelEnding>& t) {
    t.field("edlabels_serif1", &LabelEnding::edlabels_serif1);
    t.field("edlabels", &LabelEnding::edlabels);
    t.field("edlabels_serif2", &LabelEnding::edlabels_serif2);
    t.field("serifloyd", &LabelEnding::serifloyd);
    t.field("serifdoly", &LabelEnding::serifdoly);
    t.field("dolyfaces", &LabelEnding::dolyfaces);
    t.field("loyds", &LabelEnding::loyds);
    t.field("dolys", &LabelEnding::dolys);
    t.field("loydsalpha", &LabelEnding::loydsalpha);
    t.field("dolysalpha", &LabelEnding::dolysalpha);
    t.field("fade", &LabelEnding::fade);
    t.field("tapbtn", &LabelEnding::tapbtn);
    t.field("serifframe", &LabelEnding::serifframe);
    t.field("textframe", &LabelEnding::textframe);
    t.field("serifback", &LabelEnding::serifback);
    t.field("edback", &LabelEnding::edback);
    t.field("backfade", &LabelEnding::backfade);
    t.field("result", &LabelEnding::result);
    t.field("resultobj", &LabelEnding::resultobj);
    t.field("block", &LabelEnding::block);
    t.op("OnBtn", &LabelEnding::OnBtn);
    t.op("OnHome", &LabelEnding::OnHome);
    t.op("OnLineFriends", &LabelEnding::OnLineFriends);
}

void LabelEnding::Awake() {
    // Read here, not in the start routine: a settings read assigned inside the coroutine's
    // first step trips UBSan's reference check under GCC 12.
    line_url = MainController::LINE_URL();
    // The ending still runs without a fade, because each routine tests `fade` before waiting on
    // it.
    if (!fade) {
        Debug::LogWarning("the ending on " + Object()->Path() + " has no fade: it shows without its fades");
        return;
    }
    fade->Init();
    if (ImageFade* image = fade->i_fade) {
        // Opaque black at once, ahead of the fade-in that StartAsync begins half a second later.
        image->SetColor({0, 0, 0, 1});
        image->start_color = {0, 0, 0, 1};
        image->end_color = {0, 0, 0, 0};
    }
}

// An index out of range and a null entry are treated alike, so callers have only null to test for.
template <class T>
T* LabelEnding::Entry(const std::vector<T*>& list, int index, const char* field) const {
    if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)])
        return list[static_cast<std::size_t>(index)];
    Debug::Log(std::string("the ending on ") + Object()->Path() + " has no " + field + "[" + std::to_string(index) +
               "]: skipped");
    return nullptr;
}

// Carries out the steps in their listed order. `index` is ignored for Loyd, Doly and BackFade,
// which are single objects; for BackFade and the two alpha parts `on` is the direction of play.
void LabelEnding::Apply(const std::vector<EndingChange>& changes) {
    using Part = EndingChange::Part;
    for (const EndingChange& change : changes) {
        switch (change.part) {
            case Part::Loyd: SetShown(serifloyd, change.on); break;
            case Part::Doly: SetShown(serifdoly, change.on); break;
            case Part::Face: SetShown(Entry(dolyfaces, change.index, "dolyfaces"), change.on); break;
            case Part::Loyds: SetShown(Entry(loyds, change.index, "loyds"), change.on); break;
            case Part::Dolys: SetShown(Entry(dolys, change.index, "dolys"), change.on); break;
            case Part::LoydsAlpha:
                if (auto* tween = Entry(loydsalpha, change.index, "loydsalpha")) tween->Play(change.on);
                break;
            case Part::DolysAlpha:
                if (auto* tween = Entry(dolysalpha, change.index, "dolysalpha")) tween->Play(change.on);
                break;
            case Part::BackFade:
                if (backfade) backfade->Play(change.on);
                break;
        }
    }
}

void LabelEnding::Apply(const EndingChanges& table, int line) {
    if (auto found = table.find(line); found != table.end()) Apply(found->second);
}

// Moves the text out of the label, so a line can be taken only once: a second call for it returns
// "".
std::string LabelEnding::TakeLine(const std::vector<SceneObject*>& list, int index, const char* field) {
    SceneObject* object = Entry(list, index, field);
    Label* label = object ? object->GetComponent<Label>() : nullptr;
    if (!label) {
        if (object) Debug::Log("the ending's line " + object->Path() + " has no label: it counts as empty");
        return {};
    }
    std::string line = std::move(label->text);
    // A moved-from string has no guaranteed content, and TypeLine appends to this one, so it has
    // to be emptied explicitly.
    label->text.clear();
    return line;
}

// The text is taken before the object is shown, so the full line does not flash up ahead of its
// typing.
std::string LabelEnding::ShowLine(const std::vector<SceneObject*>& list, int index, const char* field) {
    std::string line = TakeLine(list, index, field);
    SetShown(LineObject(list, index), true);
    return line;
}

// The silent counterpart of Entry, for lines that TakeLine has already looked up and logged if
// missing.
SceneObject* LabelEnding::LineObject(const std::vector<SceneObject*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// `line` is passed by value so that the routine owns it across its waits. `list` is only a
// reference and must outlive the routine, as the component's own lists do.
Routine LabelEnding::TypeLine(const std::vector<SceneObject*>& list, int index, std::string line) {
    SceneObject* object = LineObject(list, index);
    Label* label = object ? object->GetComponent<Label>() : nullptr;
    for (std::size_t at = 0; label && at < line.size();) {
        // Steps by whole code points so that a multi-byte character is not shown in halves. The
        // clamp keeps a sequence cut off at the end inside the string: a lead byte calling for 3
        // with 2 left takes 2.
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(line[at])), line.size() - at);
        label->text += line.substr(at, length);
        at += length;
        co_await WaitSeconds{kTypeWait};
    }
    // Reached at once for an empty line or a missing label, so the ending does not get stuck
    // there; a line of ten characters gets here after about 0.2 s.
    labelok = true;
}

Routine LabelEnding::StartAsync() {
    co_await WaitSeconds{0.5f};
    if (fade) co_await fade->FadeIn(3.0f);
    SoundManager::Instance().playBGM(variant_.music);
    co_await WaitSeconds{1};
    SetShown(serifframe, true);
    std::string line = ShowLine(edlabels_serif1, edcnt, "edlabels_serif1");
    SetShown(serifloyd, true);
    // The button is up before the typing starts, but `labelok` is still false, so early taps only
    // click.
    SetShown(tapbtn, true);
    co_await TypeLine(edlabels_serif1, edcnt, std::move(line));
}

void LabelEnding::OnBtn() {
    SoundManager::Instance().playSE("select");
    // `labelok` also stays false through the pauses and the changes between passes, so a tap there
    // cannot skip a line or start a routine twice.
    if (!labelok) return;
    switch (edmode) {
        case 0: FirstDialogueTap(); break;
        case 1: NarrationTap(); break;
        case 2: SecondDialogueTap(); break;
        default: break;
    }
}

void LabelEnding::FirstDialogueTap() {
    labelok = false;
    SetShown(LineObject(edlabels_serif1, edcnt), false);
    ++edcnt;
    // With three labels the taps take `edcnt` to 1, 2 and 3, and the third ends the pass.
    if (edcnt >= static_cast<int>(edlabels_serif1.size())) {
        SetShown(serifloyd, false);
        SetShown(serifdoly, false);
        Apply(variant_.first_end);
        // Switched before the change routine starts, so the next tap that counts goes to the
        // narration.
        edmode = 1;
        SetShown(tapbtn, false);
        SetShown(serifframe, false);
        StartRoutine(NarrationChange());
        return;
    }
    std::string line = ShowLine(edlabels_serif1, edcnt, "edlabels_serif1");
    Apply(variant_.first, edcnt);
    StartRoutine(TypeLine(edlabels_serif1, edcnt, std::move(line)));
}

void LabelEnding::NarrationTap() {
    labelok = false;
    SetShown(LineObject(edlabels, edcnt_2), false);
    ++edcnt_2;
    if (edcnt_2 >= static_cast<int>(edlabels.size())) {
        edmode = 2;
        SetShown(tapbtn, false);
        SetShown(textframe, false);
        StartRoutine(SecondDialogueChange());
        return;
    }
    const bool pause = variant_.narration.contains(edcnt_2);
    // The text is taken but its object stays hidden; NarrationPause shows it and applies the
    // changes after the wait.
    if (pause && variant_.narration_waits_hidden) {
        SetShown(tapbtn, false);
        StartRoutine(NarrationPause(TakeLine(edlabels, edcnt_2, "edlabels")));
        return;
    }
    std::string line = ShowLine(edlabels, edcnt_2, "edlabels");
    if (!pause) {
        StartRoutine(TypeLine(edlabels, edcnt_2, std::move(line)));
        return;
    }
    // In this variant the emptied line is already up and the pictures change now; only the typing
    // waits.
    Apply(variant_.narration, edcnt_2);
    SetShown(tapbtn, false);
    StartRoutine(NarrationPause(std::move(line)));
}

// The narration holds a line back for a moment while its pictures change.
Routine LabelEnding::NarrationPause(std::string line) {
    co_await WaitSeconds{kNarrationPause};
    // `edcnt_2` still names the line that was taken, since no tap can advance it while `labelok`
    // is false.
    if (variant_.narration_waits_hidden) {
        SetShown(LineObject(edlabels, edcnt_2), true);
        Apply(variant_.narration, edcnt_2);
    }
    SetShown(tapbtn, true);
    co_await TypeLine(edlabels, edcnt_2, std::move(line));
}

void LabelEnding::SecondDialogueTap() {
    labelok = false;
    SetShown(LineObject(edlabels_serif2, edcnt_3), false);
    ++edcnt_3;
    if (edcnt_3 >= static_cast<int>(edlabels_serif2.size())) {
        SetShown(serifloyd, false);
        SetShown(serifdoly, false);
        // OnBtn has no handler for 3, so the dialogue cannot advance any further.
        edmode = 3;
        SetShown(tapbtn, false);
        SetShown(serifframe, false);
        StartRoutine(ResultRoutine());
        return;
    }
    std::string line = ShowLine(edlabels_serif2, edcnt_3, "edlabels_serif2");
    Apply(variant_.second, edcnt_3);
    StartRoutine(TypeLine(edlabels_serif2, edcnt_3, std::move(line)));
}

Routine LabelEnding::NarrationChange() {
    // Waits for the fade-out to finish, so that the backgrounds are swapped behind it.
    if (fade) co_await fade->FadeOut(1.5f);
    SetShown(serifback, false);
    SetShown(edback, true);
    co_await WaitSeconds{1};
    if (fade) co_await fade->FadeIn(1.5f);
    co_await WaitSeconds{1};
    SetShown(textframe, true);
    std::string line = ShowLine(edlabels, edcnt_2, "edlabels");
    // `edcnt_2` is still 0 here, so this is the first entry of `dolys`.
    if (variant_.narration_shows_dolys) SetShown(Entry(dolys, edcnt_2, "dolys"), true);
    SetShown(tapbtn, true);
    co_await TypeLine(edlabels, edcnt_2, std::move(line));
}

Routine LabelEnding::SecondDialogueChange() {
    if (fade) co_await fade->FadeOut(1.5f);
    SetShown(serifback, true);
    SetShown(edback, false);
    co_await WaitSeconds{1};
    if (fade) co_await fade->FadeIn(1.5f);
    co_await WaitSeconds{1};
    SetShown(serifframe, true);
    std::string line = ShowLine(edlabels_serif2, edcnt_3, "edlabels_serif2");
    SetShown(serifloyd, true);
    SetShown(tapbtn, true);
    co_await TypeLine(edlabels_serif2, edcnt_3, std::move(line));
}

Routine LabelEnding::ResultRoutine() {
    // Counted from the last tap, the panel comes at 2.5 s and its content at 5 s; the block goes
    // at 7 s, so the panel takes no taps while it builds up.
    co_await WaitSeconds{2.5f};
    SetShown(result, true);
    SetShown(block, true);
    co_await WaitSeconds{2.5f};
    SetShown(resultobj, true);
    co_await WaitSeconds{2};
    SetShown(block, false);
}

void LabelEnding::OnHome() {
    SoundManager::Instance().playSE("select");
    // Stays up until the title loads, so that a second tap does not start HomeRoutine again.
    SetShown(block, true);
    StartRoutine(HomeRoutine());
}

Routine LabelEnding::HomeRoutine() {
    SoundManager::Instance().stopFadeBGM(1.5);
    co_await platform::NextFrame{};
    // Awaited, so the title loads after the fade-out has ended; without a fade it loads right
    // after the one-frame wait.
    if (fade) co_await fade->FadeOut(1.0f);
    platform::Engine::Current().Scenes().LoadScene("Title");
}

void LabelEnding::OnLineFriends() {
    SoundManager::Instance().playSE("ui_arrow_back");
    platform::UrlOpener::Open(line_url);
}

}  // namespace hoshi

#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class TweenAlpha;
}

namespace hoshi {

class UI_Fade;

// One step of a label ending's pictures: show or hide a portrait, an expression overlay or a
// narration picture, or play a fade forward or in reverse.
struct EndingChange {
    enum class Part { Loyd, Doly, Face, Loyds, Dolys, LoydsAlpha, DolysAlpha, BackFade };
    Part part;
    int index = 0;  // the entry of Face, Loyds, Dolys, LoydsAlpha, DolysAlpha
    bool on = true;  // shown, or played forward
};

using EndingChanges = std::map<int, std::vector<EndingChange>>;

// What tells the two label endings apart.
struct LabelEndingVariant {
    std::string music;
    EndingChanges first;                 // by the first dialogue's new line
    std::vector<EndingChange> first_end;  // when the first dialogue ends
    // By the narration's new line; each of these lines waits 2 s before it types.
    EndingChanges narration;
    // During that wait the line stays hidden and the pictures change after it (else the
    // line shows empty and the pictures change at once).
    bool narration_waits_hidden = false;
    bool narration_shows_dolys = false;  // the narration opens with dolys[0]
    EndingChanges second;                // by the second dialogue's new line
};

// An ending told in the scene's own labels: each label's authored text is a line, typed out
// one code point every 0.02 s, in three passes (a first dialogue, a narration over pictures, a
// second dialogue), then a result panel whose home button returns to the title. A tap while a
// line types only clicks. A pass ends on the tap after its last line; a line the lists do not
// have counts as empty, so a pass with too few labels ends instead of reading past them.
class LabelEnding : public platform::Component {
public:
    std::vector<platform::SceneObject*> edlabels_serif1;
    std::vector<platform::SceneObject*> edlabels;
    std::vector<platform::SceneObject*> edlabels_serif2;
    platform::SceneObject* serifloyd = nullptr;
    platform::SceneObject* serifdoly = nullptr;
    std::vector<platform::SceneObject*> dolyfaces;
    std::vector<platform::SceneObject*> loyds;
    std::vector<platform::SceneObject*> dolys;
    std::vector<platform::TweenAlpha*> loydsalpha;
    std::vector<platform::TweenAlpha*> dolysalpha;
    UI_Fade* fade = nullptr;
    platform::SceneObject* tapbtn = nullptr;
    platform::SceneObject* serifframe = nullptr;
    platform::SceneObject* textframe = nullptr;
    platform::SceneObject* serifback = nullptr;
    platform::SceneObject* edback = nullptr;
    platform::TweenAlpha* backfade = nullptr;
    platform::SceneObject* result = nullptr;
    platform::SceneObject* resultobj = nullptr;
    platform::SceneObject* block = nullptr;
    std::string line_url;  // the friend page, from the settings

    bool labelok = false;  // the current line is typed out
    int edcnt = 0;         // line of the first dialogue
    int edcnt_2 = 0;       // line of the narration
    int edcnt_3 = 0;       // line of the second dialogue
    int edmode = 0;        // 0 first dialogue, 1 narration, 2 second dialogue, 3 result

    static constexpr float kTypeWait = 0.02f;
    static constexpr float kNarrationPause = 2.0f;

    static void Describe(platform::TypeBuilder<LabelEnding>& t);

    void Awake() override;
    platform::Routine StartAsync() override;

    void OnBtn();
    void OnHome();
    void OnLineFriends();

protected:
    explicit LabelEnding(const LabelEndingVariant& variant) : variant_(variant) {}

private:
    // Entry `index` of a list; null, with a log line naming the field, when it is missing.
    template <class T>
    T* Entry(const std::vector<T*>& list, int index, const char* field) const;
    void Apply(const std::vector<EndingChange>& changes);
    void Apply(const EndingChanges& table, int line);
    // Empties line `index` of `list` and shows it; its authored text, "" for a missing line.
    std::string ShowLine(const std::vector<platform::SceneObject*>& list, int index, const char* field);
    std::string TakeLine(const std::vector<platform::SceneObject*>& list, int index, const char* field);
    // The line's object; null for a line the list does not have.
    static platform::SceneObject* LineObject(const std::vector<platform::SceneObject*>& list, int index);
    platform::Routine TypeLine(const std::vector<platform::SceneObject*>& list, int index, std::string line);

    void FirstDialogueTap();
    void NarrationTap();
    void SecondDialogueTap();
    platform::Routine NarrationChange();
    platform::Routine NarrationPause(std::string line);
    platform::Routine SecondDialogueChange();
    platform::Routine ResultRoutine();
    platform::Routine HomeRoutine();

    const LabelEndingVariant& variant_;
};

}  // namespace hoshi

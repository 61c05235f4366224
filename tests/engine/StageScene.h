#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/panels/BtnManager.h"
#include "engine/frame/GameEngine.h"
#include "engine/items/ItemManager.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_BackLog.h"
#include "engine/dialogue/UI_Character.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "StageFixture.h"

namespace hoshi::test {

// The smallest stage that runs items and dialogue: a controller with its managers, a toolbar
// with the text frame and the action buttons, the portraits of 美春 and 葵 (left, and the
// right and centre sprites), the back log, three item slots
// ("Slot0" … "Slot2"; item_a and item_b have descriptions, item_c none) and the zoom views
// item_a, item_b, item_c and Up_Text. Dialogue events are files under text/, one per event,
// included into stage_text. The scene is "Stage03", so the stage number is 3.
class StageScene : public StageFixture {
protected:
    GameEngine* game = nullptr;
    UI_Text* text = nullptr;
    UI_Toolbar* tool = nullptr;
    ItemManager* items = nullptr;
    UpscreenManager* ups = nullptr;
    platform::Label* label = nullptr;
    platform::SilentAudioBackend* sound = nullptr;
    std::unique_ptr<platform::Audio> audio;

    StageScene();

    struct EventFile {
        std::string name;
        std::string lines;  // the JSON list of its lines
        bool text_log = true;
    };
    // Writes one file per event and loads the stage with them.
    void LoadStage(const std::vector<EventFile>& events);

    bool Shown(const std::string& path) { return Path(path)->ActiveSelf(); }
    bool TapShown() { return tool->action.btn_tap->ActiveSelf(); }
    bool CloseShown() { return tool->action.btn_close->ActiveSelf(); }
    bool BackShown() { return tool->action.btn_back->ActiveSelf(); }
    bool TextFrameShown() { return tool->bottom.text_frame->ActiveSelf(); }
    bool UpBlockerShown() { return ups->blocker->ActiveSelf(); }
    // Runs frames until the current line is fully shown (at most two seconds).
    void FinishLine();
    // A tap on the tap button, through the button manager, and the frame after it.
    void Tap();
};

}  // namespace hoshi::test

// GameEngine's item operations: giving, using and tapping items, and looking at one.
#include "sound/SoundManager.h"
#include "engine/frame/GameEngine.h"
#include "engine/items/ItemManager.h"
#include "engine/frame/Shown.h"
#include "engine/panels/UIManager.h"
#include "engine/dialogue/UI_Character.h"
#include "engine/dialogue/UI_Text.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"
#include "platform/log/Debug.h"

namespace hoshi {

// A missing item manager is logged as an error and ends the call before the sound, so the player
// never hears "get" for an item that was not given.
void GameEngine::ItemGet(const std::string& item_name, bool use, bool issound) {
    if (!item) {
        platform::Debug::LogError("ItemGet " + item_name + ": GameEngine on " + Object()->Path() + " has no item wired");
        return;
    }
    item->ItemEnable(item_name, use);
    if (issound) SoundManager::Instance().playSE("get");
}

void GameEngine::ItemUse(const std::string& item_name) {
    if (item) item->ItemDisable(item_name);
}

// A slot outside box_state is ignored; the negative test comes first because the cast would turn
// -1 into a huge index.
void GameEngine::ItemSelect(int slot) {
    if (!item || slot < 0 || static_cast<std::size_t>(slot) >= item->box_state.size()) return;
    item->ChangeItemState(slot, "");
    // ChangeItemState has just updated item_state, and only a state containing "_up" asks for the
    // zoom view. Other taps end here, as do all taps when egg_limiter is set.
    if (item->item_state.find("_up") == std::string::npos || egg_limiter) return;
    const std::string view = item->SlotItem(slot);
    // An open item view is closed completely first, so item views do not stack on each other.
    if (up_screen && (up_screen->now_up().find("item") != std::string::npos ||
                      up_screen->now_up().find("Item") != std::string::npos))
        UpscreenClose(true);
    // No sound: the slot button has played "select".
    UpscreenShow(view, "upscreen", false);

    const ItemData* data = item->item_setting.Find(item->box_state[slot]);
    const std::string description = data ? data->text : std::string();
    // A description is nobody's line: no name plate, no portrait.
    if (ui && ui->chara) ui->chara->CharacterHide("all");
    // The text is filled in after UpscreenShow, which may close the previous description. It is
    // written straight to the label, without a dialogue event.
    if (UI_Text* text = ui ? ui->text : nullptr) {
        text->KeepClearOfPortraits(false, false);
        SetShown(text->name_box, false);
        if (text->name_labels) text->name_labels->text.clear();
        if (text->text_labels) {
            text->text_labels->color = platform::Color{1, 1, 1, 1};
            text->text_labels->text = description;
            text->text_labels->full_text.clear();
        }
    }
    if (UI_Toolbar* tool = Tool("the item description's text frame")) {
        // An item without data or text keeps the frame hidden.
        SetShown(tool->bottom.text_frame, !description.empty());
        if (!description.empty()) tool->ChangeBtnAction("back");
    }
}

void GameEngine::ItemLookEnd() {
    if (item) item->LookEnded(up_screen ? up_screen->now_up() : std::string());
}

}  // namespace hoshi

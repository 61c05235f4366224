/*
 * Tries out the GameEngine base with a small scene: a start routine shows the first screen and
 * fades in, location moves step through the screens, and two operations let content show a line of
 * text or give an item.
 */
#include "app/demo/FrameTryout.h"

#include "engine/frame/ScreenManager.h"
#include "engine/panels/UIManager.h"
#include "engine/panels/UI_Toolbar.h"
#include "engine/frame/UpscreenManager.h"

namespace hoshi {

using namespace platform;

void FrameTryout::Describe(TypeBuilder<FrameTryout>& t) {
    t.base<GameEngine>();
    t.op("Say", &FrameTryout::Say);
    t.op("Give", &FrameTryout::Give);
}

Routine FrameTryout::StartAsync() {
    ScreenActive(false);
    // Placed before the wait and the fade, so the first screen is set up by the time the picture
    // fades in.
    ShowScreen(0);
    co_await WaitSeconds{1};
    co_await MainFadeIn(1);
    EventMode(false);
    if (ui && ui->tool) ui->tool->ChangeBtnMode("move");
}

void FrameTryout::ShowScreen(int index) {
    if (!screen || screen->screen_set.empty()) return;
    // Index 1 asks for "Screen_01". `now_screen` is read after the move, so the label and move
    // buttons follow the manager's own position.
    screen->ScreenMove("Screen_0" + std::to_string(index));
    if (!ui || !ui->tool) return;
    const int now = screen->now_screen;
    if (now < static_cast<int>(screen->screen_name.size())) ui->tool->ChangeLocationLabel(screen->screen_name[now]);
    ui->tool->ChangeBtnMove(now, StageNum());
}

void FrameTryout::LocationMove(const std::string& location_name) {
    // Also keeps the modulo below from dividing by zero. With three screens, "center" goes 0, 1, 2
    // and back to 0.
    if (!screen || screen->screen_set.empty()) return;
    if (location_name == "center")
        ShowScreen((screen->now_screen + 1) % static_cast<int>(screen->screen_set.size()));
    else if (location_name == "left")
        UpscreenShow("UP_scr02_okujyo", "upscreen", true);
}

void FrameTryout::BackBtnAction() {
    // Closes the text view that Say opens; with another view up, nothing happens here.
    if (up_screen && up_screen->now_up() == "Up_Text") UpscreenClose(false);
}

// Over the blank dialogue view, as a stage's remarks from a tap are.
void FrameTryout::Say(int line) {
    UpscreenShow("Up_Text", "upscreen", false);
    TextShow("試しの会話", line, true);
}

void FrameTryout::Give(const std::string& item_name) { ItemGet(item_name, false, true); }

}  // namespace hoshi

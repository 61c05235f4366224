/*
 * Builds a small stage scene from JSON text, with the interface, item box and zoom views wired to
 * one GameEngine, for tests that play through event texts. LoadStage writes the events as files,
 * fills two marks in the scene text, loads it and then looks up the components the tests use.
 * Those pointers are set only by LoadStage, so it must run before FinishLine or Tap.
 */
#include "StageScene.h"

#include "platform/audio/CueTable.h"

namespace hoshi::test {

namespace {

// Slot(0) gives an object "Slot0" with a collider of 80 by 80 and the children Item and
// ItemSelect. The name must match the "@UI/Items/Slot0" paths in the item_box list below.
std::string Slot(int i) {
    const std::string name = "Slot" + std::to_string(i);
    return R"({"name": ")" + name + R"(", "size": [80, 80], "components": [{"type": "BoxCollider2D"}],
      "children": [{"name": "Item", "components": [{"type": "UISprite"}]}, {"name": "ItemSelect"}]})";
}

// This is not valid JSON as it stands: EVENTS and SLOTS are marks that LoadStage replaces before
// the text is loaded. References such as "@UI/Toolbar/Top" follow the names of the nested objects,
// so renaming or moving an object means changing every path through it.
constexpr const char* kObjects = R"(
  {"name": "Game", "components": [
    {"type": "GameEngine", "ui": "@UI#UIManager", "btn": "@Game#BtnManager", "screen": "@Screens#ScreenManager",
     "up_screen": "@Ups#UpscreenManager", "item": "@UI/Items#ItemManager", "clear": "@Game#ClearManager",
     "stage_text": [EVENTS]},
    {"type": "BtnManager", "game": "@Game#GameEngine"},
    {"type": "ClearManager"}]},
  {"name": "Screens", "components": [
    {"type": "ScreenManager", "screen_set": ["@Screens/Screen_00"], "screen_name": ["教室"], "blocker": "@Screens/Blocker"}],
   "children": [{"name": "Screen_00"}, {"name": "Blocker", "active": false}]},
  {"name": "Ups", "pos": [0, 0, 0], "components": [
    {"type": "UpscreenManager", "blocker": "@Ups/Blocker", "limiter": "@Ups/Limiter", "upframe": "@UpFrame"}],
   "children": [{"name": "item_a", "pos": [2000, 0]}, {"name": "item_b", "pos": [3000, 0]}, {"name": "item_c", "pos": [4000, 0]},
                {"name": "Up_Text", "pos": [5000, 0]}, {"name": "Blocker", "active": false}, {"name": "Limiter", "active": false}]},
  {"name": "UpFrame", "active": false},
  {"name": "UI", "layer": "UI", "components": [
    {"type": "UIManager", "tool": "@UI/Toolbar#UI_Toolbar", "text": "@UI#UI_Text", "chara": "@UI/Chara#UI_Character",
     "log": "@UI/BackLog#UI_BackLog"},
    {"type": "UI_Text", "text_labels": "@UI/Toolbar/Bottom/TextFrame/Text#Label",
     "name_box": "@UI/Toolbar/Bottom/TextFrame/NameBox", "name_labels": "@UI/Toolbar/Bottom/TextFrame/NameBox/Name#Label"}],
   "children": [
    {"name": "Toolbar", "components": [{"type": "UI_Toolbar", "obj": "@UI/Toolbar",
       "top": {"obj": "@UI/Toolbar/Top"},
       "bottom": {"obj": "@UI/Toolbar/Bottom", "text_frame": "@UI/Toolbar/Bottom/TextFrame"},
       "move": {"obj": "@UI/Toolbar/Move"},
       "action": {"obj": "@UI/Toolbar/Action", "btn_tap": "@UI/Toolbar/Action/Tap",
                  "btn_back": "@UI/Toolbar/Action/Back", "btn_close": "@UI/Toolbar/Action/Close"}}],
     "children": [
      {"name": "Top"},
      {"name": "Bottom", "children": [{"name": "TextFrame", "children": [
        {"name": "Text", "size": [400, 100], "components": [{"type": "Label",
           "left_anchor": {"target": "Parent", "offset": 20}, "right_anchor": {"target": "Parent", "offset": -20}}]},
        {"name": "NameBox", "pos": [-190, 145], "children": [{"name": "Name", "components": [{"type": "Label"}]}]}]}]},
      {"name": "Move"},
      {"name": "Action", "children": [{"name": "Tap", "active": false}, {"name": "Back", "active": false},
                                       {"name": "Close", "active": false}]}]},
    {"name": "Chara", "components": [{"type": "UI_Character", "chara_left": ["@UI/Chara/Miharu", "@UI/Chara/Aoi"],
       "chara_right": "@UI/Chara/Right#Sprite2D", "chara_center": "@UI/Chara/Center#Sprite2D",
       "setting": [{"name": "美春", "sprite": "@UI/Chara/Miharu", "tag": "美春", "face": []},
                   {"name": "葵", "sprite": "@UI/Chara/Aoi", "tag": "葵", "face": []}]}],
     "children": [{"name": "Miharu", "active": false, "components": [{"type": "Sprite2D", "sprite": "chara_美春"}]},
                  {"name": "Aoi", "active": false, "components": [{"type": "Sprite2D", "sprite": "chara_葵"}]},
                  {"name": "Right", "components": [{"type": "Sprite2D", "enabled": false}]},
                  {"name": "Center", "components": [{"type": "Sprite2D", "enabled": false}]}]},
    {"name": "BackLog", "components": [{"type": "UI_BackLog", "obj": "@UI/BackLog/Panel", "label_log": "@UI/BackLog/Panel/Log#Label"}],
     "children": [{"name": "Panel", "active": false, "children": [{"name": "Log", "size": [600, 0], "components": [{"type": "Label"}]}]}]},
    {"name": "Items", "components": [{"type": "ItemManager",
       "item_box": ["@UI/Items/Slot0", "@UI/Items/Slot1", "@UI/Items/Slot2"],
       "item_setting": {"data": [{"sprite_name": "item_a", "text": "古い鍵"}, {"sprite_name": "item_b", "text": "電池"}]}}],
     "children": [SLOTS]}]})";

// Replaces the first match only. The mark must be present: without it find gives npos and replace
// throws std::out_of_range.
void ReplaceOnce(std::string& text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
}

}  // namespace

StageScene::StageScene() {
    auto backend = std::make_unique<platform::SilentAudioBackend>();
    // Taken before the move, since Audio owns the backend afterwards; the pointer holds for as
    // long as audio does.
    sound = backend.get();
    audio = std::make_unique<platform::Audio>(platform::CueTable::Load(RepoContent() + "/sound/cues.json"),
                                              std::move(backend));
}

// Each event becomes a file of its own, which the scene takes in through an include. An empty list
// leaves stage_text as an empty array.
void StageScene::LoadStage(const std::vector<EventFile>& events) {
    std::string includes;
    for (const auto& e : events) {
        // The lines go in as raw JSON, so they must be a complete value. An event "a" with
        // text_log set and lines "[]" is written as {"event_name": "a", "text_log": true,
        // "parameters": []}.
        content.Write("text/" + e.name + ".json", R"({"event_name": ")" + e.name + R"(", "text_log": )" +
                                                      (e.text_log ? "true" : "false") + R"(, "parameters": )" +
                                                      e.lines + "}");
        // Only entries after the first get a comma before them: events "a" and "b" give
        // {"$include": "text/a.json"}, {"$include": "text/b.json"}.
        includes += (includes.empty() ? "" : ", ") + (R"({"$include": "text/)" + e.name + R"(.json"})");
    }
    std::string scene = std::string(R"({"objects": [)") + kObjects + "]}";
    // The includes go in before the slots and stand earlier in the text, so an event name must not
    // contain "SLOTS", or the slots would land inside it.
    ReplaceOnce(scene, "EVENTS", includes);
    // Three slots, to match the three entries of item_box, while item_setting knows only two
    // items.
    ReplaceOnce(scene, "SLOTS", Slot(0) + ", " + Slot(1) + ", " + Slot(2));
    // The scene has the same name on every call, and the loader keeps files it has read, so a test
    // should load only one stage.
    Load("Stage03", scene);
    // The lookups come after the load because the objects exist only from then on. They belong to
    // the scene, so the pointers are good only while it stays loaded.
    game = Find<GameEngine>("Game");
    text = Find<UI_Text>("UI");
    tool = Find<UI_Toolbar>("UI/Toolbar");
    items = Find<ItemManager>("UI/Items");
    ups = Find<UpscreenManager>("Ups");
    // Read through the UI_Text component, so it is the label that the scene's text_labels path
    // names.
    label = text->text_labels;
    // The toolbar as the start-up leaves it: both bars shown.
    tool->top.obj->SetActive(true);
    tool->bottom.obj->SetActive(true);
}

// Steps until the line is complete, for at most 120 frames. It takes no step if the line is
// already complete, and it also returns when the limit runs out, so a test that depends on the end
// should check text_completed.
void StageScene::FinishLine() {
    for (int i = 0; i < 120 && !text->text_completed; ++i) Frames(1);
}

void StageScene::Tap() {
    // Calls the button manager directly, without pointer input or a hit test, so colliders and
    // blockers play no part. The frame after it lets routines react to the tap before the test
    // looks.
    game->btn->BtnTap();
    Frames(1);
}

}  // namespace hoshi::test

/*
 * Turns script commands for gestures and typing into input, then steps the engine so the game
 * reacts to it. Each command checks its words first and fails before sending anything. Strokes
 * feed the pointer and step a frame at a time, while pinches and shakes queue their whole sequence
 * and then run enough frames to play it. Text commands edit the focused field directly. A command
 * that succeeds ends by waiting for the game to settle.
 */
#include "app/GesturePlayCommands.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/PlayDriver.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"

namespace hoshi {
namespace {

using namespace platform;
using Args = PlayDriver::Args;

// Seconds, given to driver.Wait on success only; a refused command returns without running the
// game.
constexpr double kSettle = 0.2;

// The whole word must be a number: "12" and "-3.5" pass, while "12px", "+5" and an empty word give
// nullopt.
std::optional<float> Number(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A positive whole count, `fallback` when the word is absent.
std::optional<int> Count(const Args& args, std::size_t at, int fallback) {
    if (args.size() <= at) return fallback;
    const std::optional<float> n = Number(args[at]);
    // "3" and "3.0" both give 3; "0", "-2" and "2.5" are refused rather than rounded.
    if (!n || *n < 1 || *n != static_cast<float>(static_cast<int>(*n))) return std::nullopt;
    return static_cast<int>(*n);
}

void Frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.StepFixed();
}

// Press on PATH's touch area, move by (dx, dy) in `frames` even steps, one a frame, release.
PlayResult Stroke(PlayDriver& driver, Engine& engine, Input& input, const Args& args, int default_frames,
                  const char* usage) {
    if (args.size() < 3 || args.size() > 4) return PlayResult::Fail(std::string("takes ") + usage);
    const std::optional<float> dx = Number(args[1]);
    const std::optional<float> dy = Number(args[2]);
    const std::optional<int> frames = Count(args, 3, default_frames);
    // Everything is checked before the press, so a failed command never leaves the pointer held
    // down.
    if (!dx || !dy || !frames) return PlayResult::Fail(std::string("takes ") + usage);
    SceneObject* object = driver.FindObject(args[0]);
    if (!object) return PlayResult::Fail("no object " + args[0]);
    if (!object->ActiveInHierarchy()) return PlayResult::Fail(args[0] + " is not shown");
    const std::optional<Vec2> start = PlayDriver::TapPoint(*object);
    if (!start) return PlayResult::Fail(args[0] + " has no enabled touch area");
    input.Move(*start);
    input.Press(*start);
    // The press gets a frame of its own, so the game sees it before the first move.
    Frames(engine, 1);
    for (int i = 1; i <= *frames; ++i) {
        // Each position is worked out from the start, so rounding does not build up. With DX 120
        // over 6 frames the offsets are 20, 40 and so on to 120, where the release also lands.
        const float f = static_cast<float>(i) / static_cast<float>(*frames);
        input.Move(*start + Vec2{*dx * f, *dy * f});
        Frames(engine, 1);
    }
    input.Release(*start + Vec2{*dx, *dy});
    Frames(engine, 1);
    driver.Wait(kSettle);
    return PlayResult::Ok();
}

PlayResult Pinch(PlayDriver& driver, Engine& engine, Input& input, const Args& args) {
    constexpr const char* kUsage = "pinch takes CHANGE [FRAMES]";
    if (args.empty() || args.size() > 2) return PlayResult::Fail(kUsage);
    const std::optional<float> change = Number(args[0]);
    const std::optional<int> frames = Count(args, 1, 10);
    if (!change || !frames) return PlayResult::Fail(kUsage);
    constexpr float kStartGap = 200;
    // The fingers sit evenly either side of the centre, so a gap of 200 puts them at -100 and 100.
    auto place = [&input](float gap) { input.QueueFingers({-gap / 2, 0}, {gap / 2, 0}); };
    place(kStartGap);
    // CHANGE 100 over 10 frames queues gaps of 210, 220 and so on to 300; CHANGE -200 ends with
    // both fingers on one point.
    for (int i = 1; i <= *frames; ++i) place(kStartGap + *change * static_cast<float>(i) / static_cast<float>(*frames));
    input.QueueLiftFingers();
    // One frame for each queued entry: the first placing, the moves and the lift, which makes 12
    // for the default 10.
    Frames(engine, *frames + 2);
    driver.Wait(kSettle);
    return PlayResult::Ok();
}

PlayResult ShakeDevice(PlayDriver& driver, Engine& engine, Input& input, const Args& args) {
    constexpr const char* kUsage = "shake takes [COUNT|right|left]";
    if (args.size() > 1) return PlayResult::Fail(kUsage);
    int frames = 0;
    // The direction words are tested first because Count would refuse them as not being numbers.
    if (!args.empty() && (args[0] == "right" || args[0] == "left")) {
        input.QueueTilt(args[0] == "right" ? 2.0f : -2.0f);
        frames = 1;
    } else {
        const std::optional<int> count = Count(args, 0, 1);
        if (!count) return PlayResult::Fail(kUsage);
        for (int i = 0; i < *count; ++i) input.QueueShake();
        // Each shake is a swing one way and back, so it is given two frames. With the extra one
        // below, a COUNT of 3 runs 7 frames and a single swing runs 2.
        frames = 2 * *count;
    }
    Frames(engine, frames + 1);
    driver.Wait(kSettle);
    return PlayResult::Ok();
}

// Runs `edit` on the focused field, as the window's keys and input method do.
template <class Edit>
PlayResult OnFocusedField(PlayDriver& driver, Edit&& edit) {
    // The focus is looked up when the command runs, so a script has to tap the field in an earlier
    // command.
    InputField* field = InputField::Focus();
    if (!field) return PlayResult::Fail("no text field has the focus (tap one first)");
    edit(*field);
    driver.Wait(kSettle);
    return PlayResult::Ok();
}

}  // namespace

// The commands keep references to the engine and the input, so both must outlive any use of the
// driver's commands.
void AddGesturePlayCommands(PlayDriver& driver, Engine& engine, Input& input) {
    driver.AddCommand("swipe", [&driver, &engine, &input](const Args& args) {
        return Stroke(driver, engine, input, args, 6, "swipe PATH DX DY [FRAMES]");
    });
    // Differs from swipe only in its default frames: 120 px is 4 px a frame here and 20 px in a
    // swipe, so FRAMES 6 makes the two identical.
    driver.AddCommand("drag", [&driver, &engine, &input](const Args& args) {
        return Stroke(driver, engine, input, args, 30, "drag PATH DX DY [FRAMES]");
    });
    driver.AddCommand("pinch", [&driver, &engine, &input](const Args& args) { return Pinch(driver, engine, input, args); });
    driver.AddCommand("shake", [&driver, &engine, &input](const Args& args) {
        return ShakeDevice(driver, engine, input, args);
    });
    driver.AddCommand("type", [&driver](const Args& args) {
        if (args.size() != 1) return PlayResult::Fail("type takes TEXT (in double quotes when it has blanks)");
        return OnFocusedField(driver, [&](InputField& field) { field.Type(args[0]); });
    });
    driver.AddCommand("compose", [&driver](const Args& args) {
        if (args.size() > 1) return PlayResult::Fail("compose takes [TEXT]");
        return OnFocusedField(driver, [&](InputField& field) { field.Compose(args.empty() ? "" : args[0]); });
    });
    driver.AddCommand("backspace", [&driver](const Args& args) {
        const std::optional<int> count = Count(args, 0, 1);
        if (args.size() > 1 || !count) return PlayResult::Fail("backspace takes [COUNT]");
        return OnFocusedField(driver, [&](InputField& field) {
            for (int i = 0; i < *count; ++i) field.Backspace();
        });
    });
}

}  // namespace hoshi

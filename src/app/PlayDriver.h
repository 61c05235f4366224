#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/PlayLog.h"
#include "app/PlayScript.h"
#include "platform/core/Math.h"

namespace hoshi::platform {
class Engine;
class Input;
class SceneObject;
}  // namespace hoshi::platform

namespace hoshi {

// The outcome of one play step; `message` says why a step failed.
struct PlayResult {
    bool ok = true;
    std::string message;

    static PlayResult Ok() { return {}; }
    static PlayResult Fail(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// Plays the game the way a player would, for play scripts and playthrough tests: taps go in
// as pointer events through `input` (which must be one of the engine's systems), so they
// meet the real hit tests — a cover in front takes the tap, a hidden object or a disabled
// touch area cannot be tapped. Frames run on the engine's fixed step.
//
// The commands are those of the play-script table, plus `settle SECONDS` (how long each tap
// lets the game run afterwards, 0.2 s to start with). `tap PATH` fails, without tapping, when
// something in front would get the tap, and names it. `tap-op-while OP [MAX]` taps OP while it
// stays tappable, zero times or more, and fails when it is still tappable after MAX taps (MAX
// 100 by default): a runaway. `tap-op-while+ OP [MAX]` is the same but fails, as `tap-op`
// does, when OP is not tappable at the first try. `ads`, `screenshot`, `expect-pref` and `tap-item` belong to other subsystems and
// run through handlers they install with AddCommand; a script naming one whose handler is
// missing, or an unknown command, fails before anything runs.
//
// Log checks: `expect-log` looks at every line since the driver was made; `wait-log` waits
// for a line after the one its previous success matched, so repeated lines are waited for
// one by one. Time-outs of `wait-scene` and `wait-log` default to 10 s of scene time.
class PlayDriver {
public:
    using Args = std::vector<std::string>;
    // Runs one command; args are the words after the command's name.
    using Command = std::function<PlayResult(const Args& args)>;

    static constexpr double kDefaultTimeout = 10;
    static constexpr int kDefaultTapLimit = 100;

    PlayDriver(platform::Engine& engine, platform::Input& input);

    // Adds a command, or replaces the one of that name.
    void AddCommand(const std::string& name, Command command);

    // The runner's entry point: 0 when the script ran to its end, 1 when it could not be read
    // or a step failed (logged as "<path>: line N: <command>: <why>").
    int RunScript(const std::string& path);
    // Runs a whole script; a failure names the line: "line 12: tap-op BtnNext: <why>".
    PlayResult RunText(std::string_view script);
    // Runs one command line; a failure reads "<command>: <why>".
    PlayResult Execute(std::string_view line);

    // The steps behind the commands, for playthrough tests written in C++.
    PlayResult Tap(std::string_view path_or_name);
    PlayResult TapAt(platform::Vec2 screen);
    PlayResult TapOp(std::string_view op, const std::string* arg);
    // Fails when OP is still tappable after `max_taps` taps, or, `at_least_once`, when the
    // first try finds nothing to tap.
    PlayResult TapOpWhile(std::string_view op, const std::string* arg, int max_taps, bool at_least_once = false);
    void Wait(double seconds);
    PlayResult WaitScene(const std::string& name, double timeout = kDefaultTimeout);
    PlayResult WaitLog(const std::string& text, double timeout = kDefaultTimeout);
    void SetSettle(double seconds) { settle_ = seconds; }

    // A path from a scene root ("UI Root/Toolbar/Top") when it holds a '/', else the first
    // object of that name; inactive objects included.
    platform::SceneObject* FindObject(std::string_view path_or_name) const;
    // Where a tap on the object aims: the screen point of the centre of its first enabled
    // touch area (2D first, then 3D); none when it has no enabled touch area.
    static std::optional<platform::Vec2> TapPoint(const platform::SceneObject& object);

private:
    PlayResult Run(const PlayLine& line);
    // Why a command of that name cannot run; none when it can.
    std::optional<std::string> Unrunnable(const std::string& name) const;
    platform::SceneObject* TappableFor(std::string_view op, const std::string* arg, std::string* covered) const;
    void AddBuiltIns();
    PlayResult RunUntil(const std::function<bool()>& done, double timeout);

    platform::Engine& engine_;
    platform::Input& input_;
    PlayLog log_;
    std::size_t log_cursor_ = 0;
    double settle_ = 0.2;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace hoshi

/*
 * Turns script text into parsed lines, checks that each line's command can run, then calls the
 * handlers in order until one fails. The handlers share one map with those other subsystems
 * install, and most check their words before calling a step such as Tap or WaitLog. A tap by name
 * goes from object to screen point to hit test, and ends in pointer events with engine steps
 * between them. The settle time, the log and the log cursor belong to the driver, so they carry
 * over from one command, and one script, to the next.
 */
#include "app/PlayDriver.h"

#include <sstream>
#include <stdexcept>

#include "platform/frame/Engine.h"
#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/space/Camera.h"
#include "platform/space/Picking.h"
#include "platform/input/Input.h"
#include "platform/input/TapOperations.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/space/DrawOrder.h"

namespace hoshi {
namespace {

using platform::SceneObject;
using platform::Vec2;

// Commands whose subsystems install them; named here so a script that needs a missing one
// is told so rather than that the command does not exist.
constexpr std::string_view kPluggedCommands[] = {"ads", "screenshot", "expect-pref", "tap-item"};

// Chooses the wording of a failure and nothing else: Unrunnable looks in the command map first, so
// a listed name whose handler is installed does not get this far.
bool IsPlugged(std::string_view name) {
    for (std::string_view p : kPluggedCommands)
        if (p == name) return true;
    return false;
}

std::string Point(Vec2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// A stream drops trailing zeros, so 10 reads "10 s" where std::to_string would give "10.000000 s".
std::string Seconds(double s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

// Checks the number of arguments; the failure shows the command's usage.
std::optional<PlayResult> Arity(const PlayDriver::Args& args, std::size_t min, std::size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) return PlayResult::Fail(std::string("usage: ") + usage);
    return std::nullopt;
}

// An optional time-out argument at `index`, with a default.
std::optional<double> SecondsOr(const PlayDriver::Args& args, std::size_t index, double fallback) {
    // A missing word gives the default, but a bad one gives none, so callers can tell the two
    // apart: "wait-scene Title" waits up to 10 s, while "wait-scene Title soon" is a usage error.
    if (args.size() <= index) return fallback;
    return PlayScript::Seconds(args[index]);
}

const std::string kSecondsRange = "0 to " + std::to_string(static_cast<int>(PlayScript::kMaxSeconds)) + " s";

bool InvokesOnTap(const SceneObject& object, std::string_view op, const std::string* arg) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        platform::Component* c = object.ComponentAt(i);
        // The cast gives null for a component that does not implement TapOperations. One active,
        // enabled component that accepts the operation is enough.
        auto* ops = dynamic_cast<const platform::TapOperations*>(c);
        if (ops && c->IsActiveAndEnabled() && ops->InvokesOnTap(op, arg)) return true;
    }
    return false;
}

}  // namespace

// Both references are kept, so the engine and the input must outlive the driver. The built-ins go
// in first, which lets a later AddCommand of the same name replace one.
PlayDriver::PlayDriver(platform::Engine& engine, platform::Input& input) : engine_(engine), input_(input) {
    AddBuiltIns();
}

void PlayDriver::AddCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

int PlayDriver::RunScript(const std::string& path) {
    std::string text;
    try {
        text = PlayScript::ReadFile(path);
    } catch (const std::runtime_error& e) {
        platform::Debug::LogError("play script " + path + ": " + e.what());
        return 1;
    }
    const PlayResult result = RunText(text);
    if (!result) {
        platform::Debug::LogError(path + ": " + result.message);
        return 1;
    }
    platform::Debug::Log("play script " + path + " finished");
    return 0;
}

PlayResult PlayDriver::RunText(std::string_view script) {
    std::vector<PlayLine> lines;
    try {
        lines = PlayScript::Parse(script);
    } catch (const std::runtime_error& e) {
        return PlayResult::Fail(e.what());
    }
    // Checking all the names in a pass of their own means a misspelt command on the last line
    // fails before the first tap. Parse drops blank lines, so front() has a word to return.
    for (const PlayLine& line : lines)
        if (auto why = Unrunnable(line.words.front()))
            return PlayResult::Fail("line " + std::to_string(line.number) + ": " + line.text + ": " + *why);
    for (const PlayLine& line : lines) {
        PlayResult r = Run(line);
        if (!r) return PlayResult::Fail("line " + std::to_string(line.number) + ": " + line.text + ": " + r.message);
    }
    return PlayResult::Ok();
}

PlayResult PlayDriver::Execute(std::string_view text) {
    PlayLine line{1, std::string(text), {}};
    std::string error;
    if (!PlayScript::SplitWords(text, line.words, error)) return PlayResult::Fail(line.text + ": " + error);
    // A blank line succeeds without doing anything. Comment lines are dropped by Parse, not here,
    // so "# note" given to Execute is an unknown command.
    if (line.words.empty()) return PlayResult::Ok();
    if (auto why = Unrunnable(line.words.front())) return PlayResult::Fail(line.text + ": " + *why);
    PlayResult r = Run(line);
    if (!r) r.message = line.text + ": " + r.message;
    return r;
}

std::optional<std::string> PlayDriver::Unrunnable(const std::string& name) const {
    if (commands_.count(name)) return std::nullopt;
    return IsPlugged(name) ? "no handler is installed for " + name : "unknown command " + name;
}

PlayResult PlayDriver::Run(const PlayLine& line) {
    // The result of find is used untested, so callers must have had the name accepted by
    // Unrunnable first, as RunText and Execute do.
    const Command& command = commands_.find(line.words.front())->second;
    return command(Args(line.words.begin() + 1, line.words.end()));
}

SceneObject* PlayDriver::FindObject(std::string_view path_or_name) const {
    if (path_or_name.find('/') != std::string_view::npos) return engine_.Scenes().FindPath(path_or_name);
    return engine_.Scenes().Find(path_or_name);
}

std::optional<Vec2> PlayDriver::TapPoint(const SceneObject& object) {
    // The first enabled 2D area decides the point, even if that point is off the screen or
    // covered; later areas are not tried. Objects of camera index 1 are projected through the UI
    // view and others through the main view, whereas 3D boxes use the main view whatever the
    // index.
    for (platform::BoxCollider2D* area : object.GetComponents<platform::BoxCollider2D>()) {
        if (!area->IsActiveAndEnabled()) continue;
        const platform::CameraView view =
            platform::CameraIndexOf(object) == 1 ? platform::Camera::UIView() : platform::Camera::MainView();
        return view.WorldToScreen(area->WorldCenter());
    }
    for (platform::BoxCollider* box : object.GetComponents<platform::BoxCollider>())
        if (box->IsActiveAndEnabled()) return platform::Camera::MainView().WorldToScreen(box->WorldCenter());
    return std::nullopt;
}

PlayResult PlayDriver::Tap(std::string_view path_or_name) {
    const std::string name(path_or_name);
    SceneObject* object = FindObject(path_or_name);
    if (!object) return PlayResult::Fail("no object " + name);
    // The checks go from the broadest cause to the narrowest, so the message gives the first thing
    // that stops the tap. The screen test comes before the hit test, otherwise an object off the
    // screen could be reported as taking no tap.
    if (!object->ActiveInHierarchy()) return PlayResult::Fail(object->Path() + " is inactive");
    const std::optional<Vec2> point = TapPoint(*object);
    if (!point) return PlayResult::Fail(object->Path() + " has no enabled touch area");
    if (!platform::OnVirtualScreen(*point))
        return PlayResult::Fail(object->Path() + " is off the screen at " + Point(*point));
    // A tap the object would not get is not made: the step fails naming what is in front.
    SceneObject* lands = platform::HitTestTap(*point).object;
    if (lands != object)
        return PlayResult::Fail(object->Path() + (lands ? " is covered by " + lands->Path() : " takes no tap") + " at " +
                                Point(*point));
    return TapAt(*point);
}

// Sends the pointer events without asking what lies under the point, so it returns Ok even when
// nothing is hit; Tap and TappableFor do that checking beforehand. The step between press and
// release gives the engine a frame with the pointer down.
PlayResult PlayDriver::TapAt(Vec2 screen) {
    input_.Move(screen);
    input_.Press(screen);
    engine_.StepFixed();
    input_.Release(screen);
    engine_.StepFixed();
    Wait(settle_);
    return PlayResult::Ok();
}

SceneObject* PlayDriver::TappableFor(std::string_view op, const std::string* arg, std::string* covered) const {
    const std::vector<platform::OrderedObject> order = platform::ObjectsInDrawOrder(engine_.Scenes());
    // Walks the draw order backwards, so what is drawn last, in front, is tried first. A candidate
    // without an enabled touch area is passed over, and one that would not get its own tap does
    // not end the search.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject* object = it->object;
        if (!InvokesOnTap(*object, op, arg)) continue;
        const std::optional<Vec2> point = TapPoint(*object);
        if (!point) continue;
        SceneObject* lands = platform::HitTestTap(*point).object;
        if (lands == object) return object;
        // Just the first blocked candidate, the one nearest the front, is kept for the message.
        // Callers that need no reason pass null.
        if (covered && covered->empty())
            *covered = object->Path() + (lands ? " is covered by " + lands->Path() : " is off the screen");
    }
    return nullptr;
}

PlayResult PlayDriver::TapOp(std::string_view op, const std::string* arg) {
    std::string covered;
    SceneObject* target = TappableFor(op, arg, &covered);
    if (!target) {
        std::string why = "nothing tappable invokes " + std::string(op) + (arg ? " " + *arg : "");
        if (!covered.empty()) why += " (" + covered + ")";
        return PlayResult::Fail(why);
    }
    // No frame has run since TappableFor found a point for this target, so TapPoint finds it
    // again.
    return TapAt(*TapPoint(*target));
}

PlayResult PlayDriver::TapOpWhile(std::string_view op, const std::string* arg, int max_taps, bool at_least_once) {
    for (int taps = 0; taps < max_taps; ++taps) {
        // The target is looked up afresh each round, because the tap before may have hidden it,
        // moved it or brought another object forward.
        SceneObject* target = TappableFor(op, arg, nullptr);
        // With nothing to tap on the first round, TapOp is called for its failure message, which
        // says what was in the way.
        if (!target) return taps == 0 && at_least_once ? TapOp(op, arg) : PlayResult::Ok();
        TapAt(*TapPoint(*target));
    }
    // One more look after the last tap: with a limit of 3, an operation that goes away on the
    // third tap succeeds. A limit of 0 taps nothing and fails if the operation is tappable.
    if (!TappableFor(op, arg, nullptr)) return PlayResult::Ok();
    return PlayResult::Fail(std::string(op) + (arg ? " " + *arg : "") + " is still tappable after " +
                            std::to_string(max_taps) + " taps");
}

void PlayDriver::Wait(double seconds) {
    if (seconds > 0) engine_.RunFor(seconds);
}

// Tests before the first step and again after each one, so a condition that already holds costs no
// time and a time-out of 0 still gets one test. The 1e-9 absorbs rounding in the running sum: with
// steps of 0.02 s, a time-out of 0.1 s ends after five steps, not six. The failure carries no text
// because the callers write their own.
PlayResult PlayDriver::RunUntil(const std::function<bool()>& done, double timeout) {
    const double step = engine_.Options().fixed_step;
    for (double waited = 0; !done(); waited += step) {
        if (waited >= timeout - 1e-9) return PlayResult::Fail("");
        engine_.StepFixed();
    }
    return PlayResult::Ok();
}

PlayResult PlayDriver::WaitScene(const std::string& name, double timeout) {
    PlayResult r = RunUntil([&] { return engine_.Scenes().ActiveSceneName() == name; }, timeout);
    if (!r)
        r.message = "scene " + name + " was not active within " + Seconds(timeout) + " (active: " +
                    engine_.Scenes().ActiveSceneName() + ")";
    return r;
}

PlayResult PlayDriver::WaitLog(const std::string& text, double timeout) {
    std::size_t found = PlayLog::npos;
    PlayResult r = RunUntil(
        [&] {
            // The search starts at the cursor, not at the moment of the call, so a line logged
            // during an earlier tap still counts.
            found = log_.Find(text, log_cursor_);
            return found != PlayLog::npos;
        },
        timeout);
    if (!r) {
        r.message = "no log line containing " + Quoted(text) + " within " + Seconds(timeout);
        return r;
    }
    // A match at index 7 moves the cursor to 8, which also passes over unmatched lines before it.
    // A time-out leaves the cursor where it was.
    log_cursor_ = found + 1;
    return r;
}

// The handlers capture this, so they are tied to the driver's address. The PlayLog member cannot
// be copied, which keeps the driver from being copied along with them.
void PlayDriver::AddBuiltIns() {
    AddCommand("tap", [this](const Args& a) {
        if (auto bad = Arity(a, 1, 1, "tap PATH-OR-NAME")) return *bad;
        return Tap(a[0]);
    });
    AddCommand("tap-at", [this](const Args& a) {
        if (auto bad = Arity(a, 2, 2, "tap-at X Y")) return *bad;
        const auto x = PlayScript::Coordinate(a[0]), y = PlayScript::Coordinate(a[1]);
        if (!x || !y) return PlayResult::Fail("usage: tap-at X Y (screen points, finite)");
        return TapAt({static_cast<float>(*x), static_cast<float>(*y)});
    });
    AddCommand("tap-op", [this](const Args& a) {
        if (auto bad = Arity(a, 1, 2, "tap-op OP [ARG]")) return *bad;
        return TapOp(a[0], a.size() > 1 ? &a[1] : nullptr);
    });
    // One body serves both spellings. The flag and the usage text are captured by value because
    // they end with each round of the loop, long before the handler runs.
    for (const bool at_least_once : {false, true}) {
        const std::string usage = at_least_once ? "tap-op-while+ OP [MAX]" : "tap-op-while OP [MAX]";
        AddCommand(at_least_once ? "tap-op-while+" : "tap-op-while", [this, at_least_once, usage](const Args& a) {
            if (auto bad = Arity(a, 1, 2, usage.c_str())) return *bad;
            const auto max = a.size() > 1 ? PlayScript::Count(a[1]) : kDefaultTapLimit;
            // Tests whether a count was read, not whether it is zero, so a MAX of 0 is accepted.
            if (!max)
                return PlayResult::Fail("usage: " + usage + " (MAX a count, 0 to " +
                                        std::to_string(PlayScript::kMaxCount) + ")");
            return TapOpWhile(a[0], nullptr, *max, at_least_once);
        });
    }
    AddCommand("settle", [this](const Args& a) {
        if (auto bad = Arity(a, 1, 1, "settle SECONDS")) return *bad;
        const auto s = PlayScript::Seconds(a[0]);
        if (!s) return PlayResult::Fail("usage: settle SECONDS (" + kSecondsRange + ")");
        SetSettle(*s);
        return PlayResult::Ok();
    });
    AddCommand("wait", [this](const Args& a) {
        if (auto bad = Arity(a, 1, 1, "wait SECONDS")) return *bad;
        const auto s = PlayScript::Seconds(a[0]);
        if (!s) return PlayResult::Fail("usage: wait SECONDS (" + kSecondsRange + ")");
        Wait(*s);
        return PlayResult::Ok();
    });
    AddCommand("wait-scene", [this](const Args& a) {
        if (auto bad = Arity(a, 1, 2, "wait-scene NAME [TIMEOUT]")) return *bad;
        const auto t = SecondsOr(a, 1, kDefaultTimeout);
        if (!t) return PlayResult::Fail("usage: wait-scene NAME [TIMEOUT] (" + kSecondsRange + ")");
        return WaitScene(a[0], *t);
    });
    AddCommand("wait-log", [this](const Args& a) {
        if (auto bad = Arity(a, 1, 2, "wait-log TEXT [TIMEOUT]")) return *bad;
        const auto t = SecondsOr(a, 1, kDefaultTimeout);
        // The hint about quotes is for calls such as wait-log Flick Right, where the second word
        // is taken for the time-out and ends up here.
        if (!t)
            return PlayResult::Fail("usage: wait-log TEXT [TIMEOUT] (" + kSecondsRange + "; quote a TEXT with blanks)");
        return WaitLog(a[0], *t);
    });
    AddCommand("expect-scene", [this](const Args& a) {
        if (auto bad = Arity(a, 1, 1, "expect-scene NAME")) return *bad;
        const std::string& active = engine_.Scenes().ActiveSceneName();
        return active == a[0] ? PlayResult::Ok() : PlayResult::Fail("the active scene is " + active);
    });
    AddCommand("expect-log", [this](const Args& a) {
        if (auto bad = Arity(a, 1, 1, "expect-log TEXT")) return *bad;
        // Searches from the first line and leaves the cursor alone, so it does not affect a later
        // wait-log.
        return log_.Find(a[0]) != PlayLog::npos ? PlayResult::Ok()
                                                : PlayResult::Fail("no log line contains " + Quoted(a[0]));
    });
    for (const bool want_active : {true, false}) {
        AddCommand(want_active ? "expect-active" : "expect-inactive", [this, want_active](const Args& a) {
            if (auto bad = Arity(a, 1, 1, want_active ? "expect-active PATH" : "expect-inactive PATH")) return *bad;
            SceneObject* object = FindObject(a[0]);
            // An object that does not exist fails both commands; expect-inactive does not accept
            // absence as being inactive.
            if (!object) return PlayResult::Fail("no object " + a[0]);
            if (object->ActiveInHierarchy() == want_active) return PlayResult::Ok();
            return PlayResult::Fail(object->Path() + (want_active ? " is inactive" : " is active"));
        });
    }
}

}  // namespace hoshi

/*
 * Writes each hook and operation as a "name.event" line into one process-wide journal, and
 * describes the fields and operations under the names that scene files use.
 */
#include "support/Probe.h"

#include "platform/frame/Engine.h"

namespace hoshi::test {

std::vector<std::string>& Probe::Journal() {
    // Entries outlive the probes and scenes that wrote them, so a test that compares the whole
    // journal has to clear it first.
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Line::Describe(platform::TypeBuilder<Line>& t) {
    t.field("speaker", &Line::speaker);
    t.field("face", &Line::face);
}

// `log_updates` is not described here, so it is switched on from code.
void Probe::Describe(platform::TypeBuilder<Probe>& t) {
    t.field("label", &Probe::label);
    t.field("flag", &Probe::flag);
    t.field("count", &Probe::count);
    t.field("ratio", &Probe::ratio);
    t.field("offset", &Probe::offset);
    t.field("tint", &Probe::tint);
    t.field("mood", &Probe::mood);
    t.field("other", &Probe::other);
    t.field("peer", &Probe::peer);
    t.field("list", &Probe::list);
    t.field("lines", &Probe::lines);
    t.field("on_poke", &Probe::on_poke);
    t.field("report_scene", &Probe::report_scene);
    t.op("Poke", &Probe::Poke);
    t.op("Add", &Probe::Add);
    t.op("Say", &Probe::Say);
    t.op("Pick", &Probe::Pick);
}

void Probe::Register() {
    auto& r = platform::TypeRegistry::Global();
    r.AddEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Curious", Mood::Curious}, {"Alarmed", Mood::Alarmed}});
    r.Add<Line>("ProbeLine");
    r.Add<Probe>("Probe");
}

void Probe::Awake() {
    // With `report_scene` set, a probe labelled "a" in scene "Door" notes "a.Awake in Door".
    Note(report_scene ? "Awake in " + platform::Engine::Current().Scenes().ActiveSceneName() : "Awake");
}

void Probe::Note(const std::string& hook) {
    Journal().push_back((label.empty() ? Object()->Name() : label) + "." + hook);
}

}  // namespace hoshi::test

#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::test {

// A component that records its lifecycle hooks into a shared journal, and carries one field
// of every kind so scene files can exercise the loader.
class Probe : public platform::Component {
public:
    static std::vector<std::string>& Journal();

    enum class Mood { Calm, Curious, Alarmed };
    struct Line {
        std::string speaker;
        int face = 0;
        static void Describe(platform::TypeBuilder<Line>& t);
    };

    std::string label;
    bool flag = false;
    int count = 0;
    float ratio = 0;
    platform::Vec3 offset;
    platform::Color tint;
    Mood mood = Mood::Calm;
    platform::SceneObject* other = nullptr;
    Probe* peer = nullptr;
    std::vector<platform::SceneObject*> list;
    std::vector<Line> lines;
    platform::EventSlot on_poke;

    static void Describe(platform::TypeBuilder<Probe>& t);
    // Registers Probe, Probe::Line and Mood once.
    static void Register();

    void Awake() override;
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { if (log_updates) Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Poke() { Note("Poke"); }
    void Add(int n) { count += n; Note("Add " + std::to_string(n)); }
    void Say(const std::string& s) { Note("Say " + s); }
    void Pick(platform::SceneObject* o) { Note("Pick " + (o ? o->Name() : std::string("null"))); }

    bool log_updates = false;
    bool report_scene = false;  // Awake notes the active scene's name

private:
    void Note(const std::string& hook);
};

}  // namespace hoshi::test

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/reflect/OpArg.h"

namespace hoshi::platform {

class Component;
class SceneObject;

// One entry of an event slot: call `op` with `arg` on `target`. An entry whose target is an
// object rather than a component calls the object's own operation (only "SetActive").
struct EventEntry {
    Ref<Component> target;
    Ref<SceneObject> target_object;
    std::string op;
    OpArg arg;
};

// An ordered list of operation calls set in the scene data; invoking it calls each entry in
// order. Widgets and relays report through these.
class EventSlot {
public:
    std::vector<EventEntry> entries;

    // Calls every entry; an entry whose target has been destroyed is skipped with a log line.
    void Invoke() const;
    bool Empty() const { return entries.empty(); }
    // Whether some entry calls `op` (and, when `arg` is not null, with that argument text).
    bool Calls(std::string_view op, const std::string* arg = nullptr) const;
    void Add(Component* target, std::string op, OpArg arg = {});
};

}  // namespace hoshi::platform

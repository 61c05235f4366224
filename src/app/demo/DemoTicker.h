#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The engine's show-and-tell for newcomers: on its first frame it logs `message` `ticks` times,
// `interval` seconds apart (a routine), counts its runs in the preference `pref_key`, fires
// `on_done`, and moves to `next_scene`.
class DemoTicker : public platform::Component {
public:
    std::string message = "tick";
    int ticks = 3;
    float interval = 1;
    std::string pref_key;
    std::string next_scene;
    platform::EventSlot on_done;

    static void Describe(platform::TypeBuilder<DemoTicker>& t);

    platform::Routine StartAsync() override;
    void Say(const std::string& text);
};

}  // namespace hoshi

#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace hoshi {

// The back-log panel: the lines shown so far in one label, whose height follows its text so
// that the panel can scroll through it.
class UI_BackLog : public platform::Component {
public:
    platform::SceneObject* obj = nullptr;
    platform::Label* label_log = nullptr;
    platform::SceneObject* close = nullptr;
    std::string beforeText;

    static void Describe(platform::TypeBuilder<UI_BackLog>& t);

    void BackLogActive(bool enable);
    // Adds one entry on a row of its own.
    void Append(const std::string& entry);

    void Update() override;

private:
    void Resize();
};

}  // namespace hoshi

#pragma once
#include <string>

#include "platform/frame/Engine.h"
#include "platform/space/BoxCollider.h"
#include "platform/space/BoxCollider2D.h"
#include "platform/space/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Widget.h"
#include "support/TestContent.h"

namespace hoshi::test {

// An engine with an empty scene and helpers that place touch areas in code.
struct InputScene {
    TestContent content;
    platform::Engine engine{platform::EngineOptions{content.DirString()}};

    // A 2D touch area of `size` at `pos` on `layer`, with a widget of `depth`.
    platform::SceneObject* Area(const std::string& name, const std::string& layer, platform::Vec2 pos,
                                platform::Vec2 size, int depth = 0, platform::SceneObject* parent = nullptr) {
        platform::SceneObject* o = engine.Scenes().CreateObject(name, parent);
        o->SetLayer(layer);
        o->position = {pos.x, pos.y, 0};
        o->size = size;
        o->AddComponent<platform::Widget>()->depth = depth;
        o->AddComponent<platform::BoxCollider2D>();
        return o;
    }

    // A 3D box of `size` centred at `pos` on the default layer.
    platform::SceneObject* Box(const std::string& name, platform::Vec3 pos, platform::Vec3 size) {
        platform::SceneObject* o = engine.Scenes().CreateObject(name);
        o->position = pos;
        o->AddComponent<platform::BoxCollider>()->size = size;
        return o;
    }

    platform::Camera* MainCamera(platform::Vec3 pos = {0, 0, -100}) {
        platform::SceneObject* o = engine.Scenes().CreateObject("Main Camera");
        o->position = pos;
        return o->AddComponent<platform::Camera>();
    }
};

}  // namespace hoshi::test

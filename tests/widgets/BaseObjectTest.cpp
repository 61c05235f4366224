/*
 * Checks how BaseObject reparents and places an object, using a parent away from the origin so
 * that local and world positions differ.
 */
#include <gtest/gtest.h>

#include "support/InputScene.h"
#include "widgets/BaseObject.h"

namespace hoshi {
namespace {

using platform::SceneObject;
using platform::Vec3;

TEST(BaseObjectTest, SetTransFormParentsThenPlacesWithDefaults) {
    test::InputScene s;
    SceneObject* holder = s.engine.Scenes().CreateObject("holder");
    holder->position = {10, 20, 0};
    SceneObject* spark = s.engine.Scenes().CreateObject("spark");
    spark->position = {5, 5, 0};
    spark->scale = {3, 3, 3};
    spark->rotation = {0, 0, 45};
    auto* base = spark->AddComponent<BaseObject>();
    // The starting position is already recorded when AddComponent returns.
    EXPECT_EQ(base->InitPosition(), (Vec3{5, 5, 0}));

    base->SetTransForm(holder, {1, 2, 3});
    EXPECT_EQ(base->Parent(), holder);
    EXPECT_EQ(base->LocalPosition(), (Vec3{1, 2, 3}));
    // World position is the holder's plus the local one: 10 + 1, 20 + 2, 0 + 3. The omitted scale
    // and rotation replace the earlier 3 and 45 with their defaults.
    EXPECT_EQ(base->Position(), (Vec3{11, 22, 3}));
    EXPECT_EQ(base->LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(base->LocalRotation(), (Vec3{0, 0, 0}));

    base->SetTransForm(nullptr, {0, 0, 0}, {2, 2, 2}, {0, 0, 90});
    EXPECT_EQ(base->Parent(), nullptr);
    EXPECT_EQ(base->LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(base->LocalRotation(), (Vec3{0, 0, 90}));
    // Two moves later the recorded start is still the original one.
    EXPECT_EQ(base->InitLocalPosition(), (Vec3{5, 5, 0}));
}

}  // namespace
}  // namespace hoshi

#include <gtest/gtest.h>

#include "platform/scene/ComponentCast.h"
#include "platform/scene/SceneObject.h"

namespace hoshi::platform {
namespace {

// Interfaces placed before and after the component base, so the remembered offsets are
// negative, zero and positive.
struct Marker {
    virtual ~Marker() = default;
    int mark = 7;
};
struct Other {
    virtual ~Other() = default;
    int other = 9;
};
struct MarkerFirst : Marker, Component {};
struct MarkerLast : Component, Other, Marker {};
struct Plain : Component {};
struct PlainChild : Plain {};

// Every component type asked as every type, twice (the second answer comes from the table),
// must give exactly what dynamic_cast gives.
TEST(ComponentCastTest, AnswersAsDynamicCastDoes) {
    SceneObject object("O");
    Component* components[] = {object.AddComponent<MarkerFirst>(), object.AddComponent<MarkerLast>(),
                               object.AddComponent<Plain>(), object.AddComponent<PlainChild>()};
    for (int round = 0; round < 2; ++round) {
        for (Component* c : components) {
            SCOPED_TRACE(std::string(typeid(*c).name()) + " round " + std::to_string(round));
            EXPECT_EQ(ComponentCast<Marker>(c), dynamic_cast<Marker*>(c));
            EXPECT_EQ(ComponentCast<Other>(c), dynamic_cast<Other*>(c));
            EXPECT_EQ(ComponentCast<Plain>(c), dynamic_cast<Plain*>(c));
            EXPECT_EQ(ComponentCast<PlainChild>(c), dynamic_cast<PlainChild*>(c));
            EXPECT_EQ(ComponentCast<Component>(c), c);
            const Component* constant = c;
            EXPECT_EQ(ComponentCast<Marker>(constant), dynamic_cast<const Marker*>(constant));
        }
    }
    EXPECT_EQ(ComponentCast<Marker>(components[0])->mark, 7);
    EXPECT_EQ(ComponentCast<Marker>(components[1])->mark, 7);
    EXPECT_EQ(ComponentCast<Marker>(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 2u);
}

}  // namespace
}  // namespace hoshi::platform

/*
 * Checks PointManager through the default PrefStore: the first InitPoint must leave 10 under
 * "Point", and a second one with "Init_Point" preset to 3, followed by Change(-5), must leave 8.
 */
#include <gtest/gtest.h>

#include "engine/StageFixture.h"
#include "engine/frame/PointManager.h"

namespace hoshi::test {
namespace {

using namespace platform;

class PointManagerTest : public StageFixture {};

TEST_F(PointManagerTest, InitSetsTheStartingPointsOnceAndChangeAdds) {
    auto* points = Make("Points")->AddComponent<PointManager>();
    points->InitPoint();
    EXPECT_EQ(PrefStore::Default().GetInt("Point"), 10);
    PrefStore::Default().SetInt("Init_Point", 3);
    points->InitPoint();
    points->Change(-5);
    EXPECT_EQ(PrefStore::Default().GetInt("Point"), 8);
}

}  // namespace
}  // namespace hoshi::test

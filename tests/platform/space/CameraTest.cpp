/*
 * Checks how cameras turn screen points into world points and back, and which camera holds the
 * main role. Each test builds its own InputScene, places cameras in it, and compares converted
 * points or the result of Camera::Main(). Position, rotation and ortho_size shape the view, while
 * the object's scale does not.
 */
#include <gtest/gtest.h>

#include "support/InputScene.h"

namespace hoshi::platform {
namespace {

using test::InputScene;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST(CameraTest, WithoutCamerasTheDefaultViewsMapScreenToWorldOneToOne) {
    InputScene s;
    EXPECT_EQ(Camera::Main(), nullptr);
    ExpectNear(Camera::MainView().ScreenToWorld({-320, 568}), {-320, 568, 0});
    ExpectNear(Camera::UIView().ScreenToWorld({12, -34}), {12, -34, 0});
    EXPECT_TRUE(Camera::UIView().is_ui);
}

TEST(CameraTest, PositionAndSizeShiftAndScaleTheView) {
    InputScene s;
    Camera* cam = s.MainCamera({100, 50, -10});
    cam->ortho_size = 284;  // zoomed in twice
    // Half the default size halves screen distances: 200 / 2 + 100 = 200 and -100 / 2 + 50 = 0.
    // The way back doubles them and ignores the depth of 77.
    ExpectNear(cam->ScreenToWorld({200, -100}), {200, 0, -10});
    const Vec2 back = cam->WorldToScreen({200, 0, 77});
    EXPECT_NEAR(back.x, 200, 1e-3);
    EXPECT_NEAR(back.y, -100, 1e-3);
}

TEST(CameraTest, ARotatedCameraLooksAlongItsOwnZ) {
    InputScene s;
    Camera* cam = s.MainCamera({0, 0, 0});
    cam->Object()->rotation = {0, 90, 0};  // now looking along +x; the screen's right is −z
    const Ray ray = cam->ScreenPointToRay({10, 20});
    ExpectNear(ray.direction, {1, 0, 0});
    // Ten units to the right on screen become -10 along z, while the 20 upwards stay on y.
    ExpectNear(ray.origin, {0, 20, -10});
    ExpectNear(cam->ScreenToWorld({10, 20}), ray.origin);
    EXPECT_NEAR(cam->View().DepthOf({30, 0, 0}), 30, 1e-3);
}

TEST(CameraTest, ScaleOfTheCameraObjectDoesNotZoom) {
    InputScene s;
    Camera* cam = s.MainCamera({0, 0, 0});
    cam->Object()->scale = {3, 3, 3};
    ExpectNear(cam->ScreenToWorld({10, 10}), {10, 10, 0});
}

TEST(CameraTest, RolesIgnoreDisabledCameras) {
    InputScene s;
    // Made first, so it would win the role if being disabled did not rule it out.
    Camera* off = s.MainCamera({999, 0, 0});
    off->SetEnabled(false);
    Camera* on = s.MainCamera({1, 0, 0});
    EXPECT_EQ(Camera::Main(), on);
    EXPECT_EQ(Camera::UI(), nullptr);
}

// The first camera of a role in tree order wins, whatever order they were made in; a camera
// that goes away hands the role on.
TEST(CameraTest, TheRoleGoesToTheFirstCameraInTreeOrder) {
    InputScene s;
    // Tree order is Back, Front, Inner, Deep, Early: an object's children come before its next
    // sibling. Switching off the current holder's object moves the role one camera further each
    // time.
    SceneObject* back = s.engine.Scenes().CreateObject("Back");
    SceneObject* front = s.engine.Scenes().CreateObject("Front");
    SceneObject* inner = s.engine.Scenes().CreateObject("Inner", front);
    Camera* late = back->AddComponent<Camera>();
    Camera* deep = s.engine.Scenes().CreateObject("Deep", inner)->AddComponent<Camera>();
    Camera* early = s.engine.Scenes().CreateObject("Early", front)->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), late);
    back->SetActive(false);
    EXPECT_EQ(Camera::Main(), deep) << "Inner comes before Early under Front";
    deep->Object()->SetActive(false);
    EXPECT_EQ(Camera::Main(), early);
}

}  // namespace
}  // namespace hoshi::platform

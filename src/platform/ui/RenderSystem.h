#pragma once
#include "platform/core/Math.h"
#include "platform/frame/FrameSystem.h"
#include "platform/space/CameraView.h"

namespace hoshi::platform {

class Renderer;
class SceneManager;
class SceneObject;
class Widget;

// Step 8 of the frame: draws the loaded scenes through a renderer. Objects go back to front
// in draw order (camera, depth, tree order — the order hit tests use); on each object every
// enabled widget draws, in component order, with the object's world position, rotation about
// z and scale, its pivot and size, and its colour with the alpha of the panels above it.
// UI-layer objects are seen through the UI camera, the rest through the main camera.
class RenderSystem : public FrameSystem {
public:
    RenderSystem(Renderer& renderer, const SceneManager& scenes) : renderer_(renderer), scenes_(scenes) {}

    Color clear_color{0, 0, 0, 1};
    // Headless runs draw only the frames somebody captures: nobody looks at the others.
    bool draw_only_for_captures = false;

    // Draws the frame, serves the screen captures asked for (ScreenCapture) and presents it.
    void Render() override;
    // Begins a frame and draws the scenes into it, leaving it open (for screenshots).
    void DrawScenes();

private:
    void DrawWidget(Widget& widget, const SceneObject& object, int camera, float panel_alpha);

    Renderer& renderer_;
    const SceneManager& scenes_;
    CameraView views_[2];  // main and UI, looked up once a frame
};

}  // namespace hoshi::platform

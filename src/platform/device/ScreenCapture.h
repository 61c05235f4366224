#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace hoshi::platform {

// Captures of the current frame into PNG files, asked for by the game and taken by the
// render system at the end of the frame's drawing.
//
// The runner connects the renderer with SetCaptureFunction (in practice
// `[&renderer](const std::string& p) { return renderer.SaveScreenshot(p); }`); the render
// system calls ServePending after it has drawn the frame and before it presents it (a
// presented window's pixels are gone). Frame thread only.
class ScreenCapture {
public:
    // Writes the frame drawn so far to `path`; true when the file was written.
    using CaptureFunction = std::function<bool(const std::string& path)>;
    // Told whether the file was written.
    using Callback = std::function<void(bool saved)>;

    // Queues a capture of the frame being made into `path` (the caller puts it in the cache
    // folder; a missing parent folder is created). `done` runs when it has been taken, in
    // the render step of that frame. With no capture function set nothing can capture: the
    // request fails with a log line and `done(false)` runs at the start of the next frame.
    // `done` never runs inside this call.
    static void RequestCapture(std::string path, Callback done = {});

    // Takes every request made before this call, in request order; requests made by their
    // callbacks wait for the next frame. A callback that throws is logged.
    static void ServePending();

    static void SetCaptureFunction(CaptureFunction capture);
    static std::size_t PendingCount();
    // Drops queued requests without running them (between tests, or when the engine goes).
    static void Clear();
};

}  // namespace hoshi::platform

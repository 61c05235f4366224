/*
 * Holds capture requests until the frame's pixels exist, then runs each through the connected
 * capture function and reports the result to its callback. RequestCapture() only queues, or posts
 * a failure when no function is set; ServePending() does the work. Both use the same process-wide
 * queue.
 */
#include "platform/device/ScreenCapture.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

struct Request {
    std::string path;
    ScreenCapture::Callback done;
};

ScreenCapture::CaptureFunction g_capture;
std::vector<Request> g_pending;

void Finish(const Request& request, bool saved) {
    if (!request.done) return;
    try {
        request.done(saved);
    } catch (const std::exception& e) {
        Debug::LogError("ScreenCapture: the callback for " + request.path + " failed: " + e.what());
    }
}

bool Capture(const std::string& path) {
    // The function was there when the request was queued, but SetCaptureFunction may have emptied
    // it since.
    if (!g_capture) {
        Debug::LogWarning("ScreenCapture: the capture function went away before " + path + " was taken");
        return false;
    }
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare file name has an empty parent and needs no folder. A folder that already exists is no
    // error.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    if (error) {
        Debug::LogError("ScreenCapture: cannot create the folder " + parent.string() + " for " + path + ": " +
                        error.message());
        return false;
    }
    return g_capture(path);
}

}  // namespace

void ScreenCapture::RequestCapture(std::string path, Callback done) {
    if (!g_capture) {
        Debug::LogWarning("ScreenCapture: nothing draws frames, so " + path + " cannot be captured");
        // The path is moved from here, so the log line has to come first.
        if (done) PostToFrame([request = Request{std::move(path), std::move(done)}] { Finish(request, false); });
        return;
    }
    g_pending.push_back(Request{std::move(path), std::move(done)});
}

void ScreenCapture::ServePending() {
    std::vector<Request> taking;
    // Callbacks may queue more requests; the swap keeps them from growing the vector being walked.
    taking.swap(g_pending);
    for (const Request& request : taking) Finish(request, Capture(request.path));
}

void ScreenCapture::SetCaptureFunction(CaptureFunction capture) { g_capture = std::move(capture); }
std::size_t ScreenCapture::PendingCount() { return g_pending.size(); }
void ScreenCapture::Clear() { g_pending.clear(); }

}  // namespace hoshi::platform

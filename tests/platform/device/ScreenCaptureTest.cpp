/*
 * Checks the queue between code that asks for a screenshot and the renderer that can take one.
 * RequestCapture only stores a path and an optional callback; ServePending, called at the render
 * step, hands each path to the installed capture function and passes its result to the callback.
 * With no capture function installed, the request is not queued and its callback hears false on
 * the engine's next step. The function and the queues are static, so the fixture installs its own
 * and empties them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/ScreenCapture.h"
#include "platform/frame/Engine.h"
#include "platform/frame/FrameQueue.h"
#include "platform/log/Debug.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

// A renderer stand-in: notes each path it is asked to write and answers `succeed`.
class ScreenCaptureTest : public ::testing::Test {
protected:
    ScreenCaptureTest() {
        // The function reads `succeed` when it is called, so a test can change the answer after
        // the fixture is built.
        ScreenCapture::SetCaptureFunction([this](const std::string& path) {
            written.push_back(path);
            return succeed;
        });
    }
    ~ScreenCaptureTest() override {
        // The installed function holds `this`, and waiting callbacks may hold a test's locals, so
        // they must go before a later test could run them.
        ScreenCapture::SetCaptureFunction({});
        ScreenCapture::Clear();
        FrameQueue::Process().Clear();
    }
    std::string Path(const std::string& relative) const { return (content.Dir() / relative).string(); }

    test::TestContent content;
    CaptureSink sink;
    std::vector<std::string> written;
    std::vector<std::string> done;
    bool succeed = true;
};

TEST_F(ScreenCaptureTest, RequestsAreTakenAtTheRenderStepInOrderOnceEach) {
    ScreenCapture::RequestCapture(Path("a.png"), [this](bool saved) { done.push_back(saved ? "a saved" : "a failed"); });
    // Without a callback the file is still written, but `done` gets no entry for it.
    ScreenCapture::RequestCapture(Path("b.png"));
    ScreenCapture::RequestCapture(Path("c.png"), [this](bool saved) { done.push_back(saved ? "c saved" : "c failed"); });
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(ScreenCapture::PendingCount(), 3u);

    ScreenCapture::ServePending();
    EXPECT_EQ(written, (std::vector<std::string>{Path("a.png"), Path("b.png"), Path("c.png")}));
    EXPECT_EQ(done, (std::vector<std::string>{"a saved", "c saved"}));
    EXPECT_EQ(ScreenCapture::PendingCount(), 0u);

    // A second serve must find nothing left, so the count of written paths stays at three.
    ScreenCapture::ServePending();
    EXPECT_EQ(written.size(), 3u);
}

TEST_F(ScreenCaptureTest, TheMissingCacheFolderIsCreatedBeforeTheRendererWrites) {
    const std::string path = Path("cache/hoshifuru/Screenshot.png");
    ScreenCapture::SetCaptureFunction([&](const std::string& p) {
        written.push_back(p);
        // Succeeds only if the folder exists at the moment of the call, so `saved` proves it was
        // made beforehand.
        return std::filesystem::is_directory(std::filesystem::path(p).parent_path());
    });
    bool saved = false;
    ScreenCapture::RequestCapture(path, [&](bool s) { saved = s; });
    ScreenCapture::ServePending();
    EXPECT_EQ(written, std::vector<std::string>{path});
    EXPECT_TRUE(saved);
}

TEST_F(ScreenCaptureTest, AFailedWriteIsReportedToTheCallback) {
    succeed = false;
    // Starts as true so that the false checked below must have come from the callback.
    bool called = false, saved = true;
    ScreenCapture::RequestCapture(Path("x.png"), [&](bool s) { called = true, saved = s; });
    ScreenCapture::ServePending();
    EXPECT_TRUE(called);
    EXPECT_FALSE(saved);
}

TEST_F(ScreenCaptureTest, ARequestMadeByACallbackWaitsForTheNextFrame) {
    ScreenCapture::RequestCapture(Path("first.png"), [this](bool) {
        ScreenCapture::RequestCapture(Path("second.png"), [this](bool) { done.push_back("second"); });
    });
    // Serves only what was waiting when it began: first.png is written, and second.png, requested
    // meanwhile, stays pending. Otherwise a callback that keeps asking could hold up the frame
    // without end.
    ScreenCapture::ServePending();
    EXPECT_EQ(written, std::vector<std::string>{Path("first.png")});
    EXPECT_EQ(ScreenCapture::PendingCount(), 1u);
    ScreenCapture::ServePending();
    EXPECT_EQ(written.back(), Path("second.png"));
    EXPECT_EQ(done, std::vector<std::string>{"second"});
}

TEST_F(ScreenCaptureTest, AThrowingCallbackIsLoggedAndTheRestAreStillServed) {
    // The throwing request comes first, so good.png is served only if the exception is caught
    // around that one callback.
    ScreenCapture::RequestCapture(Path("bad.png"), [](bool) { throw std::runtime_error("no picture"); });
    ScreenCapture::RequestCapture(Path("good.png"), [this](bool) { done.push_back("good"); });
    ScreenCapture::ServePending();
    EXPECT_TRUE(sink.Contains("ScreenCapture: the callback for " + Path("bad.png") + " failed: no picture"));
    EXPECT_EQ(done, std::vector<std::string>{"good"});
}

TEST_F(ScreenCaptureTest, WithNothingToCaptureTheRequestFailsOnTheNextFrameNotInsideTheCall) {
    ScreenCapture::SetCaptureFunction({});
    Engine engine{EngineOptions{content.DirString()}};
    int calls = 0;
    bool saved = true;
    ScreenCapture::RequestCapture(Path("none.png"), [&](bool s) { ++calls, saved = s; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ScreenCapture::PendingCount(), 0u);
    EXPECT_TRUE(sink.Contains("ScreenCapture: nothing draws frames, so " + Path("none.png") + " cannot be captured"));
    engine.StepFixed();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(saved);
}

}  // namespace
}  // namespace hoshi::platform

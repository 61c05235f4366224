#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "sound/SoundManager.h"
#include "support/TestContent.h"

namespace hoshi::test {

// A sound manager on the silent backend over a small sound folder: the music "tune" and
// "tune2" (4 s, looping) in the package "bgm", the effects "get" (0.5 s), "long" (2 s) and
// "hum" (looping) in "se". Frames are 0.25 s, exact in binary, so times compare exactly.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.25;

    SoundFixture();
    ~SoundFixture() override;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }
    // The manager made and past its first frame, packages loaded.
    SoundManager& Awake();
    // How many times `clip` started on the backend.
    int Plays(const std::string& clip) const;

    TestContent content;
    platform::CaptureSink log;
    platform::Engine engine{platform::EngineOptions{content.DirString()}};
    platform::SilentAudioBackend* silent = nullptr;
    std::unique_ptr<platform::Audio> audio;
};

}  // namespace hoshi::test

#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

const char* const kTable = HOSHI_SOURCE_DIR "/content/sound/cues.json";

// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (old_) setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> old_;
};

TEST(SdlMixerBackendTest, OpensTheDeviceAndPlays) {
    AudioDriver driver("dummy");
    CaptureSink sink;
    Audio audio(CueTable::Load(kTable), std::make_unique<SdlMixerBackend>());
    EXPECT_GT(audio.PlayCue("get"), 0.0f);
    // Looped, so that a loaded machine's audio thread cannot play the short clip out before
    // the checks below look at its channel.
    EXPECT_TRUE(audio.PlayClip(0, "select", 1, true));
    audio.PlayMusic("bgm_main", 1);
    EXPECT_FALSE(sink.Contains("playing silently"));
    EXPECT_FALSE(sink.Contains("cannot decode"));
    EXPECT_EQ(Mix_AllocateChannels(-1), Audio::kMusicChannel + 1 + Audio::kCueVoices);
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_TRUE(Mix_Playing(Audio::kMusicChannel));
    EXPECT_TRUE(Mix_Playing(Audio::kMusicChannel + 1));
    EXPECT_EQ(Mix_Volume(Audio::kMusicChannel, -1), 0) << "music fading in starts silent";

    audio.PauseAll();
    EXPECT_TRUE(Mix_Paused(0));
    EXPECT_TRUE(Mix_Paused(Audio::kMusicChannel));
    audio.ResumeAll();
    EXPECT_FALSE(Mix_Paused(Audio::kMusicChannel));
    audio.StopMusic(0);
    EXPECT_FALSE(Mix_Playing(Audio::kMusicChannel));
}

TEST(SdlMixerBackendTest, UnknownDriverFallsBackToSilence) {
    AudioDriver driver("no_such_driver");
    CaptureSink sink;
    Audio audio(CueTable::Load(kTable), std::make_unique<SdlMixerBackend>());
    EXPECT_GT(audio.PlayCue("select"), 0.0f);
    EXPECT_TRUE(sink.Contains("Audio: no sound device (SDL audio: "));
    EXPECT_TRUE(sink.Contains("playing silently"));
}

// Every shipped file decodes, and the length the table gives (which PlayCue returns and the
// game waits on) is the length of the sound.
TEST(SdlMixerBackendTest, ShippedFilesDecodeToTheirTableLength) {
    AudioDriver driver("dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The rate SdlMixerBackend opens at.
    ASSERT_EQ(Mix_OpenAudio(48000, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    double bytes_per_second = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);

    CueTable table = CueTable::Load(kTable);
    for (const Cue& cue : table.Cues()) {
        Mix_Chunk* chunk = Mix_LoadWAV(cue.file.c_str());
        ASSERT_NE(chunk, nullptr) << cue.name << ": " << Mix_GetError();
        // SDL_mixer's decoder can drop the last partial buffer, about 21 ms.
        EXPECT_NEAR(chunk->alen / bytes_per_second, cue.length, 0.03) << cue.name;
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace hoshi::platform

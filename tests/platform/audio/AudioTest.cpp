/*
 * Drives the audio mixer over a backend that makes no sound but records each command as text, and
 * checks clips, cues, music, fades and pauses. Time moves only through Advance, so lengths and
 * fades can be checked exactly. Direct clips use low channel numbers, music has channel 16 and
 * cues take free voices from 17 up. Most tests compare the recorded commands; others read a
 * channel's state, the music level or the captured log.
 */
#include "platform/audio/Audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "CueFolder.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr float kStep = 0.25f;  // exact in binary, so times and levels compare exactly

// An Audio over the silent backend with a small table: a 0.5 s effect, a 1 s looping effect,
// and a 4 s looping tune mixed at 0.8.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // The files must exist before the table is loaded, because a cue whose file is missing is
        // left out.
        for (const char* file : {"chime.ogg", "hum.ogg", "tune.ogg"}) folder_.AddFile(file);
        std::string path = folder_.WriteTable(R"({
            "get": {"file": "chime.ogg", "kind": "effect", "loop": false, "volume": 1, "length": 0.5},
            "hum": {"file": "hum.ogg", "kind": "effect", "loop": true, "volume": 0.5, "length": 1},
            "tune": {"file": "tune.ogg", "kind": "music", "loop": true, "volume": 0.8, "length": 4},
            "tune2": {"file": "tune.ogg", "kind": "music", "loop": true, "volume": 1, "length": 4}
        })");
        auto backend = std::make_unique<SilentAudioBackend>();
        // The pointer is taken before the backend is moved into Audio, which owns it from then on;
        // it is valid only as long as audio_ lives.
        silent_ = backend.get();
        audio_ = std::make_unique<Audio>(CueTable::Load(path), std::move(backend));
    }

    // Time moves in whole steps, so a length that is no multiple of 0.25 is rounded up: 0.3 s runs
    // 0.5 s.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kStep) audio_->Advance(kStep);
    }
    const std::vector<std::string>& Calls() const { return silent_->Calls(); }

    // Declared first, so it captures messages from the table load and outlives audio_, which is
    // destroyed before it.
    CaptureSink sink_;
    CueFolder folder_;
    SilentAudioBackend* silent_ = nullptr;
    std::unique_ptr<Audio> audio_;
};

constexpr int kVoice0 = Audio::kMusicChannel + 1;

TEST_F(AudioTest, PlayCueReturnsTheClipLengthAndRecordsThePlay) {
    EXPECT_TRUE(Calls().empty()) << "the device opens on the first play, not before";
    EXPECT_FLOAT_EQ(audio_->PlayCue("get"), 0.5f);
    EXPECT_FLOAT_EQ(audio_->PlayCue("get"), 0.5f);
    EXPECT_FLOAT_EQ(audio_->PlayCue("hum"), 1.0f);
    // Both copies of "get" sound at once on voices 17 and 18; a repeated cue does not cut off the
    // first.
    EXPECT_THAT(Calls(), ElementsAre("open 33", "play 17 get loop=0 volume=1.00", "play 18 get loop=0 volume=1.00",
                                     "play 19 hum loop=1 volume=0.50"));
}

TEST_F(AudioTest, UnknownCueLogsAndReturnsZero) {
    EXPECT_EQ(audio_->PlayCue("no_such_cue"), 0.0f);
    EXPECT_TRUE(sink_.Contains("\"no_such_cue\" is not in the cue table"));
    audio_->PlayMusic("no_such_tune", 1);
    EXPECT_TRUE(sink_.Contains("\"no_such_tune\" is not in the cue table"));
    EXPECT_FALSE(audio_->PlayClip(0, "no_such_clip", 1, false));
    // An unknown name is turned away before the device is opened, so not even an "open" is
    // recorded.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AudioTest, NonLoopingClipEndsAtItsLengthAndLoopingClipWraps) {
    audio_->PlayClip(0, "get", 1, false);
    audio_->PlayClip(1, "get", 1, true);
    audio_->Advance(kStep);
    EXPECT_TRUE(audio_->IsChannelPlaying(0));
    EXPECT_FLOAT_EQ(audio_->ChannelPosition(0), 0.25f);
    audio_->Advance(kStep);  // 0.5 s: the clip's length
    EXPECT_FALSE(audio_->IsChannelPlaying(0));
    EXPECT_FLOAT_EQ(audio_->ChannelPosition(0), 0.0f);
    EXPECT_THAT(Calls(), Contains("stop 0"));
    EXPECT_TRUE(audio_->IsChannelPlaying(1));
    audio_->Advance(kStep);
    // After 0.75 s a looping clip of 0.5 s has wrapped once and stands at 0.25 s.
    EXPECT_FLOAT_EQ(audio_->ChannelPosition(1), 0.25f);
    EXPECT_THAT(Calls(), Not(Contains("stop 1")));
}

TEST_F(AudioTest, MusicFadesInAndOutOnTheFrameClock) {
    struct Point {
        float time;
        float level;
    };
    // PlayMusic("tune", 2) at 0, StopMusic(1) at 2.5; the tune is mixed at 0.8.
    const Point expected[] = {{0.0f, 0.0f}, {0.5f, 0.2f},  {1.0f, 0.4f},  {1.5f, 0.6f}, {2.0f, 0.8f},
                              {2.5f, 0.8f}, {2.75f, 0.6f}, {3.0f, 0.4f}, {3.25f, 0.2f}, {3.5f, 0.0f}};
    audio_->PlayMusic("tune", 2);
    float now = 0;
    for (const Point& p : expected) {
        while (now < p.time) {
            audio_->Advance(kStep);
            now += kStep;
        }
        // The exact comparison works because 0.25 steps add up without rounding. The fade starts
        // here but has not moved yet, so this point still expects 0.8.
        if (now == 2.5f) audio_->StopMusic(1);
        EXPECT_NEAR(audio_->MusicLevel(), p.level, 1e-5f) << "at " << p.time << " s";
    }
    EXPECT_THAT(Calls(), Contains("volume 16 0.20"));
    EXPECT_EQ(Calls().back(), "stop 16");
}

TEST_F(AudioTest, FadeHoldsWhilePaused) {
    audio_->PlayMusic("tune2", 1);
    audio_->Advance(kStep);
    audio_->PauseAll();
    Run(2);
    // One step of a 1 s fade gives 0.25. The 2 s spent paused would have finished the fade if it
    // had gone on.
    EXPECT_FLOAT_EQ(audio_->MusicLevel(), 0.25f);
    audio_->ResumeAll();
    audio_->Advance(kStep);
    EXPECT_FLOAT_EQ(audio_->MusicLevel(), 0.5f);
}

TEST_F(AudioTest, PlayMusicKeepsTheSameTuneAndReplacesAnother) {
    audio_->PlayMusic("tune", 0);
    Run(1);
    audio_->PlayMusic("tune", 0);
    // The second request finds the tune already playing and does not start it again, so it keeps
    // its position.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "play 16 tune loop=1 volume=0.80"), 1);
    audio_->PlayMusic("tune2", 0);
    EXPECT_EQ(Calls().back(), "play 16 tune2 loop=1 volume=1.00");
    // A tune fading out is started again rather than left to die.
    audio_->StopMusic(1);
    audio_->PlayMusic("tune2", 0);
    EXPECT_EQ(Calls().back(), "play 16 tune2 loop=1 volume=1.00");
    EXPECT_FLOAT_EQ(audio_->MusicLevel(), 1.0f);
}

TEST_F(AudioTest, MusicCuePlayedAsCueIsTheMusicAndStopCueReachesIt) {
    EXPECT_FLOAT_EQ(audio_->PlayCue("tune"), 4.0f);
    // The cue's kind picks the channel: a music cue goes to 16 even when asked for through
    // PlayCue, and PlayCue still returns its length.
    EXPECT_EQ(Calls().back(), "play 16 tune loop=1 volume=0.80");
    audio_->StopCue("tune", 0);
    EXPECT_EQ(Calls().back(), "stop 16");
    EXPECT_EQ(audio_->MusicLevel(), 0.0f);
}

TEST_F(AudioTest, StopCueFadesEveryCopyAndNothingElse) {
    audio_->PlayCue("hum");
    audio_->PlayCue("hum");
    audio_->PlayCue("get");
    audio_->StopCue("hum", 0.5f);
    audio_->Advance(kStep);
    // Each copy of "hum" starts at its mixed volume of 0.5 and fades over 0.5 s, so one step
    // leaves 0.25.
    EXPECT_THAT(Calls(), Contains("volume 17 0.25"));
    EXPECT_THAT(Calls(), Contains("volume 18 0.25"));
    audio_->Advance(kStep);
    EXPECT_THAT(Calls(), Contains("stop 17"));
    EXPECT_THAT(Calls(), Contains("stop 18"));
    EXPECT_THAT(Calls(), Contains("stop 19"));  // "get" ended on its own at 0.5 s
    EXPECT_THAT(Calls(), Not(Contains("volume 19 0.50")));
}

TEST_F(AudioTest, ResumeAllResumesOnlyWhatWasPlaying) {
    audio_->PlayClip(0, "hum", 1, true);   // playing
    audio_->PlayClip(1, "hum", 1, true);   // paused by its owner before the pause
    audio_->PlayClip(2, "get", 1, false);  // ended before the pause
    audio_->PlayMusic("tune", 0);
    audio_->PauseChannel(1);
    Run(0.5f);
    ASSERT_FALSE(audio_->IsChannelPlaying(2));
    // The commands of the set-up are cleared so that the exact lists below start with the pause.
    silent_->ClearCalls();

    audio_->PauseAll();
    // Channel 1 was already paused and channel 2 has ended, so neither gets a pause command.
    EXPECT_THAT(Calls(), ElementsAre("pause 0", "pause 16"));
    float position = audio_->ChannelPosition(0);
    Run(1);
    EXPECT_FLOAT_EQ(audio_->ChannelPosition(0), position) << "a held clip does not move on";
    audio_->PlayClip(3, "hum", 1, true);  // started during the pause: held at once
    audio_->ResumeChannel(1);             // its owner lets it go, but the hold still stands
    audio_->ResumeAll();
    // "resume 1" comes after "resume 0", so ResumeChannel(1) sent nothing while the hold stood;
    // ResumeAll then released the channels in number order.
    EXPECT_THAT(Calls(), ElementsAre("pause 0", "pause 16", "play 3 hum loop=1 volume=0.50", "pause 3", "resume 0",
                                     "resume 1", "resume 3", "resume 16"));
    EXPECT_FALSE(audio_->IsChannelPlaying(2));
}

TEST_F(AudioTest, OwnerPauseSurvivesResumeAll) {
    audio_->PlayClip(0, "hum", 1, true);
    audio_->PauseAll();
    // The owner's pause and the general hold are kept apart, and a channel runs again only once
    // both are lifted.
    audio_->PauseChannel(0);
    audio_->ResumeAll();
    EXPECT_THAT(Calls(), Not(Contains("resume 0")));
    audio_->ResumeChannel(0);
    EXPECT_EQ(Calls().back(), "resume 0");
}

TEST_F(AudioTest, ChannelVolumeMixesWithTheClipVolume) {
    audio_->PlayClip(4, "hum", 0.5f, true);
    // The channel volume 0.5 times the clip's own 0.5 gives 0.25; at channel volume 1 the clip's
    // 0.5 is left.
    EXPECT_EQ(Calls().back(), "play 4 hum loop=1 volume=0.25");
    audio_->SetChannelVolume(4, 1);
    EXPECT_EQ(Calls().back(), "volume 4 0.50");
    audio_->StopChannel(4);
    EXPECT_FALSE(audio_->IsChannelPlaying(4));
}

TEST_F(AudioTest, BusyVoicesDropTheCueWithALogLine) {
    // No time passes and "hum" loops, so every voice stays taken. The next cue returns 0, as an
    // unknown one does, and does not push out a playing voice.
    for (int i = 0; i < Audio::kCueVoices; ++i) ASSERT_FLOAT_EQ(audio_->PlayCue("hum"), 1.0f);
    EXPECT_EQ(audio_->PlayCue("get"), 0.0f);
    EXPECT_TRUE(sink_.Contains("cue voices are busy; \"get\" not played"));
}

TEST_F(AudioTest, ChannelOutsideTheGameRangeIsAProgrammerError) {
    // The first number past the game's range is refused too, so direct clips cannot touch the
    // music or cue channels.
    EXPECT_THROW(audio_->PlayClip(Audio::kGameChannels, "get", 1, false), std::out_of_range);
    EXPECT_THROW(audio_->IsChannelPlaying(-1), std::out_of_range);
}

// A backend whose device never opens.
class NoDeviceBackend : public SilentAudioBackend {
public:
    // The returned text is the reason for the failure and appears in the log line checked below.
    std::string Open(int) override { return "no device here"; }
};

TEST_F(AudioTest, NoDeviceFallsBackToSilence) {
    Audio audio(audio_->Cues(), std::make_unique<NoDeviceBackend>());
    EXPECT_FLOAT_EQ(audio.PlayCue("get"), 0.5f);
    EXPECT_TRUE(sink_.Contains("Audio: no sound device (no device here); playing silently"));
    audio.PlayClip(0, "get", 1, false);
    EXPECT_TRUE(audio.IsChannelPlaying(0));
    // Clips still run and end by their length without a device, so code waiting for a sound to
    // finish does not hang.
    audio.Advance(0.5f);
    EXPECT_FALSE(audio.IsChannelPlaying(0));
    // Two sounds were started, but the missing device is reported once.
    EXPECT_EQ(sink_.Count("playing silently"), 1);
}

}  // namespace
}  // namespace hoshi::platform

/*
 * Exercises SoundManager through its public calls and checks the result on the silent backend's
 * call list, the channels and the log. Most requests only take effect when a frame is stepped, so
 * the tests alternate calls with Frames, where one frame is 0.25 s. Awake gives a manager past its
 * first frame; tests about earlier requests take Instance directly. Backend channel 0 carries the
 * music and effect i plays on channel i + 1. The load tests swap in a backend whose preloading
 * finishes on command.
 */
#include "sound/SoundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "sound/SoundFixture.h"

namespace hoshi::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

class SoundManagerTest : public SoundFixture {};

TEST_F(SoundManagerTest, ANameQueuedThreeTimesInAFrameStartsOnceAndOneStartsAFrame) {
    SoundManager& sound = Awake();
    sound.playSE("get");
    sound.playSE("get");
    sound.playSE("long");
    sound.playSE("get");
    // The third "get" is dropped although "long" was queued in between: the whole queue is
    // searched for the name, not just its end.
    EXPECT_EQ(sound.Requests(), (std::deque<std::string>{"get", "long"}));
    Frames(1);
    EXPECT_EQ(Plays("get"), 1);
    EXPECT_EQ(Plays("long"), 0) << "at most one queued effect starts a frame";
    Frames(1);
    EXPECT_EQ(Plays("long"), 1);
    EXPECT_EQ(Plays("get"), 1);
}

TEST_F(SoundManagerTest, TheSixteenthRequestWhileEveryChannelIsBusyIsDropped) {
    SoundManager& sound = Awake();
    // "hum" loops, so it never gives its channel back. The frame after each request is needed
    // because a second "hum" in the same frame would merge with the first.
    for (int i = 0; i < SoundManager::SE_CHANNEL_NUM; ++i) {
        sound.playSE("hum");
        Frames(1);
    }
    EXPECT_EQ(Plays("hum"), 15);
    for (int i = 0; i < SoundManager::SE_CHANNEL_NUM; ++i) EXPECT_EQ(sound.Effect(i).Clip(), "hum");
    sound.playSE("get");
    Frames(1);
    EXPECT_EQ(Plays("get"), 0);
    EXPECT_TRUE(sound.Requests().empty()) << "dropped, not kept for later";
}

TEST_F(SoundManagerTest, AnEffectPlaysItsRepeatCountThenLetsGoOfItsChannel) {
    SoundManager& sound = Awake();
    sound.playSE("get", 3);
    Frames(1);
    // Each play takes two frames of 0.25 s plus one in which its end is noticed, so three plays
    // need about 9 frames and 12 leave some to spare.
    Frames(12);  // 0.5 s clips, each noticed finished a frame later
    EXPECT_EQ(Plays("get"), 3);
    EXPECT_FALSE(sound.Effect(0).HasClip());
    // With a default count of 0 the clip plays once, which brings the total from 3 to 4, and the
    // channel is not cleared afterwards as it was after the counted repeats.
    sound.setDefaultLoopCountSE("get", 0);
    sound.playSE("get");
    Frames(4);
    EXPECT_EQ(Plays("get"), 4);
    EXPECT_EQ(sound.Effect(0).Clip(), "get") << "a finished effect without repeats keeps its clip";
}

TEST_F(SoundManagerTest, StopSEDropsItsRequestsAndKeepsTheOthersInOrder) {
    SoundManager& sound = Awake();
    // One "hum" is already playing and another gets queued below, so stopSE has to deal with both
    // the channel and the queue.
    sound.playSE("hum");
    Frames(1);
    sound.playSE("get");
    sound.playSE("hum");
    sound.playSE("long");
    sound.stopSE("hum");
    EXPECT_EQ(sound.Requests(), (std::deque<std::string>{"get", "long"}));
    EXPECT_FALSE(sound.Effect(0).HasClip());
    // Effect 0 is channel 1 on the backend, since channel 0 belongs to the music.
    EXPECT_THAT(silent->Calls(), Contains("stop 1"));
}

TEST_F(SoundManagerTest, PlayingTheMusicAlreadyPlayingReturnsFalseAndDoesNotRestartIt) {
    SoundManager& sound = Awake();
    EXPECT_FALSE(sound.playBGM(""));
    EXPECT_TRUE(sound.playBGM("tune"));
    Frames(2);
    EXPECT_FALSE(sound.playBGM("tune"));
    EXPECT_EQ(Plays("tune"), 1);
    // Two frames of 0.25 s give exactly 0.5 s. A restart by the second playBGM would have put the
    // position back to 0.
    EXPECT_EQ(audio->ChannelPosition(0), 0.5f);
    EXPECT_TRUE(sound.playBGM("tune2"));
    EXPECT_EQ(sound.Music().Clip(), "tune2");
}

TEST_F(SoundManagerTest, TwoMuteOnsThenOneMuteOffResumeEverythingOnTheNextFrame) {
    SoundManager& sound = Awake();
    sound.playBGM("tune");
    sound.playSE("hum");
    Frames(1);
    sound.MuteOn();
    // Pausing is a state and not a counter: the second call changes nothing, and a single MuteOff
    // is enough to undo both. The 2 in the log is the music plus "hum".
    sound.MuteOn();
    EXPECT_EQ(log.Count("SoundManager.中断処理します"), 1);
    EXPECT_EQ(log.Count("停止したサウンド数2"), 1) << "the second MuteOn pauses nothing more";
    EXPECT_THAT(silent->Calls(), Contains("pause 0"));
    EXPECT_THAT(silent->Calls(), Contains("pause 1"));
    sound.playSE("get");
    Frames(1);
    EXPECT_EQ(Plays("get"), 0) << "effects requested while paused wait";
    sound.MuteOff();
    // MuteOff only asks for the resume. The channels go on in the next frame, and the waiting
    // "get" starts in the frame after that.
    EXPECT_THAT(silent->Calls(), Not(Contains("resume 0")));
    Frames(1);
    EXPECT_THAT(silent->Calls(), Contains("resume 0"));
    EXPECT_THAT(silent->Calls(), Contains("resume 1"));
    EXPECT_TRUE(log.Contains("サウンドのネームBGM"));
    EXPECT_TRUE(log.Contains("サウンドのネームSE01"));
    Frames(1);
    EXPECT_EQ(Plays("get"), 1);
    EXPECT_EQ(sound.Effect(0).Clip(), "hum") << "a channel waiting for its resume is not free";
    EXPECT_EQ(sound.Effect(1).Clip(), "get");
}

TEST_F(SoundManagerTest, MusicStartedWhilePausedStaysPausedUntilMuteOff) {
    SoundManager& sound = Awake();
    sound.MuteOn();
    EXPECT_TRUE(sound.playBGM("tune"));
    // Four frames are a full second, so a clip that was running would stand at 1.0 here.
    Frames(4);
    EXPECT_TRUE(sound.Music().Paused());
    EXPECT_EQ(audio->ChannelPosition(0), 0.0f) << "a paused clip stands still";
    sound.MuteOff();
    Frames(1);
    EXPECT_FALSE(sound.Music().Paused());
    EXPECT_TRUE(sound.Music().IsPlaying());
}

TEST_F(SoundManagerTest, AFadeOutRampsTheMusicDownOverItsLengthThenStopsIt) {
    SoundManager& sound = Awake();
    sound.playBGM("tune");
    Frames(1);
    sound.stopFadeBGM(2);
    // A fade of 2 s takes 8 frames and loses 0.125 in each, so frame 3 leaves 0.625. The loop ends
    // at frame 7 because the eighth step reaches 0 and removes the clip.
    for (int frame = 1; frame < 8; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(sound.Music().Volume(), 1 - frame * 0.125f) << "frame " << frame;
    }
    Frames(1);
    EXPECT_FALSE(sound.Music().HasClip());
    EXPECT_FALSE(audio->IsChannelPlaying(0));
}

TEST_F(SoundManagerTest, APlayBGMDuringAFadeOutCancelsIt) {
    SoundManager& sound = Awake();
    sound.playBGM("tune");
    Frames(1);
    sound.stopFadeBGM(2);
    Frames(3);
    EXPECT_TRUE(sound.playBGM("tune2"));
    EXPECT_FALSE(sound.FadeOutRunning());
    // Three seconds, longer than the whole fade. A fade-out that survived the new request would
    // have stopped the music by now.
    Frames(12);
    EXPECT_EQ(sound.Music().Clip(), "tune2");
    EXPECT_FLOAT_EQ(sound.Music().Volume(), 1);
    sound.stopFadeBGM(2);
    Frames(2);
    // Normally a request for the clip already playing returns false. During a fade-out it must be
    // accepted, or the fade would go on to silence the music just asked for.
    EXPECT_TRUE(sound.playBGM("tune2")) << "the music fading out starts again when asked for";
    Frames(12);
    EXPECT_TRUE(sound.Music().IsPlaying());
}

// Fades of length 0 are immediate (no division by zero), and a fade whose length is not a whole
// number of frames never pushes the volume past 1.
TEST_F(SoundManagerTest, FadesOfAnyLengthKeepTheVolumeWithinZeroAndOne) {
    SoundManager& sound = Awake();
    sound.playFadeBGM("tune", 0);
    Frames(1);
    EXPECT_FLOAT_EQ(sound.Music().Volume(), 1);
    EXPECT_FALSE(sound.FadeInRunning());
    sound.stopFadeBGM(0);
    Frames(1);
    EXPECT_FALSE(sound.Music().HasClip());

    sound.playFadeBGM("tune", 0.3);
    Frames(1);
    // One frame is 0.25 s of 0.3 s, about 0.83 of the full volume.
    EXPECT_NEAR(sound.Music().Volume(), 0.25 / 0.3, 1e-5);
    Frames(1);
    EXPECT_FLOAT_EQ(sound.Music().Volume(), 1) << "0.5 s into a 0.3 s fade is the full volume, not 1.67";

    // Both factors lie above 1, and the channel must still end at 1. The default of -1 below must
    // likewise end at 0 rather than go negative.
    sound.volumeSE.vol = 2;
    sound.setDefaultVolumeSE("get", 3);
    sound.playSE("get");
    Frames(1);
    EXPECT_FLOAT_EQ(sound.Effect(0).Volume(), 1);
    sound.setDefaultVolumeSE("get", -1);
    Frames(1);
    EXPECT_FLOAT_EQ(sound.Effect(0).Volume(), 0);
    sound.SetBGMClip(1.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(sound.Music().Volume(), 1) << "SetBGMClip outside 0–1 is ignored";
}

TEST_F(SoundManagerTest, MuteSwitchesSilenceTheirChannelsWithoutStoppingThem) {
    SoundManager& sound = Awake();
    sound.playBGM("tune");
    sound.playSE("hum");
    Frames(1);
    sound.volumeBGM.mute = true;
    sound.volumeSE.mute = true;
    Frames(1);
    // The calls read "volume", the channel and the level. The channels keep playing at level 0, so
    // switching the mute off needs no restart.
    EXPECT_THAT(silent->Calls(), Contains("volume 0 0.00"));
    EXPECT_THAT(silent->Calls(), Contains("volume 1 0.00"));
    EXPECT_TRUE(sound.Music().IsPlaying());
    sound.volumeBGM.mute = false;
    Frames(1);
    // Only the music comes back. The effect stays muted, and its channel must not send another
    // volume after this one.
    EXPECT_EQ(silent->Calls().back(), "volume 0 1.00");
}

TEST_F(SoundManagerTest, MusicAskedForBeforeTheFirstFrameWaitsAndThenPlays) {
    // Instance is used without a frame, so the packages are not loaded yet. The true from playBGM
    // means that the request was accepted, not that the clip has started.
    SoundManager& sound = SoundManager::Instance();
    EXPECT_TRUE(sound.playBGM("tune"));
    EXPECT_EQ(Plays("tune"), 0);
    EXPECT_TRUE(log.Contains("_playBGM()tune"));
    Frames(2);
    EXPECT_EQ(Plays("tune"), 1);
    EXPECT_TRUE(sound.isLoaded("bgm"));
    EXPECT_TRUE(sound.isLoaded("se"));
}

TEST_F(SoundManagerTest, MusicOfAMissingPackageWaitsAndTheLatestRequestWins) {
    // Written before Awake, since the first frame loads the packages. "tune2" stays in the cue
    // table but now belongs to no package, so its wait cannot end by itself.
    content.Write("sound/bgm.json", R"(["tune"])");
    SoundManager& sound = Awake();
    EXPECT_TRUE(sound.playBGM("tune2"));
    Frames(3);
    EXPECT_EQ(Plays("tune2"), 0);
    EXPECT_GE(log.Count("_playBGM()tune2"), 3) << "it says so every frame";
    EXPECT_TRUE(sound.playBGM("tune"));
    Frames(1);
    // The count is taken one frame after the new request, and two further frames must not add to
    // it.
    const int waits = log.Count("_playBGM()tune2");
    Frames(2);
    EXPECT_EQ(log.Count("_playBGM()tune2"), waits) << "the newer request ended the wait";
    EXPECT_EQ(sound.Music().Clip(), "tune");
}

// A backend still decoding its clips: the packages stay on the loading list meanwhile.
class SlowBackend : public platform::SilentAudioBackend {
public:
    bool ready = false;
    // The returned function is asked whether loading has finished. It captures this, so it must
    // not be called after the backend is gone.
    std::function<bool()> Preload(const std::vector<const platform::Cue*>&) override {
        return [this] { return ready; };
    }
};

class SoundManagerLoadTest : public SoundFixture {
protected:
    SoundManagerLoadTest() {
        // The base constructor has already registered its own Audio. It must leave the engine
        // before the assignment below destroys it, and silent has to point to the new backend so
        // that Plays counts there.
        engine.RemoveSystem(audio.get());
        auto backend = std::make_unique<SlowBackend>();
        slow = backend.get();
        silent = slow;
        audio = std::make_unique<platform::Audio>(
            platform::CueTable::Load((content.Dir() / "sound" / "cues.json").string()), std::move(backend));
        engine.AddSystem(audio.get());
    }
    SlowBackend* slow = nullptr;
};

TEST_F(SoundManagerLoadTest, MusicAndEffectsWaitForTheirPackageWithoutHoldingTheFrame) {
    SoundManager& sound = Awake();
    EXPECT_TRUE(sound.playBGM("tune"));
    sound.playSE("get");
    Frames(5);
    EXPECT_FALSE(sound.isLoaded("bgm"));
    EXPECT_EQ(Plays("tune"), 0);
    // This differs from the case of busy channels, where the request is thrown away.
    EXPECT_EQ(sound.Requests().size(), 1u) << "an effect waits while its package loads, it is not dropped";
    slow->ready = true;
    Frames(2);
    EXPECT_TRUE(sound.isLoaded("bgm"));
    EXPECT_EQ(Plays("tune"), 1);
    EXPECT_EQ(Plays("get"), 1);
}

// MuteOff from the ad network's thread runs on the frame thread, in the next frame.
TEST_F(SoundManagerTest, ThreadedMuteOffIsPostedToTheFrame) {
    SoundManager& sound = Awake();
    sound.playBGM("tune");
    Frames(1);
    sound.MuteOn();
    std::thread ad_thread([] { SoundManager::PostMuteOff(); });
    // The thread may post at any moment, so frames are stepped until the pause ends, with a limit
    // of 100 so that a lost post fails the test instead of hanging it.
    for (int frame = 0; frame < 100 && sound.IsPaused(); ++frame) Frames(1);
    ad_thread.join();
    Frames(1);
    EXPECT_FALSE(sound.IsPaused());
    EXPECT_TRUE(sound.Music().IsPlaying());
    EXPECT_TRUE(log.Contains("SoundManager.復帰処理します"));
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItselfAndTheFirstSurvivesLoads) {
    SoundManager& sound = Awake();
    // The second manager arrives as a component of an ordinary object. Within one frame the whole
    // object must be gone, not only the component.
    platform::SceneObject* copy = engine.Scenes().CreateObject("AnotherSound");
    copy->AddComponent<SoundManager>();
    Frames(1);
    EXPECT_EQ(engine.Scenes().Find("AnotherSound"), nullptr);
    content.Write("scenes/Next.json", R"({"objects": [{"name": "Thing"}]})");
    ASSERT_TRUE(engine.Scenes().LoadNow("Next"));
    // The same address after a scene load means that the first manager outlived the change of
    // scenes and was not made anew.
    EXPECT_EQ(&SoundManager::Instance(), &sound);
}

}  // namespace
}  // namespace hoshi::test

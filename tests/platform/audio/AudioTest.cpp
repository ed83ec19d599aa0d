/*
 * Checks when sounds start and end by ticking an engine by hand, so no test waits for real time.
 * Tests take clips by name from the engine's audio system, give them to sources on new objects and
 * advance in small ticks. Playback follows the same frame clock with a mixer or without any sound
 * device, and the last two tests cover one of these each.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/ScopedEnv.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;
using namespace platform::audio;

namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioSource* MakeSource(const char* clip) {
        auto* source = engine.CreateGameObject("Source")->AddComponent<AudioSource>();
        source->SetClip(audio.Clip(clip));
        return source;
    }
    void Advance(double seconds) {
        // Ticks in steps of 0.05 s, rounding up: 0.26 s becomes six ticks, 0.30 s. The 1e-9 keeps
        // accumulated rounding errors from adding a tick to an exact multiple.
        for (double done = 0; done < seconds - 1e-9; done += 0.05)
            engine.Tick(0.05);
    }

    // Declared before the audio reference, which is obtained from it.
    Engine engine;
    AudioSystem& audio = AudioSystem::Of(engine);
};

} // namespace

TEST_F(AudioTest, ASoundPlaysForItsClipsLengthOnTheFrameClock) {
    struct Case {
        const char* name;
        float pitch;
        bool loop;
        double after;
        bool playing;
    };
    const float length = audio.Clip("Chime")->Length();
    ASSERT_GT(length, 0.2f);
    // The margins of 0.06 exceed one tick. Stopping 0.06 before the end, even rounded up by almost
    // 0.05, still leaves the sound playing.
    const Case cases[] = {
        {"just before the end", 1, false, length - 0.06, true},
        {"after the end", 1, false, length + 0.06, false},
        {"twice the pitch, half the time", 2, false, length / 2 + 0.06, false},
        {"a loop goes on", 1, true, length * 3, true},
    };
    for (const auto& c : cases) {
        AudioSource* source = MakeSource("Chime");
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->Play();
        EXPECT_TRUE(source->IsPlaying()) << c.name;
        Advance(c.after);
        EXPECT_EQ(source->IsPlaying(), c.playing) << c.name;
        // Removed at once, so a looping source does not carry on into a later case.
        engine.DestroyImmediate(&source->GetGameObject());
    }
}

TEST_F(AudioTest, StoppingChangingTheClipOrDisablingEndsTheSound) {
    AudioSource* source = MakeSource("Track1");
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // Changing the clip ends the sound; the new clip stays silent until Play is called.
    source->SetClip(audio.Clip("Pop"));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());

    AudioSource* empty = engine.CreateGameObject("Empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying()) << "nothing to play without a clip";
}

TEST_F(AudioTest, ClipsAreKnownByNameAndUnknownNamesAreLoggedOnce) {
    LogCapture log;
    for (const char* name : {"Click", "Pop", "Drop", "Merge", "Coin", "Chime", "Fanfare", "Whoosh", "Track1"})
        EXPECT_NE(audio.Clip(name), nullptr) << name;
    EXPECT_EQ(audio.Clip("Thunder"), nullptr);
    EXPECT_EQ(audio.Clip("Thunder"), nullptr);
    // Two failed lookups, one warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Audio clip 'Thunder' does not exist"), 1);

    // A name that was missed before can still be added and is then found. Its length includes the
    // rest: 0.5 + 0.25 = 0.75 s.
    audio.AddClip(AudioClip::Synthesize("Thunder", {{80, 40, 0.5f, Waveform::Square, 0.8f, 0.25f}}));
    ASSERT_NE(audio.Clip("Thunder"), nullptr);
    EXPECT_NEAR(audio.Clip("Thunder")->Length(), 0.75f, 1e-3);
    // Values above 1 are cut to 1.
    audio.SetMasterVolume(3);
    EXPECT_EQ(audio.MasterVolume(), 1);
}

TEST_F(AudioTest, WithTheDummyDriverSoundGoesThroughTheMixer) {
    // Has to be set before OpenDevice, as SDL picks its driver when audio is opened.
    test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(audio.OpenDevice());
    AudioSource* first = MakeSource("Coin");
    AudioSource* second = MakeSource("Coin");
    first->SetVolume(0.5f);
    first->SetPitch(1.1f);
    first->Play();
    second->Play();
    EXPECT_TRUE(first->IsPlaying());
    Advance(1);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingWorksSilently) {
    test::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    EXPECT_FALSE(audio.OpenDevice());
    // A second attempt fails the same way but does not log again.
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_EQ(log.Count(LogLevel::Warning, "No sound device"), 1);
    AudioSource* source = MakeSource("Pop");
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Advance(0.5);
    EXPECT_FALSE(source->IsPlaying());
}

// The audio service in the game scene: the sound queue, overlapping and exhausted sources, the music and
// its dips, the saved volumes and the silence during advertisements.
#include "core/audio/AudioAdsLogic.h"
#include "core/audio/AudioBuilder.h"
#include "core/audio/AudioFeature.h"
#include "core/audio/IRoomVisitors.h"
#include "core/save/SaveTestSupport.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/json/Fields.h"

#include "framework/DefaultBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Audio::AudioFeature;
using Audio::Data::EnumSound;
using Audio::Data::EnumTrack;

// The room as the game's sounds see it.
class FakeRoom : public framework::DefaultBehaviour, public Audio::IRoomVisitors {
public:
    framework::Event<>& VisitorArrived() override { return arrived; }
    bool IsDayInRoom() const override { return day; }
    bool IsRoomBusy() const override { return busy; }

    // Handed out by reference above, so a test that invokes it reaches whatever subscribed through
    // the interface.
    framework::Event<> arrived;
    bool day = true;
    bool busy = false;
};

// Builds the audio service into a scene and gives short access to its queue and sources. Start or
// StartWithSavedVolumes has to run before the helpers that use Audio(), which dereferences the
// object it looks up without a null check.
class AudioLogicTest : public savetest::SaveSceneTest {
protected:
    void Start() {
        StartScene([](platform::Scene& scene) { Audio::BuildAudio(scene); });
    }
    // The save has to be in Prefs before the scene starts, because the volumes are taken over
    // during loading.
    void StartWithSavedVolumes(float track, float sounds) {
        SaveAndLoadData::Data::StoredData root;
        root.sessionsCount = 2;
        root.audio = std::make_shared<Audio::Data::AudioStoredData>();
        root.audio->trackVolumeInPercent = track;
        root.audio->soundsVolumeInPercent = sounds;
        Prefs().SetString("StoredData", platform::json::ToSaveJson(root));
        Start();
    }
    AudioFeature& Audio() { return *engine.FindObjectOfType<AudioFeature>(true); }
    // This only fills the queue; the sounds start with the next Frame. The 1.0 is the pitch.
    void Request(EnumSound sound, int times = 1) {
        for (int i = 0; i < times; ++i)
            Audio().soundsToPlay.push_back({sound, 1.0f});
    }
    // Counts sources, not kinds: one sound playing on two sources counts twice.
    int PlayingSounds() {
        int playing = 0;
        for (const auto& source : Audio().soundsAudioSources)
            playing += source->IsPlaying() ? 1 : 0;
        return playing;
    }
    // Returns the first playing source in the list, or null when the music is silent.
    platform::audio::AudioSource* PlayingTrack() {
        for (const auto& source : Audio().tracksAudioSources)
            if (source->IsPlaying())
                return source.Get();
        return nullptr;
    }
    // PrepareData runs first, so that the value is what a save made now would hold and not merely
    // what was loaded.
    float SavedTrackVolume() {
        Facade().PrepareData();
        return Facade().data->audio->trackVolumeInPercent;
    }
};

TEST_F(AudioLogicTest, EverySoundHasSettingsAndAClipOfItsOwn) {
    Start();
    auto& library = platform::audio::AudioSystem::Of(engine);
    // Walking the name table means that a sound added to the enum without settings or a clip fails
    // here by itself.
    for (const auto& entry : Extensions::EnumNames<EnumSound>::entries) {
        if (entry.value == EnumSound::None)
            continue;
        const auto* settings = Audio().settings.Sound(entry.value);
        ASSERT_NE(settings, nullptr) << entry.name;
        EXPECT_EQ(settings->clip, entry.name);
        auto clip = library.Clip(settings->clip);
        ASSERT_NE(clip, nullptr) << entry.name;
        EXPECT_GT(clip->Length(), 0.0f);
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST_F(AudioLogicTest, TwoRequestsOfANonOverlappingSoundInOneFramePlayOnce) {
    Start();
    Request(EnumSound::AddCoins, 2);
    Request(EnumSound::Match, 2);
    Frame();
    // AddCoins may not overlap itself and starts once, while Match may and starts twice, which
    // makes 3.
    EXPECT_EQ(PlayingSounds(), 3);
    EXPECT_TRUE(Audio().soundsToPlay.empty());
    ASSERT_EQ(Audio().activeSounds.size(), 3u);

    Request(EnumSound::AddCoins);
    Frame();
    EXPECT_EQ(Audio().activeSounds.size(), 3u) << "still playing: the new request is skipped";
    // One second outlasts the clips in play, so the active list empties and AddCoins may start
    // again.
    Run(1.0);
    EXPECT_TRUE(Audio().activeSounds.empty());
    Request(EnumSound::AddCoins);
    Frame();
    EXPECT_EQ(PlayingSounds(), 1) << "once it has ended it plays again";
}

// Tells whether a sound of this kind is active, whatever its pitch. A request dropped for want of
// a source does not get into the active list.
bool Started(const AudioFeature& audio, EnumSound sound) {
    return std::any_of(audio.activeSounds.begin(), audio.activeSounds.end(),
                       [&](const Audio::Data::SoundData& active) { return active.type == sound; });
}

TEST_F(AudioLogicTest, ABusyBoardsBurstOfSoundsFindsASourceForEachKind) {
    Start();
    // The merge sounds alone would take up the sources. The quest sound is queued last, so it is
    // heard only if a repeated sound gives way.
    Request(EnumSound::Match, 30);
    Request(EnumSound::CompleteQuest);
    Frame();
    EXPECT_EQ(PlayingSounds(), static_cast<int>(Audio().soundsAudioSources.size()));
    EXPECT_TRUE(Started(Audio(), EnumSound::CompleteQuest)) << "it took the source of a repeated merge sound";
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "No more free audio sources for sounds!"), 0);
    EXPECT_TRUE(Audio().soundsToPlay.empty());
}

TEST_F(AudioLogicTest, ASoundWithoutASourceIsDroppedAloneWithOneWarning) {
    Start();
    // Has to come after Start, which creates the sources. With two of them the outcome can be
    // followed by hand.
    Audio().soundsAudioSources.resize(2);
    // Two sources: the third merge sound replaces the first, and the drop still finds a repeat to replace.
    Request(EnumSound::Match, 3);
    Request(EnumSound::ItemDrop);
    Frame();
    EXPECT_EQ(PlayingSounds(), 2);
    EXPECT_TRUE(Started(Audio(), EnumSound::ItemDrop));
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "No more free audio sources for sounds!"), 0);

    // One merge and one drop play, no repeats: the new sounds have no source; one warning for the frame.
    Request(EnumSound::CompleteQuest);
    Request(EnumSound::DropFromChest);
    Frame();
    EXPECT_EQ(PlayingSounds(), 2);
    EXPECT_FALSE(Started(Audio(), EnumSound::CompleteQuest));
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "No more free audio sources for sounds!"), 1);
    // Requests that found no source leave the queue as well, so they do not sound late once a
    // source is free.
    EXPECT_TRUE(Audio().soundsToPlay.empty());
}

TEST_F(AudioLogicTest, SoundWithoutSettingsIsAWarningAndSwitchedOffSoundsPlayNothing) {
    Start();
    // None is the one kind that has no settings, as the loop over all sounds above allows for.
    Request(EnumSound::None);
    Frame();
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "No settings for sound of type None"));
    Audio().settings.soundsDisabled = true;
    Request(EnumSound::Match);
    Frame();
    EXPECT_EQ(PlayingSounds(), 0);
    // The queue is emptied even while sounds are off; otherwise the requests would pile up and
    // burst out when sounds are switched on again.
    EXPECT_TRUE(Audio().soundsToPlay.empty());
}

TEST_F(AudioLogicTest, PitchNeverGoesAboveTheMaximum) {
    Start();
    // Pushed directly, because Request fixes the pitch at 1.
    Audio().soundsToPlay.push_back({EnumSound::Match, 5.0f});
    Frame();
    EXPECT_FLOAT_EQ(Audio().soundsAudioSources[0]->Pitch(), Audio().settings.maxPitch);
}

TEST_F(AudioLogicTest, MusicStartsWithTheGameAndFadesOutWhenNoTrackIsWanted) {
    Start();
    Frame();
    // The pointer is kept because PlayingTrack returns null after the fade, when the volume of
    // this same source is checked.
    platform::audio::AudioSource* track = PlayingTrack();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->Clip()->Name(), "MainTheme");
    EXPECT_TRUE(track->Loop());

    Audio().currentTrack = EnumTrack::None;
    // The missing settings are only a warning; the same frame still begins to fade the running
    // track.
    Frame();
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "No settings for track of type None"));
    // The extra tenth of a second makes sure that the fade has ended.
    Run(Audio().settings.trackFadeTime + 0.1);
    EXPECT_EQ(PlayingTrack(), nullptr);
    EXPECT_FLOAT_EQ(track->Volume(), 1.0f) << "a faded source gets its volume back for the next track";
}

TEST_F(AudioLogicTest, MusicDipsNeverChangeTheSavedMusicVolume) {
    Start();
    Frame();
    platform::audio::AudioSource* track = PlayingTrack();
    ASSERT_NE(track, nullptr);
    // The first dip lasts from 0 to 2 seconds and the second from 1 to 3. Both are open at the
    // first check, where the volume is 0.2 and not 0.2 * 0.2 = 0.04.
    Audio().DuckMusicFor(2.0f);
    Run(1.0);
    Audio().DuckMusicFor(2.0f); // a second dip while the first lasts
    Frame();
    EXPECT_FLOAT_EQ(track->Volume(), 0.2f) << "dips nest without lowering the music further";
    EXPECT_FLOAT_EQ(SavedTrackVolume(), 100.0f);

    // This leads to about 2.5 seconds: the first dip is over and the second still holds the music
    // down. Another second passes its end at 3, and the volume returns.
    Run(1.5);
    EXPECT_EQ(Audio().MusicDucks(), 1);
    EXPECT_FLOAT_EQ(track->Volume(), 0.2f);
    Run(1.0);
    EXPECT_EQ(Audio().MusicDucks(), 0);
    EXPECT_FLOAT_EQ(track->Volume(), 1.0f);
    // A dip lowers the volume of the source alone. The percentage is the player's setting and goes
    // into the save, so it must stay at 100 throughout.
    EXPECT_FLOAT_EQ(Audio().trackVolumeInPercent, 100.0f);
    EXPECT_FLOAT_EQ(SavedTrackVolume(), 100.0f);
}

// Volumes in percent. Music loads as either off or full, so loadedTrack can differ from
// savedTrack, while the sounds volume comes back as saved, for example 35.
struct SavedVolumes {
    float savedTrack, savedSounds, loadedTrack;
};

class AudioSavedVolumesTest : public AudioLogicTest, public ::testing::WithParamInterface<SavedVolumes> {};

TEST_P(AudioSavedVolumesTest, LoadWithMusicEitherOnOrOff) {
    const SavedVolumes c = GetParam();
    StartWithSavedVolumes(c.savedTrack, c.savedSounds);
    EXPECT_FLOAT_EQ(Audio().trackVolumeInPercent, c.loadedTrack);
    EXPECT_FLOAT_EQ(Audio().soundsVolumeInPercent, c.savedSounds);
}

// A music volume of 20 saved while a long sound dipped the music loads as full.
INSTANTIATE_TEST_SUITE_P(Volumes, AudioSavedVolumesTest,
                         ::testing::Values(SavedVolumes{20, 35, 100}, SavedVolumes{0, 100, 0},
                                           SavedVolumes{100, 0, 100}));

TEST_F(AudioLogicTest, NewGameGetsFullVolumesInItsSave) {
    Start();
    // Nothing was saved beforehand, so the audio part must have been created during the start.
    // ASSERT ends the test here if it is null, before the lines below use it.
    ASSERT_NE(Facade().data->audio, nullptr);
    EXPECT_FLOAT_EQ(Facade().data->audio->trackVolumeInPercent, 100.0f);
    EXPECT_FLOAT_EQ(Facade().data->audio->soundsVolumeInPercent, 100.0f);
}

TEST_F(AudioLogicTest, AdvertisementSilencesAudioOnlyWhileItShows) {
    Start();
    auto* ads = engine.FindObjectOfType<Audio::Logic::AudioAdsLogic>(true);
    // With false the audio stays on, so the flag must be checked before anything is silenced.
    ads->OnAdDisplayed(false);
    Frame();
    EXPECT_FALSE(Audio().disabled);

    ads->OnAdDisplayed(true);
    Frame();
    EXPECT_FLOAT_EQ(Audio().soundsAudioSources[0]->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(Audio().tracksAudioSources[0]->Volume(), 0.0f);
    // A false result has to end the silence too, or the game would stay mute after such an
    // advertisement.
    ads->OnAdWatched(false);
    Frame();
    EXPECT_FALSE(Audio().disabled);
    EXPECT_FLOAT_EQ(Audio().soundsAudioSources[0]->Volume(), 1.0f);
    // The flag is logged with a capital letter, so a plain "false" would not match.
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "Audio disabled: False"));
}

// One visit: busyFrames is how long the room keeps animating after the arrival, with 0 for a room
// at rest, and greeted is whether the sound is expected.
struct Visitor {
    bool day;
    int busyFrames;
    bool greeted;
};

class VisitorSoundTest : public AudioLogicTest, public ::testing::WithParamInterface<Visitor> {};

TEST_P(VisitorSoundTest, AVisitorByDayIsGreetedOnceTheRoomHasStoppedAnimating) {
    const Visitor& c = GetParam();
    FakeRoom* room = nullptr;
    // The room is added before BuildAudio, so it already exists when the audio service is put
    // together.
    StartScene([&room](platform::Scene& scene) {
        room = scene.CreateRoot("Room")->AddComponent<FakeRoom>();
        Audio::BuildAudio(scene);
    });
    room->day = c.day;
    room->busy = c.busyFrames > 0;
    // Returns a count, so that a greeting played twice would fail as well as a missing one.
    const auto greeted = [this] {
        const auto& active = Audio().activeSounds;
        return std::count(active.begin(), active.end(), Audio::Data::SoundData{EnumSound::NewVisitor, 1.0f});
    };
    room->arrived.Invoke();
    for (int i = 0; i < c.busyFrames; ++i) {
        Frame();
        EXPECT_EQ(greeted(), 0) << "the room is still animating";
    }
    room->busy = false;
    // The greeting has a few frames to start, but must still be active after them, because sounds
    // that have ended leave the list.
    Frames(3);
    EXPECT_EQ(greeted(), c.greeted ? 1 : 0);
}

// In the last case the room is at rest but it is not day, so the hour alone holds the greeting
// back.
INSTANTIATE_TEST_SUITE_P(DayOrBusy, VisitorSoundTest,
                         ::testing::Values(Visitor{true, 0, true}, Visitor{true, 5, true}, Visitor{false, 0, false}));

} // namespace

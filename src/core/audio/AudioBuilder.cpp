/*
 * Sets up the scene's audio in one pass. The packaged clips go into the engine's clip library,
 * then an "Audio" root object receives the AudioFeature with its settings and its sources, which
 * sit on two child objects, and last come the logics that work on that feature.
 */
#include "core/audio/AudioBuilder.h"

#include "core/audio/AudioAdsLogic.h"
#include "core/audio/AudioClipsSettings.h"
#include "core/audio/AudioFeature.h"
#include "core/audio/AudioLogic.h"
#include "core/audio/AudioSaveAndLoadLogic.h"
#include "core/audio/GameAudioLogic.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Audio {

namespace {

// Enough for a busy board: a burst of merges, drops, flights and coins in one moment.
constexpr int SoundSources = 24;
// One source fades the old track out while the other already plays the new one; with a single
// source, AudioLogic would find none free during a change of track.
constexpr int TrackSources = 2;

} // namespace

void BuildAudio(platform::Scene& scene) {
    platform::Engine& engine = scene.GetEngine();
    Settings::AudioClipsSettings::FromPackage(engine.Packaged()).AddTo(platform::audio::AudioSystem::Of(engine));

    platform::GameObject* object = scene.CreateRoot("Audio");
    auto* feature = object->AddComponent<AudioFeature>();
    feature->settings = Settings::AudioSettings::FromPackage(engine.Packaged());
    platform::GameObject* sounds = object->CreateChild("Sounds");
    // AudioLogic searches these sources in the order they are added here.
    for (int i = 0; i < SoundSources; ++i)
        feature->soundsAudioSources.emplace_back(sounds->AddComponent<platform::audio::AudioSource>());
    platform::GameObject* tracks = object->CreateChild("Tracks");
    for (int i = 0; i < TrackSources; ++i)
        feature->tracksAudioSources.emplace_back(tracks->AddComponent<platform::audio::AudioSource>());

    object->AddComponent<Logic::AudioLogic>();
    object->AddComponent<Logic::AudioSaveAndLoadLogic>();
    object->AddComponent<Logic::GameAudioLogic>();
    object->AddComponent<Logic::AudioAdsLogic>();
}

} // namespace Audio

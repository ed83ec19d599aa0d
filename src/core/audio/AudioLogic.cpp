/*
 * Plays what the AudioFeature asks for. Each update compares the wanted volumes and track with the
 * last ones applied, and takes over the queue of sound requests. A started sound is recorded
 * twice: in _voices, which tells which source plays it and is used to take a source back, and in
 * the feature's activeSounds, which blocks sounds that must not overlap. Routines remove the
 * activeSounds entries and clear a finished track after the length of the clip.
 */
#include "core/audio/AudioLogic.h"

#include "common/Yield.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

#include <algorithm>

namespace Audio::Logic {

using platform::audio::AudioSource;

namespace {

// Sources that no longer exist are passed over; nullptr means that no remaining one is idle.
AudioSource* FirstFree(const std::vector<platform::Ref<AudioSource>>& sources) {
    for (const auto& ref : sources)
        if (AudioSource* source = ref.Get(); source && !source->IsPlaying())
            return source;
    return nullptr;
}

} // namespace

void AudioLogic::OnUpdate() {
    if (!_audio)
        return;
    // Volumes come first, so a sound or track started in this same update already plays at the
    // current volume.
    ApplyVolumes();
    PlaySounds();
    ApplyTrack();
}

void AudioLogic::ApplyVolumes() {
    AudioFeature& audio = *_audio;
    const float trackVolume = audio.PlayedTrackVolumeInPercent();
    // The remembered volumes start at -1, which no percentage equals, so the first update sets
    // every source. After that the sources are written only on a change, which is why the end of a
    // fade has to restore its source's volume itself.
    if (audio.disabled == _audioDisabled && audio.soundsVolumeInPercent == _soundsVolume && trackVolume == _trackVolume)
        return;
    _audioDisabled = audio.disabled;
    _soundsVolume = audio.soundsVolumeInPercent;
    _trackVolume = trackVolume;
    for (const auto& ref : audio.soundsAudioSources)
        if (AudioSource* source = ref.Get())
            source->SetVolume(audio.disabled ? 0.0f : audio.soundsVolumeInPercent / 100.0f);
    for (const auto& ref : audio.tracksAudioSources)
        if (AudioSource* source = ref.Get())
            source->SetVolume(audio.disabled ? 0.0f : trackVolume / 100.0f);
}

void AudioLogic::PlaySounds() {
    AudioFeature& audio = *_audio;
    // The queue may grow while sounds start (a handler appending a sound); those wait for the next update.
    const std::vector<Data::SoundData> requests = std::move(audio.soundsToPlay);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. This comes
    // before the soundsDisabled check, so requests do not pile up while sounds are turned off.
    audio.soundsToPlay.clear();
    if (audio.settings.soundsDisabled)
        return;
    auto& library = platform::audio::AudioSystem::Of(GetEngine());
    bool warned = false;
    // Only sounds still playing may count as repeats in TakeRepeatedSource. The remaining voices
    // keep their order, oldest first.
    std::erase_if(_voices, [](const Voice& voice) { return !voice.source || !voice.source->IsPlaying(); });
    for (const Data::SoundData& request : requests) {
        const Settings::SoundSettings* settings = audio.settings.Sound(request.type);
        if (!settings) {
            platform::Log::Warning(fmt::format("No settings for sound of type {0}", Extensions::EnumName(request.type)),
                                   this);
            continue;
        }
        if (settings->dontOverlap &&
            std::any_of(audio.activeSounds.begin(), audio.activeSounds.end(),
                        [&](const Data::SoundData& active) { return active.type == request.type; }))
            continue;
        auto clip = library.Clip(settings->clip);
        if (!clip)
            continue; // the library has said which clip is missing
        AudioSource* source = FirstFree(audio.soundsAudioSources);
        if (!source)
            source = TakeRepeatedSource();
        if (!source) {
            if (!warned)
                platform::Log::Warning("No more free audio sources for sounds!", this);
            warned = true;
            continue;
        }
        float pitch = request.pitch;
        if (settings->randomizePitch)
            pitch += GetEngine().Rng().Range(-0.1f, 0.1f);
        // The cap comes after the random offset: with a maxPitch of 2, a request of 1.95 that
        // draws +0.1 reaches 2.05 and plays at 2.
        pitch = std::min(pitch, audio.settings.maxPitch);
        source->SetClip(clip);
        source->SetPitch(pitch);
        source->Play();
        _voices.push_back({source, request.type});
        // The request is stored with its own pitch, not the randomised one, so RemoveWhenEnded can
        // find it again by comparing.
        audio.activeSounds.push_back(request);
        // The wait is the clip's own length, whatever the pitch, and it goes on if
        // TakeRepeatedSource stops the sound early; a dontOverlap sound stays blocked for that
        // whole time.
        StartRoutine(RemoveWhenEnded(&audio, request, clip->Length()));
    }
}

// Walks the voices from the oldest and takes the first whose type occurs at least twice. With
// voices of types A, B, C, B, the A is passed over and the source of the first B is taken.
AudioSource* AudioLogic::TakeRepeatedSource() {
    for (auto voice = _voices.begin(); voice != _voices.end(); ++voice) {
        const auto repeats = std::count_if(_voices.begin(), _voices.end(),
                                           [&](const Voice& other) { return other.type == voice->type; });
        AudioSource* source = voice->source.Get();
        if (repeats < 2 || !source)
            continue;
        source->Stop();
        // The caller adds the source again as the newest voice, so the old entry must go or the
        // source would be listed twice. The erase invalidates the iterator, hence the return right
        // after it.
        _voices.erase(voice);
        return source;
    }
    return nullptr;
}

// Static and given its arguments by value, because the routine outlives the call that starts it;
// the feature is checked again after the wait.
platform::Routine AudioLogic::RemoveWhenEnded(platform::Ref<AudioFeature> feature, Data::SoundData request,
                                              float seconds) {
    co_yield Utils::Yield::WaitForSeconds(seconds);
    if (!feature)
        co_return;
    auto& active = feature->activeSounds;
    // Equal requests are interchangeable, so removing the first match is enough. Just one entry
    // goes, and a second equal sound still playing keeps its own.
    if (auto it = std::find(active.begin(), active.end(), request); it != active.end())
        active.erase(it);
}

void AudioLogic::ApplyTrack() {
    AudioFeature& audio = *_audio;
    if (audio.settings.musicDisabled || audio.currentTrack == _track)
        return;
    // Remembered before anything below can fail, so a missing setting or clip is reported once and
    // not in every frame. The start is tried again only after currentTrack changes.
    _track = audio.currentTrack;

    for (const auto& ref : audio.tracksAudioSources) {
        AudioSource* playing = ref.Get();
        if (!playing || !playing->IsPlaying())
            continue;
        platform::Ref<AudioFeature> feature(&audio);
        platform::tween::Tweens::To(
            GetEngine(), [playing] { return playing->Volume(); }, [playing](float v) { playing->SetVolume(v); }, 0,
            audio.settings.trackFadeTime)
            .SetTarget(playing)
            .OnComplete([playing, feature] {
                // The source is freed for the next track, and its volume is restored because the
                // fade left it at 0 and ApplyVolumes writes only when a value changes.
                playing->SetClip(nullptr);
                playing->Stop();
                if (feature)
                    playing->SetVolume(feature->PlayedTrackVolumeInPercent() / 100.0f);
            });
        break;
    }

    // The fading source still counts as playing, so the new track gets another one and starts at
    // once, under the end of the old track.
    AudioSource* source = FirstFree(audio.tracksAudioSources);
    if (!source) {
        platform::Log::Warning("No more free audio sources for tracks!", this);
        return;
    }
    const Settings::TrackSettings* track = audio.settings.Track(audio.currentTrack);
    if (!track) {
        platform::Log::Warning(
            fmt::format("No settings for track of type {0}", Extensions::EnumName(audio.currentTrack)), this);
        return;
    }
    auto clip = platform::audio::AudioSystem::Of(GetEngine()).Clip(track->clip);
    if (!clip)
        return;
    source->SetClip(clip);
    source->SetLoop(track->looping);
    source->Play();
    // Once an update has seen the track cleared to None, setting the same track again counts as a
    // change and plays it anew.
    if (!track->looping)
        StartRoutine(ClearTrackWhenEnded(&audio, clip->Length()));
}

platform::Routine AudioLogic::ClearTrackWhenEnded(platform::Ref<AudioFeature> feature, float seconds) {
    co_yield Utils::Yield::WaitForSeconds(seconds);
    if (AudioFeature* audio = feature.Get())
        audio->currentTrack = Data::EnumTrack::None;
}

} // namespace Audio::Logic

/*
 * Keeps the play state of a source on the frame clock and mirrors it to the mixer when a device is
 * open. Awake gets the channel that Play, Stop and SetVolume use; AudioSystem::OnFrame calls
 * Advance, which moves the time and ends the clip.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform::audio {

void AudioSource::Awake() {
    _channel = AudioSystem::Of(GetEngine()).Register(this);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Halted before Unregister frees the channel, which the next source to register may be given.
    Stop();
    AudioSystem::Of(GetEngine()).Unregister(this);
    _channel = -1;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip)
        return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_channel >= 0)
        AudioSystem::Of(GetEngine()).ApplyVolume(*this);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(0.01f, pitch);
}

void AudioSource::Play() {
    if (!_clip || _channel < 0)
        return;
    // Set before the device check, so a silent run keeps time too.
    _playing = true;
    _time = 0;
    AudioSystem& system = AudioSystem::Of(GetEngine());
    if (!system.IsDeviceOpen())
        return;
    if (Mix_Chunk* chunk = system.Chunk(_clip, _pitch)) {
        system.ApplyVolume(*this);
        Mix_PlayChannel(_channel, chunk, _loop ? -1 : 0);
    }
}

void AudioSource::Stop() {
    const bool wasPlaying = _playing;
    _playing = false;
    _time = 0;
    if (wasPlaying && _channel >= 0 && AudioSystem::Of(GetEngine()).IsDeviceOpen())
        Mix_HaltChannel(_channel);
}

void AudioSource::Advance(double seconds) {
    if (!_playing || !_clip)
        return;
    const float length = _clip->Length();
    // At pitch 2 a 0.2 s clip ends after 0.1 s of real time.
    _time += static_cast<float>(seconds * _pitch);
    if (_time < length)
        return;
    if (_loop && length > 0) {
        // Keeps the overshoot: 1.25 s into a 1 s loop becomes 0.25.
        _time = std::fmod(_time, length);
        return;
    }
    Stop();
}

} // namespace platform::audio

// A player of one clip at a time on its own mixer channel: volume (0..1, times the master volume),
// pitch (speed and tone, taken at Play), loop, play and stop. IsPlaying turns false once the clip's
// length divided by the pitch has passed in real frame time (never for a loop). Disabling the component
// stops it.
#pragma once

#include "platform/core/Component.h"

#include <memory>

namespace platform::audio {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // A new clip stops the current one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // Pitches below 0.01 are taken as 0.01.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // From the start; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds into the clip at natural pitch.
    float Time() const { return _time; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    void Advance(double seconds);

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playing = false;
    float _time = 0;
    int _channel = -1;
};

} // namespace platform::audio

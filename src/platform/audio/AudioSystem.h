// The engine's sound: the clip library (short tones synthesised at start, keyed by name; settings name
// clips from it), the master volume and the SDL mixer. Every AudioSource gets a mixer channel of its own.
// Playing time is kept by the engine's frame clock (real time, FrameStage::Audio), not by the device, so
// IsPlaying and clip ends are the same with or without sound and in every headless run. Window runs open
// the sound device at once; headless runs stay silent unless OpenDevice is called. Without a device
// (none present, SDL_AUDIODRIVER=dummy failing) everything works silently after one logged warning.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform::audio {

class AudioSource;

class AudioSystem {
public:
    static constexpr FrameStage HookStage = FrameStage::Audio;

    explicit AudioSystem(Engine& engine);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    static AudioSystem& Of(Engine& engine);

    // True when sound reaches a device; false (logged once) when there is none.
    bool OpenDevice();
    bool IsDeviceOpen() const { return _open; }

    // The clip of that name, or nullptr (logged once per name).
    std::shared_ptr<const AudioClip> Clip(const std::string& name);
    // Adds or replaces a clip under its name.
    void AddClip(AudioClip clip);
    std::vector<std::string> ClipNames() const;

    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

    void OnFrame();

private:
    friend class AudioSource;
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        int pitchHundredths;
        std::vector<unsigned char> data;
        Mix_Chunk* chunk;
    };

    int Register(AudioSource* source);
    void Unregister(AudioSource* source);
    // The clip at a pitch in the device's format, made once per clip and pitch (to 1/100).
    Mix_Chunk* Chunk(const std::shared_ptr<const AudioClip>& clip, float pitch);
    void ApplyVolume(const AudioSource& source) const;
    void CloseDevice();

    Engine& _engine;
    std::map<std::string, std::shared_ptr<const AudioClip>> _clips;
    std::vector<std::string> _missingLogged;
    std::vector<AudioSource*> _sources; // index = mixer channel; nullptr for a free channel
    std::vector<std::unique_ptr<Converted>> _converted;
    float _masterVolume = 1;
    bool _open = false;
    bool _openFailed = false;
    int _deviceRate = 0, _deviceChannels = 0;
    unsigned short _deviceFormat = 0;
};

} // namespace platform::audio

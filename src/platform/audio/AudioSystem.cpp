/*
 * Holds the named clips, gives sources their mixer channels and feeds the SDL mixer. A source
 * registers to get its slot in _sources, whose index is its channel; on Play it asks Chunk for the
 * clip at its pitch, converted to the device's format and kept until the device closes. Volumes
 * set while no device is open are only stored, and OpenDevice applies them. OnFrame moves the time
 * of the registered sources on, with or without a device.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/ui/EngineService.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::audio {

namespace {

// The built-in clips: short tones for sounds and one loop for music.
std::vector<AudioClip> BuiltinClips() {
    using W = Waveform;
    std::vector<AudioClip> clips;
    clips.push_back(AudioClip::Synthesize("Click", {{1200, 900, 0.04f, W::Square, 0.25f}}));
    clips.push_back(AudioClip::Synthesize("Pop", {{500, 900, 0.08f, W::Sine, 0.6f}}));
    clips.push_back(AudioClip::Synthesize("Drop", {{700, 300, 0.12f, W::Triangle, 0.6f}}));
    clips.push_back(
        AudioClip::Synthesize("Merge", {{523, 0, 0.08f, W::Triangle, 0.5f}, {784, 0, 0.16f, W::Triangle, 0.5f}}));
    clips.push_back(
        AudioClip::Synthesize("Coin", {{988, 0, 0.06f, W::Square, 0.3f}, {1319, 0, 0.2f, W::Square, 0.3f}}));
    clips.push_back(AudioClip::Synthesize(
        "Chime", {{784, 0, 0.1f, W::Sine, 0.5f}, {988, 0, 0.1f, W::Sine, 0.5f}, {1175, 0, 0.3f, W::Sine, 0.5f}}));
    clips.push_back(AudioClip::Synthesize("Fanfare", {{523, 0, 0.12f, W::Square, 0.3f},
                                                      {659, 0, 0.12f, W::Square, 0.3f},
                                                      {784, 0, 0.12f, W::Square, 0.3f},
                                                      {1047, 0, 0.45f, W::Square, 0.3f}}));
    clips.push_back(AudioClip::Synthesize("Whoosh", {{900, 150, 0.3f, W::Sine, 0.4f}}));
    // Eight bars of a gentle arpeggio, made to loop.
    std::vector<Note> track;
    const float chords[4][3] = {{262, 330, 392}, {220, 262, 330}, {175, 220, 262}, {196, 247, 294}};
    for (int bar = 0; bar < 8; ++bar)
        for (int beat = 0; beat < 4; ++beat) {
            const float* chord = chords[bar % 4];
            // The fourth beat repeats the chord's first tone an octave up, 262 becoming 524. With
            // 8 bars of 4 notes of 0.25 s the loop lasts 8 s.
            track.push_back({chord[beat % 3] * (beat == 3 ? 2.0f : 1.0f), 0, 0.25f, W::Triangle, 0.18f});
        }
    clips.push_back(AudioClip::Synthesize("Track1", track));
    return clips;
}

} // namespace

AudioSystem::AudioSystem(Engine& engine) : _engine(engine) {
    for (AudioClip& clip : BuiltinClips())
        AddClip(std::move(clip));
    if (!engine.IsHeadless())
        OpenDevice();
}

AudioSystem::~AudioSystem() {
    CloseDevice();
}

AudioSystem& AudioSystem::Of(Engine& engine) {
    return ui::EngineService<AudioSystem>::Of(engine);
}

bool AudioSystem::OpenDevice() {
    if (_open)
        return true;
    // One failure is final for this system: later calls return at once, without another try or
    // another warning.
    if (_openFailed)
        return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _openFailed = true;
        Log::Warning(std::string("No sound device, audio is silent: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        _openFailed = true;
        Log::Warning(std::string("No sound device, audio is silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may run at another rate or format than asked for, so Chunk converts to what is
    // read back here.
    Mix_QuerySpec(&_deviceRate, &_deviceFormat, &_deviceChannels);
    _open = true;
    // Sources may have registered while there was no device, so there must be a channel for each
    // slot already handed out.
    Mix_AllocateChannels(std::max<int>(8, static_cast<int>(_sources.size())));
    Mix_MasterVolume(static_cast<int>(std::lround(_masterVolume * MIX_MAX_VOLUME)));
    for (const AudioSource* s : _sources)
        if (s)
            ApplyVolume(*s);
    return true;
}

void AudioSystem::CloseDevice() {
    if (!_open)
        return;
    // Playing channels read from the chunks and the chunks point into the buffers of _converted,
    // so the order is halt, free the chunks, then drop the buffers.
    Mix_HaltChannel(-1);
    for (auto& c : _converted)
        Mix_FreeChunk(c->chunk);
    _converted.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(const std::string& name) {
    auto it = _clips.find(name);
    if (it != _clips.end())
        return it->second;
    if (std::find(_missingLogged.begin(), _missingLogged.end(), name) == _missingLogged.end()) {
        _missingLogged.push_back(name);
        Log::Warning("Audio clip '" + name + "' does not exist");
    }
    return nullptr;
}

// Replacing a name makes a new shared clip; a source that holds the old one keeps it. The name is
// copied first because the clip is moved from.
void AudioSystem::AddClip(AudioClip clip) {
    std::string name = clip.Name();
    _clips[name] = std::make_shared<const AudioClip>(std::move(clip));
}

std::vector<std::string> AudioSystem::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : _clips)
        names.push_back(name);
    return names;
}

void AudioSystem::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_open)
        Mix_MasterVolume(static_cast<int>(std::lround(_masterVolume * MIX_MAX_VOLUME)));
}

// Reuses the first free slot and otherwise grows the list. Slots are never removed, because an
// index is a source's channel and must stay put.
int AudioSystem::Register(AudioSource* source) {
    auto free = std::find(_sources.begin(), _sources.end(), nullptr);
    int channel;
    if (free != _sources.end()) {
        *free = source;
        channel = static_cast<int>(free - _sources.begin());
    } else {
        _sources.push_back(source);
        channel = static_cast<int>(_sources.size()) - 1;
        // Asking for -1 channels only returns the current count, so the mixer grows just when the
        // list has outgrown it.
        if (_open && Mix_AllocateChannels(-1) < static_cast<int>(_sources.size()))
            Mix_AllocateChannels(static_cast<int>(_sources.size()));
    }
    return channel;
}

void AudioSystem::Unregister(AudioSource* source) {
    for (auto& s : _sources)
        if (s == source)
            s = nullptr;
}

void AudioSystem::ApplyVolume(const AudioSource& source) const {
    if (_open && source._channel >= 0)
        Mix_Volume(source._channel, static_cast<int>(std::lround(source._volume * MIX_MAX_VOLUME)));
}

// Looks for a made chunk by clip object and rounded pitch, so 1.0 and 1.004 share one. Returns
// nullptr without a device or clip, or when conversion fails; the source then keeps time in
// silence.
Mix_Chunk* AudioSystem::Chunk(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    if (!_open || !clip)
        return nullptr;
    const int hundredths = std::max(1, static_cast<int>(std::lround(pitch * 100)));
    for (const auto& c : _converted)
        if (c->clip == clip && c->pitchHundredths == hundredths)
            return c->chunk;
    // Resample for the pitch (a higher pitch plays faster and higher), then convert to the device's form.
    const std::vector<float>& in = clip->Samples();
    const double step = hundredths / 100.0;
    std::vector<float> pitched(static_cast<size_t>(static_cast<double>(in.size()) / step));
    // Reads the clip at steps of the pitch and blends two neighbours: at pitch 1.5, sample 3 lies
    // at 4.5, halfway between in[4] and in[5]. Past the end the last sample is used. An empty clip
    // never enters the loop, so in.size() - 1 does not wrap.
    for (size_t i = 0; i < pitched.size(); ++i) {
        const double at = static_cast<double>(i) * step;
        const size_t j = static_cast<size_t>(at);
        const float f = static_cast<float>(at - static_cast<double>(j));
        const float a = in[std::min(j, in.size() - 1)], b = in[std::min(j + 1, in.size() - 1)];
        pitched[i] = a + (b - a) * f;
    }
    SDL_AudioCVT cvt;
    if (pitched.empty() || SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::SampleRate, _deviceFormat,
                                             static_cast<Uint8>(_deviceChannels), _deviceRate) < 0) {
        Log::Warning("Audio clip '" + clip->Name() + "' cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    auto converted = std::make_unique<Converted>();
    converted->clip = clip;
    converted->pitchHundredths = hundredths;
    cvt.len = static_cast<int>(pitched.size() * sizeof(float));
    // SDL converts in place and may need more room than the input, by len_mult; len_cvt is then
    // the size of the result in bytes.
    converted->data.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(converted->data.data(), pitched.data(), static_cast<size_t>(cvt.len));
    cvt.buf = converted->data.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Audio clip '" + clip->Name() + "' cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    converted->data.resize(static_cast<size_t>(cvt.len_cvt));
    // The mixer does not copy this data, so the vector must keep its buffer, unresized, as long as
    // the chunk is in use.
    converted->chunk = Mix_QuickLoad_RAW(converted->data.data(), static_cast<Uint32>(converted->data.size()));
    if (!converted->chunk)
        return nullptr;
    _converted.push_back(std::move(converted));
    return _converted.back()->chunk;
}

void AudioSystem::OnFrame() {
    const double dt = _engine.GetTime().unscaledDeltaTime;
    for (size_t i = 0; i < _sources.size(); ++i)
        if (AudioSource* s = _sources[i])
            s->Advance(dt);
}

} // namespace platform::audio

// A sound clip: mono samples at 44.1 kHz with a name, synthesised from notes (no audio files). Clips are
// shared and never change once made.
#pragma once

#include <string>
#include <vector>

namespace platform::audio {

enum class Waveform { Sine, Square, Triangle };

struct Note {
    float frequency = 440;  // Hz at the start
    float endFrequency = 0; // Hz at the end for a slide; 0 keeps the start frequency
    float seconds = 0.1f;
    Waveform waveform = Waveform::Sine;
    float volume = 0.5f; // 0..1
    float rest = 0;      // silent seconds after the note
};

class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    // Notes played one after another, each with a short attack and a decaying tail.
    static AudioClip Synthesize(std::string name, const std::vector<Note>& notes);
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    // Seconds at natural pitch.
    float Length() const { return static_cast<float>(_samples.size()) / SampleRate; }
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    std::vector<float> _samples;
};

} // namespace platform::audio

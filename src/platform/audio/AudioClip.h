// A sound clip: mono samples at 44.1 kHz with a name, synthesised from notes (no audio files). Clips are
// shared and never change once made. A synthesised clip knows its length from its notes and makes its samples
// only when they are first asked for (when the clip is first played on a sound device), so a run without
// sound never synthesises anything. Main thread only.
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
    float Length() const { return static_cast<float>(_sampleCount) / SampleRate; }
    const std::vector<float>& Samples() const;

private:
    AudioClip(std::string name, std::vector<Note> notes, size_t sampleCount);

    std::string _name;
    mutable std::vector<Note> _notes; // what a synthesised clip is made from; emptied once made
    size_t _sampleCount = 0;
    mutable std::vector<float> _samples;
    mutable bool _made = true;
};

} // namespace platform::audio

/*
 * Makes sound samples from notes in two steps. Synthesize only adds up sample counts, so Length is
 * known at once; the first call of Samples renders the notes, keeps the result and drops the
 * notes. Both steps count through NoteSamples and RestSamples, which keeps the length equal to the
 * samples made.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::audio {

namespace {
// Phase counts whole cycles and only its fraction matters. The triangle runs from -1 at 0 up to 1
// at 0.5 and back down.
float Wave(Waveform w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
    case Waveform::Square:
        return p < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
        return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Sine:
        break;
    }
    return static_cast<float>(std::sin(2 * std::numbers::pi * p));
}

// Samples of a note and of its rest, the same counts the synthesis makes.
size_t NoteSamples(const Note& note) {
    return static_cast<size_t>(std::max(0, static_cast<int>(note.seconds * AudioClip::SampleRate)));
}
size_t RestSamples(const Note& note) {
    return static_cast<size_t>(std::max(0.0f, note.rest) * AudioClip::SampleRate);
}

} // namespace

// The size is read before the vector is moved from, because _sampleCount is declared ahead of
// _samples.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : _name(std::move(name)), _sampleCount(samples.size()), _samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::vector<Note> notes, size_t sampleCount)
    : _name(std::move(name)), _notes(std::move(notes)), _sampleCount(sampleCount), _made(false) {}

AudioClip AudioClip::Synthesize(std::string name, const std::vector<Note>& notes) {
    size_t count = 0;
    for (const Note& note : notes)
        count += NoteSamples(note) + RestSamples(note);
    return AudioClip(std::move(name), notes, count);
}

const std::vector<float>& AudioClip::Samples() const {
    if (_made)
        return _samples;
    _made = true;
    _samples.reserve(_sampleCount);
    for (const Note& note : _notes) {
        const int count = static_cast<int>(NoteSamples(note));
        const float end = note.endFrequency > 0 ? note.endFrequency : note.frequency;
        double phase = 0;
        // At most 220 samples, about 5 ms.
        const int attack = std::min(count, SampleRate / 200);
        for (int i = 0; i < count; ++i) {
            const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
            // The phase is summed sample by sample so that a slide bends without jumps: halfway
            // from 500 to 900 Hz a step adds 700 / 44100 of a cycle.
            phase += (note.frequency + (end - note.frequency) * t) / SampleRate;
            // A quick fade-in avoids a click; the tail decays to silence by the note's end.
            const float envelope =
                (i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f) * std::pow(1 - t, 1.5f);
            _samples.push_back(Wave(note.waveform, phase) * envelope * note.volume);
        }
        _samples.insert(_samples.end(), RestSamples(note), 0.0f);
    }
    _notes.clear();
    return _samples;
}

} // namespace platform::audio

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::audio {

namespace {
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
} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : _name(std::move(name)), _samples(std::move(samples)) {}

AudioClip AudioClip::Synthesize(std::string name, const std::vector<Note>& notes) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        const int count = std::max(0, static_cast<int>(note.seconds * SampleRate));
        const float end = note.endFrequency > 0 ? note.endFrequency : note.frequency;
        double phase = 0;
        const int attack = std::min(count, SampleRate / 200);
        for (int i = 0; i < count; ++i) {
            const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
            phase += (note.frequency + (end - note.frequency) * t) / SampleRate;
            // A quick fade-in avoids a click; the tail decays to silence by the note's end.
            const float envelope =
                (i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f) * std::pow(1 - t, 1.5f);
            samples.push_back(Wave(note.waveform, phase) * envelope * note.volume);
        }
        samples.insert(samples.end(), static_cast<size_t>(std::max(0.0f, note.rest) * SampleRate), 0.0f);
    }
    return AudioClip(std::move(name), std::move(samples));
}

} // namespace platform::audio

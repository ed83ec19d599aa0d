// A synthesised clip knows its length before it makes its samples, and the samples it makes on first use
// are exactly that long and the same each time they are asked for.
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <vector>

using platform::audio::AudioClip;
using platform::audio::Note;
using platform::audio::Waveform;

TEST(AudioClipLength, IsKnownFromTheNotesAndMatchesTheSamplesMadeOnFirstUse) {
    struct Case {
        const char* what;
        std::vector<Note> notes;
    };
    const Case cases[] = {
        {"one note", {{440, 0, 0.1f, Waveform::Sine, 0.5f}}},
        {"a slide with a rest", {{900, 150, 0.3f, Waveform::Sine, 0.4f, 0.05f}}},
        {"several notes", {{523, 0, 0.08f, Waveform::Triangle, 0.5f}, {784, 0, 0.16f, Waveform::Square, 0.5f}}},
        {"a note of no length and a negative rest", {{440, 0, 0, Waveform::Sine, 0.5f, -1}}},
        {"no notes", {}},
    };
    for (const Case& c : cases) {
        const AudioClip clip = AudioClip::Synthesize("Clip", c.notes);
        const float length = clip.Length();
        const std::vector<float>& samples = clip.Samples();
        EXPECT_FLOAT_EQ(length, static_cast<float>(samples.size()) / AudioClip::SampleRate) << c.what;
        EXPECT_EQ(&clip.Samples(), &samples) << c.what << ": made once";
        EXPECT_FLOAT_EQ(clip.Length(), length) << c.what;
    }
}

// The game's music tracks.
#pragma once

#include "common/EnumNames.h"

namespace Audio::Data {

// Persisted: the numbers are stored in authored settings and never change.
enum class EnumTrack {
    None = 0,
    Track1 = 1,
};

} // namespace Audio::Data

template <> struct Extensions::EnumNames<Audio::Data::EnumTrack> {
    using E = Audio::Data::EnumTrack;
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, None),
        MERGE_ENUM_NAME(E, Track1),
    };
};

// Finding, eight bytes at a time, the first byte of a JSON string that needs a closer look: a control
// character, a quote, a backslash or a byte outside ASCII. Shared by the printer and the token tape.
#pragma once

#include <cstdint>
#include <cstring>

namespace platform::json::detail {

// A mask with the high bit set in each of the 8 bytes at p that needs a closer look, or 0. The lowest set bit
// always marks such a byte (borrows only run upwards); bits above it may not.
inline uint64_t SpecialBytes(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const uint64_t quote = v ^ (ones * '"');
    const uint64_t backslash = v ^ (ones * '\\');
    const uint64_t below = (v - ones * 0x20) & ~v;
    const uint64_t quotes = (quote - ones) & ~quote;
    const uint64_t backslashes = (backslash - ones) & ~backslash;
    return (below | quotes | backslashes | v) & highs;
}

// Index of the first byte that needs a closer look in the 8 bytes a non-zero mask came from.
inline size_t FirstSpecial(uint64_t mask) {
    return static_cast<size_t>(__builtin_ctzll(mask)) / 8;
}

} // namespace platform::json::detail

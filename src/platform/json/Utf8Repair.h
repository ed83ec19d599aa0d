// Mending text that is not well-formed UTF-8 before it is read as JSON: a damaged byte in a saved string
// costs that character only. Defined with the printer's UTF-8 rules in JsonText.cpp; the reader and the
// printer share the rule of a well-formed sequence below.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::json {

// Replaces every maximal run of bytes that is not well-formed UTF-8 by U+FFFD, as Dump writes it; the number
// of runs replaced (0 leaves the text untouched). Outside strings such bytes are malformed JSON either way.
size_t RepairUtf8(std::string& text);

// Length of the valid UTF-8 sequence at s[i], or 0 with skip set to the bytes of the maximal invalid part.
inline size_t Utf8Sequence(std::string_view s, size_t i, size_t& skip) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        skip = 1;
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        const bool inRange = i + k < s.size() && (k == 1 ? byte(i + k) >= low && byte(i + k) <= high
                                                         : byte(i + k) >= 0x80 && byte(i + k) <= 0xBF);
        if (!inRange) {
            skip = k;
            return 0;
        }
    }
    return length;
}

} // namespace platform::json

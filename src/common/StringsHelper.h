// Text splitting, number parsing and capitalising for authored tables, server data and shown texts.
// Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Helpers {

class StringsHelper {
public:
    // The text split at every occurrence of any of the separator characters (single-byte characters), each
    // part stripped of surrounding white space (Unicode white space included), empty parts dropped.
    static std::vector<std::string> SplitAndTrim(std::string_view text, std::string_view separators);

    // A float written with "." as the decimal separator. The other number-format settings are those of the
    // device's interface culture; the game has none of its own, so they are the invariant ones and the
    // result is the same as ToFloat's.
    static float ParseWithDot(std::string_view text);
    // A float in the invariant number format: optional blanks and sign, digits with optional "," group
    // separators in the integer part, an optional "." fraction and an optional exponent ("1,234.5e-1").
    // Throws std::invalid_argument for text that is not such a number and std::out_of_range for a number
    // too large for a float.
    static float ToFloat(std::string_view text);

    // The text with its first character upper-cased and the rest unchanged. Covers the cased letters of the
    // game's languages (Latin, Latin-1, Latin Extended-A, Cyrillic); others are left as they are.
    // Throws std::invalid_argument("input cannot be empty") for an empty text.
    static std::string FirstCharToUpper(std::string_view input);
};

} // namespace Helpers

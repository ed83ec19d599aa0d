/*
 * Builds the numeral greedily: the largest listed value that still fits is appended and subtracted
 * until nothing is left.
 */
#include "common/IntToRoman.h"

#include <array>
#include <string_view>

namespace Common {

namespace {

// Must stay in descending order and index-matched with RomanLetters; the final 1 fits any
// remainder above 0, so the index stays in range.
constexpr std::array<uint32_t, 13> Numbers{1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
constexpr std::array<std::string_view, 13> RomanLetters{"M",  "CM", "D",  "CD", "C",  "XC", "L",
                                                        "XL", "X",  "IX", "V",  "IV", "I"};

} // namespace

std::string IntToRoman::Parse(uint32_t value) {
    std::string result;
    std::size_t index = 0;
    while (value > 0) {
        if (value < Numbers[index]) {
            ++index;
            continue;
        }
        result += RomanLetters[index];
        value -= Numbers[index];
    }
    return result;
}

} // namespace Common

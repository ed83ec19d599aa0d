// Roman numerals for levels and menu steps shown in the interface.
#pragma once

#include <cstdint>
#include <string>

namespace Common {

class IntToRoman {
public:
    // "I" for 1, "MCMXCIV" for 1994; 0 gives the empty text and every full thousand from 4000 on adds an "M".
    static std::string Parse(uint32_t value);
};

} // namespace Common

// Mending text that is not well-formed UTF-8 before it is read as JSON: a damaged byte in a saved string
// costs that character only. Defined with the printer's UTF-8 rules in JsonText.cpp.
#pragma once

#include <cstddef>
#include <string>

namespace platform::json {

// Replaces every maximal run of bytes that is not well-formed UTF-8 by U+FFFD, as Dump writes it; the number
// of runs replaced (0 leaves the text untouched). Outside strings such bytes are malformed JSON either way.
size_t RepairUtf8(std::string& text);

} // namespace platform::json

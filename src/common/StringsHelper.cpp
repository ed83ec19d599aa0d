// Parsing is done by hand and finished with std::from_chars, so no C locale setting can change a result.
#include "common/StringsHelper.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Helpers {

namespace {

// Byte length of the white-space character at the start of the text, 0 when there is none.
std::size_t LeadingSpace(std::string_view s) {
    if (s.empty())
        return 0;
    const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (b(0) == ' ' || (b(0) >= 0x09 && b(0) <= 0x0D))
        return 1;
    if (s.size() >= 2 && b(0) == 0xC2 && (b(1) == 0x85 || b(1) == 0xA0)) // U+0085, U+00A0
        return 2;
    if (s.size() >= 3) {
        if (b(0) == 0xE1 && b(1) == 0x9A && b(2) == 0x80) // U+1680
            return 3;
        if (b(0) == 0xE2 && b(1) == 0x80 &&
            ((b(2) >= 0x80 && b(2) <= 0x8A) || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF))
            return 3;                                     // U+2000..U+200A, U+2028, U+2029, U+202F
        if (b(0) == 0xE2 && b(1) == 0x81 && b(2) == 0x9F) // U+205F
            return 3;
        if (b(0) == 0xE3 && b(1) == 0x80 && b(2) == 0x80) // U+3000
            return 3;
    }
    return 0;
}

// Byte length of the white-space character at the end of the text, 0 when there is none.
std::size_t TrailingSpace(std::string_view s) {
    for (std::size_t length = 1; length <= 3 && length <= s.size(); ++length)
        if (LeadingSpace(s.substr(s.size() - length)) == length)
            return length;
    return 0;
}

std::string_view Trim(std::string_view s) {
    for (std::size_t n; (n = LeadingSpace(s)) > 0;)
        s.remove_prefix(n);
    for (std::size_t n; (n = TrailingSpace(s)) > 0;)
        s.remove_suffix(n);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
}

// Checks the text against the number format and hands std::from_chars a copy without blanks, "+" and group
// separators.
float ParseFloat(std::string_view text, char decimalSeparator, char groupSeparator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    std::string plain;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain.push_back('-');
        ++i;
    }
    bool digits = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            plain.push_back(text[i]);
            digits = true;
        } else if (text[i] != groupSeparator || !digits) {
            break;
        }
    }
    if (i < n && text[i] == decimalSeparator) {
        plain.push_back('.');
        for (++i; i < n && IsDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            digits = true;
        }
    }
    if (!digits)
        ThrowNotANumber(text);
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            plain.push_back(text[i++]);
        if (i >= n || !IsDigit(text[i]))
            ThrowNotANumber(text);
        while (i < n && IsDigit(text[i]))
            plain.push_back(text[i++]);
    }
    while (i < n && IsBlank(text[i]))
        ++i;
    if (i != n)
        ThrowNotANumber(text);

    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc() && end == last)
        return value;
    if (error == std::errc::result_out_of_range) {
        // Too small for a float reads as zero; too large is an error.
        long double wide = 0.0L;
        const auto [wideEnd, wideError] = std::from_chars(first, last, wide);
        if (wideError == std::errc() && wideEnd == last && std::fabs(wide) < 1.0L)
            return plain.front() == '-' ? -0.0f : 0.0f;
        throw std::out_of_range("\"" + std::string(text) + "\" is out of the range of a float");
    }
    ThrowNotANumber(text);
}

// Upper-case of a code point for the cased scripts of the game's languages.
char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c == 0xB5)
        return 0x39C; // micro sign
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c == 0x131)
        return U'I'; // dotless i
    if (c == 0x17F)
        return U'S'; // long s
    // Latin Extended-A pairs: upper on the even code point in these ranges, on the odd one in the others.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c : c - 1;
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return c;
}

// Decodes the first code point; its byte length is 0 when the text does not start with valid UTF-8.
char32_t DecodeFirst(std::string_view s, std::size_t& length) {
    const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto cont = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    length = 0;
    if (b(0) < 0x80) {
        length = 1;
        return b(0);
    }
    if ((b(0) & 0xE0) == 0xC0 && cont(1)) {
        length = 2;
        return (char32_t(b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    }
    if ((b(0) & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        length = 3;
        return (char32_t(b(0) & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    }
    return 0;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

std::vector<std::string> StringsHelper::SplitAndTrim(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view part = Trim(text.substr(start, end - start));
        if (!part.empty())
            parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

float StringsHelper::ParseWithDot(std::string_view text) {
    return ParseFloat(text, '.', ',');
}

float StringsHelper::ToFloat(std::string_view text) {
    return ParseFloat(text, '.', ',');
}

std::string StringsHelper::FirstCharToUpper(std::string_view input) {
    if (input.empty())
        throw std::invalid_argument("input cannot be empty");
    std::size_t length = 0;
    const char32_t first = DecodeFirst(input, length);
    if (length == 0)
        return std::string(input);
    std::string result;
    result.reserve(input.size() + 1);
    Encode(ToUpper(first), result);
    result.append(input.substr(length));
    return result;
}

} // namespace Helpers

// Name matching for ToEnum and the small text operations of both StringExtensions classes.
#include "common/StringExtensions.h"

#include <charconv>
#include <stdexcept>

namespace Extensions {

namespace {

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string StringExtensions::RemoveAllSpecificCharacters(std::string_view text, char character) {
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (c != character)
            result.push_back(c);
    return result;
}

std::string StringExtensions::WithoutUnderscoresTrimmed(std::string_view text) {
    // Names are matched the way the platform's enumeration parse matches them: surrounding blanks ignored.
    std::string name = RemoveAllSpecificCharacters(text, '_');
    std::size_t begin = 0, end = name.size();
    while (begin < end && IsAsciiSpace(name[begin]))
        ++begin;
    while (end > begin && IsAsciiSpace(name[end - 1]))
        --end;
    return name.substr(begin, end - begin);
}

bool StringExtensions::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

bool StringExtensions::TryParseInteger(std::string_view text, int64_t& number) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

void StringExtensions::ThrowNoMember(std::string_view text) {
    throw std::out_of_range("\"" + std::string(text) + "\" names no member of the enumeration");
}

} // namespace Extensions

namespace Common {

std::istringstream StringExtensions::ToStream(std::string_view text) {
    // Our texts are UTF-8 already, so the bytes go in as they are.
    return std::istringstream(std::string(text));
}

} // namespace Common

/*
 * Parses numbers from cell text without regard to locale, and looks up converters by type, logging
 * when one is missing or fails. The parsers trim the text, take the sign off and read a magnitude
 * that must use up the rest. On failure they return false and leave the caller's value untouched.
 */
#include "import/DataConverter.h"
#include "common/TextParts.h"

#include "import/ImportLog.h"

#include <charconv>
#include <cstdlib>
#if defined(__GNUC__) || defined(__clang__)
#include <cxxabi.h>
#endif
#include <cmath>

namespace Tools::Import {
namespace {

// The sign taken off the front: from_chars takes "-" but not "+".
bool SplitSign(std::string_view& text, bool& negative) {
    // True only when a digit follows the sign, which rejects "+-5", a lone "-" and words such as
    // "inf" or "nan". The sign is removed from text even when the result is false.
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

} // namespace

bool ParseInvariantInt64(std::string_view text, long long& value) {
    text = Common::Text::Trimmed(text);
    bool negative = false;
    if (!SplitSign(text, negative))
        return false;
    unsigned long long magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // A stop before the end means trailing characters: "12a" reads 12, leaves "a" and fails.
    if (ec != std::errc{} || end != text.data() + text.size())
        return false;
    constexpr unsigned long long limit = 9223372036854775807ull;
    // The negative range reaches one further, so -9223372036854775808 passes while the same digits
    // without the minus do not.
    if (magnitude > limit + (negative ? 1 : 0))
        return false;
    // Negating while still unsigned avoids signed overflow for the lowest value, whose magnitude
    // does not fit a long long.
    value = negative ? static_cast<long long>(0ull - magnitude) : static_cast<long long>(magnitude);
    return true;
}

bool ParseInvariantInt(std::string_view text, int& value) {
    long long wide = 0;
    if (!ParseInvariantInt64(text, wide) || wide < -2147483648ll || wide > 2147483647ll)
        return false;
    value = static_cast<int>(wide);
    return true;
}

bool ParseInvariantFloat(std::string_view text, float& value) {
    text = Common::Text::Trimmed(text);
    bool negative = false;
    std::string_view digits = text;
    // SplitSign has already dropped the sign from digits, so "-.5" arrives here as ".5" and ends
    // as -0.5.
    if (!SplitSign(digits, negative)) {
        // ".5" is a number too.
        if (digits.size() < 2 || digits.front() != '.' || digits[1] < '0' || digits[1] > '9')
            return false;
    }
    float magnitude = 0;
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::general);
    // "1e3" gives 1000, while "1,5" stops at the comma and "1e39" exceeds a float; both fail.
    if (ec != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(magnitude))
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

void DataConverter::LogError(ImportLog& log, std::string_view message) {
    log.Error(std::string(DataConverterPrefix) + std::string(message));
}

std::string ReadableTypeName(const std::type_info& type) {
#if defined(__GNUC__) || defined(__clang__)
    int status = 0;
    // The demangler allocates this buffer with malloc, so it is copied into a string and released
    // with free, not delete.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && demangled) {
        std::string name = demangled;
        std::free(demangled);
        return name;
    }
    std::free(demangled);
#endif
    return type.name();
}

const DataConverter* ConfigDataConverter::Find(std::type_index type) const {
    // The first match in list order wins if two converters share a type; the pointer returned is
    // still owned by the list.
    for (const auto& converter : _converters)
        if (converter->Type() == type)
            return converter.get();
    return nullptr;
}

void ConfigDataConverter::LogMissing(std::string_view typeName) const {
    _log->Error(std::string(DataConverterPrefix) + "Cant find converter of type " + std::string(typeName));
}

void ConfigDataConverter::LogFailed(std::string_view rawData, std::string_view typeName) const {
    _log->Error(std::string(DataConverterPrefix) + "Can't convert input value " + std::string(rawData) +
                " to type " + std::string(typeName));
}

} // namespace Tools::Import

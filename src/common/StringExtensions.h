// Text helpers written as operations on a text: reading an enumeration member from its name
// (`Extensions::StringExtensions`) and turning a text into an in-memory stream
// (`Common::StringExtensions`). The two share a name because callers know them by it; they live in
// different namespaces.
#pragma once

#include "common/EnumNames.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Extensions {

class StringExtensions {
public:
    // The member the text names: every "_" is removed, then the rest is matched against the member names
    // ignoring case, or read as the decimal number of a member. Texts that name no member give the
    // member with the value 0 when the enumeration has one, and throw std::out_of_range otherwise.
    // "infinite_energy" gives InfiniteEnergy, "COINS" gives Coins.
    template <NamedEnum E> static E ToEnum(std::string_view text) {
        using Number = std::underlying_type_t<E>;
        const std::string name = WithoutUnderscoresTrimmed(text);
        for (const auto& entry : EnumNames<E>::entries)
            if (EqualsIgnoringCase(entry.name, name))
                return entry.value;
        int64_t number = 0;
        if (TryParseInteger(name, number))
            for (const auto& entry : EnumNames<E>::entries)
                if (static_cast<int64_t>(static_cast<Number>(entry.value)) == number)
                    return entry.value;
        for (const auto& entry : EnumNames<E>::entries)
            if (static_cast<Number>(entry.value) == 0)
                return entry.value;
        ThrowNoMember(text);
    }

    // The text with every occurrence of the character removed.
    static std::string RemoveAllSpecificCharacters(std::string_view text, char character);

private:
    static std::string WithoutUnderscoresTrimmed(std::string_view text);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
    static bool TryParseInteger(std::string_view text, int64_t& number);
    [[noreturn]] static void ThrowNoMember(std::string_view text);
};

} // namespace Extensions

namespace Common {

class StringExtensions {
public:
    // A stream holding the text's UTF-8 bytes (no byte-order mark), positioned at its start.
    static std::istringstream ToStream(std::string_view text);
};

} // namespace Common

// Member names of enumerations, for the few enumerations that are read from text (authored tables, server
// data, console arguments) or written as text. C++ keeps no names of enum members, so an enumeration that
// needs them registers them next to its definition by specialising `EnumNames`:
//
//     template <>
//     struct Extensions::EnumNames<Shop::Data::EnumCurrencyType> {
//         using E = Shop::Data::EnumCurrencyType;
//         static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, Coins)};
//     };
//
// List every member, each exactly once; MERGE_ENUM_NAME spells the name from the member itself, so the two
// cannot drift apart. `StringExtensions::ToEnum` reads names through this table and `EnumName` writes them.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

namespace Extensions {

template <class E> struct EnumNameEntry {
    E value;
    std::string_view name;
};

// Specialised per enumeration with a static constexpr array `entries` of EnumNameEntry<E>.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::entries[0] } -> std::convertible_to<const EnumNameEntry<E>&>;
};

// The registered name of the value; empty for a value without a name.
template <NamedEnum E> constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumNames<E>::entries)
        if (entry.value == value)
            return entry.name;
    return {};
}

// The registered name of the value, or `unnamed` for a value without a name (a number no member carries).
template <NamedEnum E> constexpr std::string_view EnumNameOr(E value, std::string_view unnamed) {
    const std::string_view name = EnumName(value);
    return name.empty() ? unnamed : name;
}

} // namespace Extensions

#define MERGE_ENUM_NAME(Enum, member)                                                                                  \
    ::Extensions::EnumNameEntry<Enum> {                                                                                \
        Enum::member, #member                                                                                          \
    }

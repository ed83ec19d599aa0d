// What every JSON form of a record needs to know about field types: which types are records, collections or
// nullable, the record every absent key falls back to, and the text of map keys. Shared by the tree forms in
// Fields.h, the direct writers in TextWriter.h and the reader over a token tape in TapeReader.h.
#pragma once

#include "platform/json/JsonText.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::json::detail {

struct ProbeVisitor {
    template <class F> void operator()(std::string_view, F&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, ProbeVisitor& v) {
    t.Fields(v);
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class T, class C, class A> struct IsMap<std::map<K, T, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsUniquePtr : std::false_type {};
template <class T, class D> struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
concept Nullable = IsOptional<T>::value || IsSharedPtr<T>::value || IsUniquePtr<T>::value;

template <class T>
concept Scalar = std::is_same_v<T, bool> || Integer<T> || std::is_enum_v<T> || std::is_floating_point_v<T> ||
    std::is_same_v<T, std::string>;

template <class T> inline constexpr bool Unsupported = false;

// The record every absent key falls back to: constructed once per type. (Spelled T() rather than T{}: GCC 12
// at -O3 warns of uninitialised strings in the latter, wrongly.)
template <class T> const T& FreshDefault() {
    static const T value = T();
    return value;
}

template <class T> T& Mutable(const T& value) {
    return const_cast<T&>(value);
}

template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else
        return std::to_string(key);
}

template <class K> bool ParseKey(std::string_view text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        std::underlying_type_t<K> number{};
        if (!ParseKey(text, number))
            return false;
        key = static_cast<K>(number);
        return true;
    } else if constexpr (std::is_signed_v<K>) {
        int64_t number = 0;
        if (!ParseIntegerKey(text, number) || !std::in_range<K>(number))
            return false;
        key = static_cast<K>(number);
        return true;
    } else {
        uint64_t number = 0;
        if (!ParseUnsignedKey(text, number) || !std::in_range<K>(number))
            return false;
        key = static_cast<K>(number);
        return true;
    }
}

} // namespace platform::json::detail

// The text form of the board's enumerations in item texts and logs: the member's name, or its number for a
// value that has no member.
#pragma once

#include "common/EnumNames.h"

#include <string>
#include <type_traits>

namespace Items::Data {

template <Extensions::NamedEnum E> std::string EnumText(E value) {
    const std::string_view name = Extensions::EnumName(value);
    if (!name.empty())
        return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

} // namespace Items::Data

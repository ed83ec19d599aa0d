// A plain pair of values that stands in for a map entry where a whole map cannot be stored (a list of such
// pairs is stored instead).
#pragma once

#include <utility>

namespace Common {

template <class T1, class T2> struct SerializedRefValuesPair {
    T1 value1{};
    T2 value2{};

    SerializedRefValuesPair() = default;
    SerializedRefValuesPair(T1 value1, T2 value2) : value1(std::move(value1)), value2(std::move(value2)) {}

    template <class V> void Fields(V& v) {
        v("value1", value1);
        v("value2", value2);
    }
};

} // namespace Common

// Rotation of a list in place, used to turn a page of offers by a number of places.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Extensions {

class ListExtensions {
public:
    // Rotates the list left by `offset`: element i becomes the former element (i + offset) modulo the count,
    // so the element that stood at `offset` comes first. A negative offset throws std::out_of_range.
    template <class T> static void ApplyOffset(std::vector<T>& list, int offset) {
        if (offset < 0)
            throw std::out_of_range("ApplyOffset: the offset must not be negative");
        if (list.empty())
            return;
        std::rotate(list.begin(), list.begin() + static_cast<long>(offset % static_cast<int>(list.size())), list.end());
    }
};

} // namespace Extensions

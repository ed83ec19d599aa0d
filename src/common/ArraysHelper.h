// Collection helpers that treat a missing collection as an empty one: emptiness and size tests, map lookups
// with a default, copies with or without given elements, reversed and shuffled copies, and removal of every
// equal element. A missing collection is a null pointer (plain or shared); everything else is a value.
//
// `SharedArray<T>` is an array that its owner replaces instead of changing it in place, so that readers can
// tell a change by identity. Its overloads keep that identity where nothing changes: `Without` hands back
// the very same array when there is nothing to remove, and `With` always makes a new one.
#pragma once

#include "common/RandomHelper.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <numeric>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Helpers {

template <class T> using SharedArray = std::shared_ptr<const std::vector<T>>;

class ArraysHelper {
public:
    // --- emptiness and size -------------------------------------------------------------------------------
    static bool IsEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    // Any collection or sequence; a sequence is asked for its first element only.
    template <std::ranges::range R> static bool IsEmpty(R&& collection) {
        return std::ranges::begin(collection) == std::ranges::end(collection);
    }
    template <class C> static bool IsEmpty(const C* collection) {
        return collection == nullptr || IsEmpty(*collection);
    }
    template <class C> static bool IsEmpty(const std::shared_ptr<C>& collection) { return IsEmpty(collection.get()); }

    template <std::ranges::sized_range R> static int Size(const R& collection) {
        return static_cast<int>(std::ranges::size(collection));
    }
    template <class C> static int Size(const C* collection) { return collection == nullptr ? 0 : Size(*collection); }
    template <class C> static int Size(const std::shared_ptr<C>& collection) { return Size(collection.get()); }

    // Number of elements for which the predicate holds.
    template <std::ranges::range R, class Predicate> static int Size(const R& collection, Predicate predicate) {
        return static_cast<int>(std::ranges::count_if(collection, predicate));
    }
    template <class C, class Predicate> static int Size(const C* collection, Predicate predicate) {
        return collection == nullptr ? 0 : Size(*collection, predicate);
    }
    template <class C, class Predicate> static int Size(const std::shared_ptr<C>& collection, Predicate predicate) {
        return Size(collection.get(), predicate);
    }

    // --- map lookup ---------------------------------------------------------------------------------------
    // The value stored under the key, or the value type's default when the map lacks the key (or the key is
    // a null pointer).
    template <class Map> static typename Map::mapped_type Get(const Map& map, const typename Map::key_type& key) {
        if constexpr (std::is_pointer_v<typename Map::key_type>) {
            if (key == nullptr)
                return {};
        }
        auto it = map.find(key);
        if (it == map.end())
            return {};
        return it->second;
    }
    template <class Map> static typename Map::mapped_type Get(const Map* map, const typename Map::key_type& key) {
        return map == nullptr ? typename Map::mapped_type{} : Get(*map, key);
    }

    // --- with and without ---------------------------------------------------------------------------------
    // A new array: the array's elements followed by the given ones.
    template <class T> static std::vector<T> With(const std::vector<T>& array, const std::vector<T>& elements) {
        std::vector<T> result;
        result.reserve(array.size() + elements.size());
        result.insert(result.end(), array.begin(), array.end());
        result.insert(result.end(), elements.begin(), elements.end());
        return result;
    }
    // Always a new array; a missing side adds nothing, so two missing sides give a new empty array.
    template <class T> static SharedArray<T> With(const SharedArray<T>& array, const SharedArray<T>& elements) {
        return std::make_shared<const std::vector<T>>(With(Or(array), Or(elements)));
    }
    template <class T> static SharedArray<T> With(const SharedArray<T>& array, const std::vector<T>& elements) {
        return std::make_shared<const std::vector<T>>(With(Or(array), elements));
    }

    // A new array: a copy of the array from which, for each given element in order, the first remaining
    // equal element is removed (an element given twice removes two).
    template <class T> static std::vector<T> Without(const std::vector<T>& array, const std::vector<T>& elements) {
        std::vector<T> result = array;
        for (const T& element : elements) {
            auto it = std::find(result.begin(), result.end(), element);
            if (it != result.end())
                result.erase(it);
        }
        return result;
    }
    // The same array (or null) when either side is empty; otherwise a new array as above.
    template <class T> static SharedArray<T> Without(const SharedArray<T>& array, const std::vector<T>& elements) {
        if (IsEmpty(array) || elements.empty())
            return array;
        return std::make_shared<const std::vector<T>>(Without(*array, elements));
    }
    template <class T> static SharedArray<T> Without(const SharedArray<T>& array, const SharedArray<T>& elements) {
        if (IsEmpty(elements))
            return array;
        return Without(array, *elements);
    }

    // --- reordered copies ---------------------------------------------------------------------------------
    template <class T> static std::vector<T> Reversed(const std::vector<T>& array) {
        return std::vector<T>(array.rbegin(), array.rend());
    }
    // Each element gets a key drawn with RandomHelper::Random(), in order; the elements are then sorted by
    // their keys, equal keys keeping their order.
    template <class T> static std::vector<T> Shuffled(const std::vector<T>& array) {
        std::vector<float> keys(array.size());
        for (float& key : keys)
            key = RandomHelper::Random();
        std::vector<std::size_t> order(array.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        std::vector<T> result;
        result.reserve(array.size());
        for (std::size_t i : order)
            result.push_back(array[i]);
        return result;
    }

    // --- removal ------------------------------------------------------------------------------------------
    // Removes every element equal to `obj`; the others keep their order.
    template <class T> static void RemoveAll(std::vector<T>& list, const T& obj) { std::erase(list, obj); }

private:
    template <class T> static const std::vector<T>& Or(const SharedArray<T>& array) {
        static const std::vector<T> none;
        return array ? *array : none;
    }
};

} // namespace Helpers

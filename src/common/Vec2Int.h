// Integer cell coordinates: every board cell is addressed and keyed by one. A plain value with component-wise
// arithmetic, equality, a hash for unordered maps and float distances.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Common {

struct Vec2Int {
    int32_t x = 0; // column
    int32_t y = 0; // row

    constexpr Vec2Int() = default;
    constexpr Vec2Int(int32_t x, int32_t y) : x(x), y(y) {}

    template <class V> void Fields(V& v) {
        v("x", x);
        v("y", y);
    }

    friend constexpr Vec2Int operator+(Vec2Int a, Vec2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2Int operator-(Vec2Int a, Vec2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Vec2Int a, Vec2Int b) { return a.x == b.x && a.y == b.y; }

    constexpr bool Equals(Vec2Int other) const { return *this == other; }
    // Anything that is not a cell coordinate is never equal to one.
    template <class U> constexpr bool Equals(const U&) const { return false; }

    // Only ever used in memory; no stored format depends on it.
    constexpr int32_t GetHashCode() const {
        uint32_t h = static_cast<uint32_t>(x);
        h ^= static_cast<uint32_t>(y) + 0x9e3779b9u + (h << 6) + (h >> 2);
        return static_cast<int32_t>(h);
    }

    // The differences are taken in integers and the rest in single precision, so every caller gets the
    // same float for the same cells.
    static float SqrDistance(Vec2Int a, Vec2Int b) {
        const float dx = static_cast<float>(a.x - b.x);
        const float dy = static_cast<float>(a.y - b.y);
        return dx * dx + dy * dy;
    }
    static float Distance(Vec2Int a, Vec2Int b) { return std::sqrt(SqrDistance(a, b)); }
};

} // namespace Common

template <> struct std::hash<Common::Vec2Int> {
    std::size_t operator()(Common::Vec2Int v) const noexcept { return static_cast<uint32_t>(v.GetHashCode()); }
};

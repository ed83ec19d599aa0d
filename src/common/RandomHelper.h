// The game's random draws: uniform numbers, chances, random elements, the weighted pick and the percentage
// pick, and a random point inside a rectangle. Every draw comes from one shared source (platform::Random,
// whose float ranges include both ends and whose integer ranges exclude the upper one); tests and headless
// runs put a seeded source in its place. Main thread only.
#pragma once

#include "common/Vec2.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <vector>

namespace platform {
class Random;
}

namespace Helpers {

class RandomHelper {
public:
    // The source every draw uses; nullptr puts the built-in one back. The caller keeps `source` alive.
    static void SetSource(platform::Random* source);
    static platform::Random& Source();

    // Uniform integer in [0, count); count must be at least 1.
    static int Random(int count);
    // Uniform float in [min, max], both ends included.
    static float Random(float min, float max);
    // Uniform float in [0, 1], both ends included.
    static float Random();
    // True when a uniform float in [0, 1] is at most `chance`: 1 always wins, anything below 0 never does.
    template <std::floating_point F> static bool Random(F chance) { return static_cast<F>(Random()) <= chance; }

    // A uniformly chosen element; an empty array throws std::out_of_range.
    template <class T> static const T& Random(const std::vector<T>& items) {
        return items.at(static_cast<std::size_t>(Random(static_cast<int>(items.size()))));
    }
    template <class T> static const T& RandomElement(const std::vector<T>& items) { return Random(items); }

    // The weighted pick: a uniform draw in [0, sum of weights], both ends included, takes the first item
    // whose running sum of weights is at least the draw. No items, a weight count that differs from the item
    // count (logged) or a draw that rounding left above the last running sum give the default value.
    template <class T> static T Random(const std::vector<T>& items, const std::vector<float>& weights) {
        if (items.empty())
            return T{};
        if (items.size() != weights.size()) {
            LogWeightsCountMismatch(items.size(), weights.size());
            return T{};
        }
        const int index = WeightedIndex(weights);
        return index < 0 ? T{} : items[static_cast<std::size_t>(index)];
    }

    // The percentage pick: probabilities are whole percentages that must each lie in 0..100 and add up to
    // exactly 100; a uniform draw in 1..100 takes the first element whose running total reaches it. Bad
    // probabilities are logged as argument errors and give the default value.
    template <class T>
    static T SelectRandomElement(const std::vector<T>& elements, const std::vector<int>& probabilities) {
        const int index = PercentageIndex(elements.size(), probabilities);
        return index < 0 ? T{} : elements[static_cast<std::size_t>(index)];
    }

    // A uniform point inside a rectangle given by its world corners in the order bottom-left, top-left,
    // top-right, bottom-right: x between the bottom corners (drawn first), y between the left ones.
    static Common::Vec2 RandomPointFromZone(const std::array<Common::Vec2, 4>& worldCorners);
    // The same from a consumer's own stream.
    static Common::Vec2 RandomPointFromZone(const std::array<Common::Vec2, 4>& worldCorners, platform::Random& source);

private:
    static void LogWeightsCountMismatch(std::size_t itemCount, std::size_t weightCount);
    // Index chosen by the weighted pick, -1 when rounding left the draw above every running sum.
    static int WeightedIndex(std::span<const float> weights);
    // Index chosen by the percentage pick, -1 after a logged error.
    static int PercentageIndex(std::size_t elementCount, std::span<const int> probabilities);
};

} // namespace Helpers

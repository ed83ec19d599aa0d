// The shared random source and the parts of the picks that do not depend on the element type.
#include "common/RandomHelper.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Helpers {

namespace {

platform::Random& BuiltInSource() {
    static platform::Random source;
    return source;
}

// Not owned; null selects the built-in source.
platform::Random* g_source = nullptr;

} // namespace

void RandomHelper::SetSource(platform::Random* source) {
    g_source = source;
}

// The choice is made anew at each call, so SetSource takes effect from the next draw. The built-in
// source is constructed only when first needed.
platform::Random& RandomHelper::Source() {
    return g_source ? *g_source : BuiltInSource();
}

int RandomHelper::Random(int count) {
    return Source().Range(0, count);
}

float RandomHelper::Random(float min, float max) {
    return Source().Range(min, max);
}

float RandomHelper::Random() {
    return Source().Value();
}

Common::Vec2 RandomHelper::RandomPointFromZone(const std::array<Common::Vec2, 4>& worldCorners) {
    return RandomPointFromZone(worldCorners, Source());
}

// The top-right corner is never read, so the sides must be parallel to the axes. Swapping the two
// draws would change the points that a seeded source yields.
Common::Vec2 RandomHelper::RandomPointFromZone(const std::array<Common::Vec2, 4>& worldCorners,
                                               platform::Random& source) {
    const Common::Vec2& bottomLeft = worldCorners[0];
    const Common::Vec2& topLeft = worldCorners[1];
    const Common::Vec2& bottomRight = worldCorners[3];
    const float x = source.Range(bottomLeft.x, bottomRight.x);
    const float y = source.Range(bottomLeft.y, topLeft.y);
    return {x, y};
}

void RandomHelper::LogWeightsCountMismatch(std::size_t itemCount, std::size_t weightCount) {
    platform::Log::Error(
        fmt::format("Utils:random(list, weights):list.count != weights.count!!! list.count = {0}, weights.count = {1}",
                    itemCount, weightCount));
}

// Weights 1, 3, 6 sum to 10; a draw of 3.5 passes the running sum 1 and stops at 4, giving index
// 1.
int RandomHelper::WeightedIndex(std::span<const float> weights) {
    // The total is summed in double and then rounded, while the running sum stays in float; the draw can
    // therefore land just above the last running sum, which the caller answers with the default value.
    double sum = 0.0;
    for (float w : weights)
        sum += w;
    const float draw = Random(0.0f, static_cast<float>(sum));
    float running = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= draw)
            return static_cast<int>(i);
    }
    return -1;
}

// All checks come before the draw, so rejected input uses up no random number. Empty input fails
// too, as its sum is 0.
int RandomHelper::PercentageIndex(std::size_t elementCount, std::span<const int> probabilities) {
    if (elementCount != probabilities.size()) {
        platform::Log::Exception(
            std::invalid_argument("The number of elements must be equal to the number of probabilities."));
        return -1;
    }
    int sum = 0;
    for (int p : probabilities) {
        // The sum check alone would not do: 150 and -50 add up to 100.
        if (p < 0 || p > 100) {
            platform::Log::Exception(std::invalid_argument("Probabilities must be between 0 and 100."));
            return -1;
        }
        sum += p;
    }
    if (sum != 100) {
        platform::Log::Exception(std::invalid_argument("The sum of probabilities must be 100."));
        return -1;
    }
    // The upper end is excluded, hence 101. Starting at 1 means an entry of 0 can never win: with
    // 20, 0, 80 a draw of 20 gives index 0, while 21 passes the totals 20 and 20 and gives index
    // 2.
    const int draw = Source().Range(1, 101);
    int total = 0;
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        total += probabilities[i];
        if (total >= draw)
            return static_cast<int>(i);
    }
    // Not reached after the checks above, since the last total is 100 and the draw is at most 100.
    return -1;
}

} // namespace Helpers

/*
 * Checks RandomHelper's weighted, percentage, chance, uniform and zone draws. Where the exact
 * result matters, the test takes the same draw from the fixture's `twin` and works out what the
 * helper must answer. That holds while both sides make the same draws in the same order, so a
 * helper that drew once more or once less per call would fall out of step. Bad input is checked
 * through the captured log and the returned default.
 */
#include "common/RandomHelper.h"

#include "SeededRandom.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

using Helpers::RandomHelper;
using platform::LogCapture;
using platform::LogLevel;

class RandomHelperTest : public TestSupport::SeededRandom {};

TEST_F(RandomHelperTest, WeightedPickTakesTheFirstItemWhoseRunningSumReachesTheDraw) {
    const std::vector<std::string> items{"a", "b", "c"};
    const std::vector<float> weights{1.0f, 2.0f, 3.0f};
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        // The weights add up to 6 and their running sums are 1, 3 and 6. A draw of 2.5 passes "a"
        // and stops at "b"; a draw of exactly 1 still belongs to "a".
        const float draw = twin.Range(0.0f, 6.0f);
        const std::string expected = draw <= 1.0f ? "a" : draw <= 3.0f ? "b" : "c";
        const std::string picked = RandomHelper::Random(items, weights);
        ASSERT_EQ(picked, expected) << "draw " << draw;
        seen.insert(picked);
    }
    // Guards against a run of draws that never reached one of the items and so proved less than it
    // seems to.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(RandomHelperTest, WeightedPickDrawIncludesZeroAndTheWholeSum) {
    // With a total of the smallest float above zero every draw rounds to one of the two ends: a draw of 0
    // must pick the first item (its running sum 0 reaches it) and a draw of the whole sum the last one.
    const std::vector<std::string> items{"first", "middle", "last"};
    // The running sums are 0, 0 and the smallest float. "middle" can never win: a draw of 0 stops
    // at "first", and a larger one passes both zeros.
    const std::vector<float> weights{0.0f, 0.0f, std::numeric_limits<float>::denorm_min()};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(RandomHelper::Random(items, weights));
    EXPECT_EQ(seen, (std::set<std::string>{"first", "last"}));
}

TEST_F(RandomHelperTest, WeightedPickWithZeroWeights) {
    const std::vector<char> items{'x', 'y'};
    // The weight of 'x' is 0, so just a draw of exactly 0 could pick it; none of these draws does.
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(RandomHelper::Random(items, {0.0f, 1.0f}), 'y');
    // With a total of 0 the draw is 0 as well, and the first running sum already reaches it.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(RandomHelper::Random(items, {0.0f, 0.0f}), 'x');
}

TEST_F(RandomHelperTest, WeightedPickAnswersBadInputWithTheDefaultValue) {
    LogCapture log;
    // Three weights for two items give the type's default, 0, which is neither of the items.
    EXPECT_EQ(RandomHelper::Random(std::vector<int>{7, 8}, {1.0f, 1.0f, 1.0f}), 0);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_EQ(entries[0].message,
              "Utils:random(list, weights):list.count != weights.count!!! list.count = 2, weights.count = 3");

    log.Clear();
    // The sizes differ here too, but an empty list is answered silently, without the error for the
    // mismatch.
    EXPECT_EQ(RandomHelper::Random(std::vector<std::string>{}, {1.0f}), "");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RandomHelperTest, PercentagePickMapsDrawsOneToHundredOntoRunningTotals) {
    const std::vector<std::string> elements{"low", "high"};
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper end, so this gives 1 to 100 and each half of the
        // 50/50 split gets fifty values.
        const int draw = twin.Range(1, 101);
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, 100);
        ASSERT_EQ(RandomHelper::SelectRandomElement(elements, {50, 50}), draw <= 50 ? "low" : "high");
    }
}

TEST_F(RandomHelperTest, PercentagePickLogsBadProbabilitiesAsArgumentErrors) {
    struct Case {
        std::vector<int> elements;
        std::vector<int> probabilities;
        const char* message;
    };
    // The fourth case adds up to 100 and fails on range alone. The last has both faults, as 50 +
    // 101 - 60 is 91, and the expected message shows that the range is reported ahead of the sum.
    const Case cases[] = {
        {{5, 6}, {100}, "The number of elements must be equal to the number of probabilities."},
        {{5, 6}, {60, 60}, "The sum of probabilities must be 100."},
        {{5, 6}, {30, 30}, "The sum of probabilities must be 100."},
        {{5, 6}, {-10, 110}, "Probabilities must be between 0 and 100."},
        {{5, 6, 7}, {50, 101, -60}, "Probabilities must be between 0 and 100."},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(RandomHelper::SelectRandomElement(c.elements, c.probabilities), 0) << c.message;
        const auto entries = log.Entries();
        // One entry per call: the first problem found ends the pick.
        ASSERT_EQ(entries.size(), 1u) << c.message;
        EXPECT_EQ(entries[0].level, LogLevel::Exception);
        EXPECT_EQ(entries[0].message, c.message);
    }
}

TEST_F(RandomHelperTest, ChanceOfOneAlwaysWinsAndBelowZeroNeverDoes) {
    for (int i = 0; i < 5000; ++i) {
        // The chance is inclusive: a draw equal to 0.25 wins. This is why a chance of 1 cannot
        // lose.
        const bool wins = twin.Value() <= 0.25f;
        ASSERT_EQ(RandomHelper::Random(0.25f), wins);
    }
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(RandomHelper::Random(1.0));
        ASSERT_FALSE(RandomHelper::Random(-0.1));
    }
}

TEST_F(RandomHelperTest, UniformDrawsKeepTheirRanges) {
    for (int i = 0; i < 2000; ++i) {
        // The integer form leaves out its upper end, while the float form below may return it.
        const int n = RandomHelper::Random(3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        const float f = RandomHelper::Random(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        const std::vector<int> one{42};
        ASSERT_EQ(RandomHelper::RandomElement(one), 42);
    }
    // A uniform pick from an empty list throws, where the weighted pick returns a default.
    EXPECT_THROW(RandomHelper::Random(std::vector<int>{}), std::out_of_range);
}

TEST_F(RandomHelperTest, PointFromZoneDrawsXBetweenTheBottomCornersThenYBetweenTheLeftOnes) {
    // The corners go bottom left, top left, top right, bottom right: x lies between the first and
    // the last, y between the first and the second.
    const std::array<Common::Vec2, 4> corners{Common::Vec2{10, 20}, Common::Vec2{10, 50}, Common::Vec2{40, 50},
                                              Common::Vec2{40, 20}};
    for (int i = 0; i < 100; ++i) {
        // x must be drawn before y; the other way round the twin's two draws would land on the
        // wrong axes.
        const float x = twin.Range(10.0f, 40.0f);
        const float y = twin.Range(20.0f, 50.0f);
        const Common::Vec2 p = RandomHelper::RandomPointFromZone(corners);
        ASSERT_EQ(p.x, x);
        ASSERT_EQ(p.y, y);
    }
}

/*
 * Checks the integer vector that serves as a cell coordinate: arithmetic, distances, equality,
 * hashing and use as a map key. The map test builds on the hashing one, since a key is found again
 * only if equal values hash alike.
 */
#include "common/Vec2Int.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

using Common::Vec2Int;

TEST(Vec2Int, AddsAndSubtractsComponentWise) {
    EXPECT_EQ(Vec2Int(2, 3) + Vec2Int(1, -1), Vec2Int(3, 2));
    EXPECT_EQ(Vec2Int(2, 3) - Vec2Int(2, 3), Vec2Int(0, 0));
}

TEST(Vec2Int, DistancesAreEuclideanSymmetricAndZeroForEqualCells) {
    EXPECT_FLOAT_EQ(Vec2Int::Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Vec2Int::SqrDistance({0, 0}, {3, 4}), 25.0f);
    EXPECT_FLOAT_EQ(Vec2Int::Distance({3, 4}, {0, 0}), 5.0f);
    // The differences are (7, -8) and (-7, 8); both give 49 + 64 = 113.
    EXPECT_FLOAT_EQ(Vec2Int::SqrDistance({-2, 7}, {5, -1}), Vec2Int::SqrDistance({5, -1}, {-2, 7}));
    EXPECT_EQ(Vec2Int::Distance({6, 9}, {6, 9}), 0.0f);
    EXPECT_EQ(Vec2Int::SqrDistance({6, 9}, {6, 9}), 0.0f);
}

TEST(Vec2Int, EqualsOnlyTheSameCoordinatesAndHashesEqualValuesAlike) {
    const Vec2Int a(1, 2);
    EXPECT_TRUE(a == Vec2Int(1, 2));
    EXPECT_TRUE(a.Equals(Vec2Int(1, 2)));
    EXPECT_TRUE(a != Vec2Int(2, 1));
    EXPECT_FALSE(a.Equals(Vec2Int(2, 1)));
    // Equals accepts other types as well, and a text spelling the same coordinates is still not
    // equal.
    EXPECT_FALSE(a.Equals(std::string("(1, 2)")));
    EXPECT_FALSE(a.Equals(12));
    EXPECT_EQ(a.GetHashCode(), Vec2Int(1, 2).GetHashCode());
    EXPECT_NE(a.GetHashCode(), Vec2Int(2, 1).GetHashCode());
}

TEST(Vec2Int, KeysAnUnorderedMapOfCells) {
    std::unordered_map<Vec2Int, int> cells;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 7; ++x)
            cells[{x, y}] = y * 7 + x;
    EXPECT_EQ(cells.size(), 63u);
    // The cell at x 4, y 5 holds 5 * 7 + 4 = 39.
    EXPECT_EQ(cells.at({4, 5}), 39);
}

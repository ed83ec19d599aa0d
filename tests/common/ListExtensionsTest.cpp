/*
 * Checks that a list is rotated in place, with its front elements moving to the back.
 */
#include "common/ListExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Extensions::ListExtensions;

TEST(ListExtensions, ApplyOffsetRotatesTheListLeftInPlace) {
    using V = std::vector<std::string>;
    struct Case {
        int offset;
        V expected;
    };
    // An offset past the length wraps round: 6 on four elements acts as 6 - 4 = 2.
    const Case cases[] = {
        {0, {"a", "b", "c", "d"}}, {1, {"b", "c", "d", "a"}}, {3, {"d", "a", "b", "c"}},
        {4, {"a", "b", "c", "d"}}, {6, {"c", "d", "a", "b"}},
    };
    for (const auto& c : cases) {
        V list{"a", "b", "c", "d"};
        ListExtensions::ApplyOffset(list, c.offset);
        EXPECT_EQ(list, c.expected) << "offset " << c.offset;
    }
    V empty;
    // An empty list has no length to wrap by, yet must not fail.
    ListExtensions::ApplyOffset(empty, 6);
    EXPECT_TRUE(empty.empty());
    V list{"a"};
    EXPECT_THROW(ListExtensions::ApplyOffset(list, -1), std::out_of_range);
}

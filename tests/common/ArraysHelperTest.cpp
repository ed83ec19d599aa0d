/*
 * Pins down how ArraysHelper treats plain vectors, shared arrays, maps, text and lazy sequences,
 * above all when they are null or empty. Comparing two SharedArray values compares their pointers,
 * so the tests can tell a new array from the same one handed back, and they dereference when the
 * contents matter. The shuffle test at the end predicts the helper's result from a second random
 * generator that gives the same draws.
 */
#include "common/ArraysHelper.h"

#include "SeededRandom.h"
#include "common/SerializedDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using Helpers::ArraysHelper;
using Helpers::SharedArray;

namespace {

// Each call makes its own allocation, so two shared arrays with equal contents are still unequal
// as pointers.
template <class T> SharedArray<T> Shared(std::vector<T> values) {
    return std::make_shared<const std::vector<T>>(std::move(values));
}

} // namespace

TEST(ArraysHelper, TreatsMissingCollectionsAsEmpty) {
    // Each null has a declared type, since a bare nullptr would not say which kind of collection
    // is meant.
    const std::vector<int>* noVector = nullptr;
    const SharedArray<int> noArray;
    const std::map<int, int>* noMap = nullptr;
    const char* noText = nullptr;
    EXPECT_TRUE(ArraysHelper::IsEmpty(noVector));
    EXPECT_TRUE(ArraysHelper::IsEmpty(noArray));
    EXPECT_TRUE(ArraysHelper::IsEmpty(noMap));
    EXPECT_TRUE(ArraysHelper::IsEmpty(noText));
    EXPECT_EQ(ArraysHelper::Size(noVector), 0);
    EXPECT_EQ(ArraysHelper::Size(noArray), 0);
    // The predicate accepts whatever it is given, so the 0 comes from there being no elements and
    // not from a failed match.
    EXPECT_EQ(ArraysHelper::Size(noArray, [](int) { return true; }), 0);

    EXPECT_TRUE(ArraysHelper::IsEmpty(""));
    EXPECT_TRUE(ArraysHelper::IsEmpty(std::string()));
    EXPECT_TRUE(ArraysHelper::IsEmpty(std::vector<int>{}));
    EXPECT_TRUE(ArraysHelper::IsEmpty(Shared<int>({})));
    EXPECT_TRUE(ArraysHelper::IsEmpty(std::unordered_map<int, int>{}));
    EXPECT_FALSE(ArraysHelper::IsEmpty("a"));
    EXPECT_FALSE(ArraysHelper::IsEmpty(std::list<int>{1}));
    EXPECT_FALSE(ArraysHelper::IsEmpty(Shared<int>({1})));
}

TEST(ArraysHelper, AsksASequenceForItsFirstElementOnly) {
    // The sequence has no practical end, so an emptiness check must not count its elements.
    // `pulled` counts the filter's calls: 0 and 1 fail, 2 passes, which makes 3.
    int pulled = 0;
    auto sequence = std::views::iota(0) | std::views::filter([&pulled](int n) {
                        ++pulled;
                        return n >= 2;
                    });
    EXPECT_FALSE(ArraysHelper::IsEmpty(sequence));
    EXPECT_EQ(pulled, 3); // 0 and 1 were skipped on the way to the first element, nothing after it
    // Here the filter rejects all five numbers, so the sequence is empty although its source is
    // not.
    EXPECT_TRUE(ArraysHelper::IsEmpty(std::views::iota(0, 5) | std::views::filter([](int n) { return n > 9; })));
}

TEST(ArraysHelper, CountsElementsAndThoseThatMatchAPredicate) {
    const std::vector<int> numbers{1, 2, 3, 4, 5};
    EXPECT_EQ(ArraysHelper::Size(numbers), 5);
    EXPECT_EQ(ArraysHelper::Size(&numbers), 5);
    // 1, 3 and 5 are odd, which gives 3; in the next check 4 and 5 are above 3, which gives 2.
    EXPECT_EQ(ArraysHelper::Size(numbers, [](int n) { return n % 2 == 1; }), 3);
    EXPECT_EQ(ArraysHelper::Size(Shared(numbers), [](int n) { return n > 3; }), 2);
}

TEST(ArraysHelper, GetAnswersTheDefaultForAMissingKeyOrMap) {
    const std::map<std::string, int> counts{{"apple", 3}};
    EXPECT_EQ(ArraysHelper::Get(counts, "apple"), 3);
    EXPECT_EQ(ArraysHelper::Get(counts, "pear"), 0);
    EXPECT_EQ(ArraysHelper::Get(static_cast<const std::map<std::string, int>*>(nullptr), "apple"), 0);

    int value = 9;
    // The default is the value type's own zero, so a map of pointers answers nullptr for a missing
    // key.
    const std::unordered_map<int, int*> pointers{{1, &value}};
    EXPECT_EQ(ArraysHelper::Get(pointers, 1), &value);
    EXPECT_EQ(ArraysHelper::Get(pointers, 2), nullptr);

    const std::string name = "kept";
    // The map does hold 4 under the null key; the answer 0 shows that a null key counts as missing
    // even when an entry exists for it.
    const std::map<const std::string*, int> byPointer{{nullptr, 4}, {&name, 5}};
    EXPECT_EQ(ArraysHelper::Get(byPointer, nullptr), 0);
    EXPECT_EQ(ArraysHelper::Get(byPointer, &name), 5);

    const Common::SerializedDictionary<std::string, float> table{{"speed", 1.5f}};
    EXPECT_EQ(ArraysHelper::Get(table, "speed"), 1.5f);
    EXPECT_EQ(ArraysHelper::Get(table, "size"), 0.0f);
}

TEST(ArraysHelper, WithAppendsTheElementsAndAlwaysMakesANewArray) {
    EXPECT_EQ(ArraysHelper::With(std::vector<int>{1, 2}, std::vector<int>{3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ArraysHelper::With(std::vector<int>{}, std::vector<int>{}), std::vector<int>{});

    const SharedArray<int> none;
    // Two missing arrays still join into a real, empty array, so a caller can dereference the
    // result of With without a null check.
    const SharedArray<int> both = ArraysHelper::With(none, none);
    ASSERT_NE(both, nullptr);
    EXPECT_TRUE(both->empty());

    const SharedArray<int> array = Shared<int>({1});
    const SharedArray<int> grown = ArraysHelper::With(array, std::vector<int>{2});
    EXPECT_NE(grown, array);
    EXPECT_EQ(*grown, (std::vector<int>{1, 2}));
    // The source array may be shared with other holders, so the appended element must not show up
    // in it.
    EXPECT_EQ(*array, (std::vector<int>{1}));
    // Appending nothing still makes a copy, unlike Without, which hands back its input in that
    // case.
    EXPECT_NE(ArraysHelper::With(array, none), array);
    EXPECT_EQ(*ArraysHelper::With(none, array), (std::vector<int>{1}));
}

TEST(ArraysHelper, WithoutRemovesTheFirstRemainingEqualElementPerGivenElement) {
    using V = std::vector<std::string>;
    struct Case {
        V array, elements, expected;
    };
    // Each given element uses up one match from the front: taking one "a" from a, b, a leaves b,
    // a, and taking two leaves b. In the fourth case the second "b" finds nothing left and is
    // passed over.
    const Case cases[] = {
        {{"a", "b", "a"}, {"a"}, {"b", "a"}},
        {{"a", "b", "a"}, {"a", "a"}, {"b"}},
        {{"a", "b", "a"}, {"c"}, {"a", "b", "a"}},
        {{"a", "b"}, {"b", "b", "a"}, {}},
        {{}, {"a"}, {}},
        {{"a"}, {}, {"a"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArraysHelper::Without(c.array, c.elements), c.expected);
        const SharedArray<std::string> shared = Shared(c.array);
        EXPECT_EQ(*ArraysHelper::Without(shared, c.elements), c.expected);
        EXPECT_EQ(*shared, c.array); // the input is never changed
    }
}

TEST(ArraysHelper, WithoutHandsBackTheSameArrayWhenEitherSideIsEmpty) {
    const SharedArray<int> array = Shared<int>({1, 2});
    const SharedArray<int> none;
    EXPECT_EQ(ArraysHelper::Without(array, std::vector<int>{}), array);
    EXPECT_EQ(ArraysHelper::Without(array, none), array);
    // A missing array stays missing; it does not become an empty one as it does in With.
    EXPECT_EQ(ArraysHelper::Without(none, std::vector<int>{1}), nullptr);
    const SharedArray<int> empty = Shared<int>({});
    EXPECT_EQ(ArraysHelper::Without(empty, std::vector<int>{1}), empty);
    // The 3 is not in the array, so the contents stay the same, yet the pointer differs: the
    // shortcut looks at whether a side is empty, not at whether something matched.
    EXPECT_NE(ArraysHelper::Without(array, std::vector<int>{3}), array); // something to remove: a new array
}

TEST(ArraysHelper, ReversesAndRemovesAllEqualElements) {
    EXPECT_EQ(ArraysHelper::Reversed(std::vector<int>{1, 2, 3}), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(ArraysHelper::Reversed(std::vector<int>{}), std::vector<int>{});

    std::vector<std::string> list{"a", "b", "a", "c", "a"};
    // RemoveAll edits the list in place and drops all the equal elements at once, where Without
    // drops one per given element. The rest keep their order, and a value that is absent changes
    // nothing.
    ArraysHelper::RemoveAll(list, std::string("a"));
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c"}));
    ArraysHelper::RemoveAll(list, std::string("z"));
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c"}));
}

class ArraysHelperShuffle : public TestSupport::SeededRandom {};

TEST_F(ArraysHelperShuffle, OrdersACopyByOneRandomKeyPerElement) {
    const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8};
    // The twin must be read once per element, in element order, to match the keys the helper
    // draws.
    std::vector<float> keys;
    for (std::size_t i = 0; i < original.size(); ++i)
        keys.push_back(twin.Value());
    std::vector<int> expected = original;
    // The values run from 1 to 8, so element `a` had its key drawn at index a - 1. The stable sort
    // keeps elements with equal keys in their original order.
    std::stable_sort(expected.begin(), expected.end(), [&keys](int a, int b) { return keys[a - 1] < keys[b - 1]; });

    const std::vector<int> shuffled = ArraysHelper::Shuffled(original);
    EXPECT_EQ(shuffled, expected);
    // The original order is itself a possible shuffle, so this check depends on the draws the
    // fixture gives.
    EXPECT_NE(shuffled, original);
    EXPECT_EQ(original, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(ArraysHelper::Shuffled(std::vector<int>{}).empty());
}

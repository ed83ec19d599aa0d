// The direct writers against the tree writers they replace: the same text, byte for byte.
#include "RandomRecords.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using namespace platform::json;
using namespace jsontest;

namespace {

struct Numbers {
    float single = 0.0f;
    double wide = 0.0;

    template <class V> void Fields(V& v) {
        v("single", single);
        v("wide", wide);
    }
};

} // namespace

TEST(JsonDirectWriter, WritesTheTreeWritersTextForRandomRecords) {
    Draw draw(2024);
    // Written again and again into one text, longer or shorter than the round before.
    std::string reused;
    for (int round = 0; round < 400; ++round) {
        Root root;
        draw.Fill(root);
        ASSERT_EQ(ToSaveJson(root), Dump(ToSaveTree(root))) << "round " << round;
        ASSERT_EQ(ToPlainJson(root), Dump(ToPlainTree(root))) << "round " << round;
        ToPlainJson(root, reused);
        ASSERT_EQ(reused, Dump(ToPlainTree(root))) << "round " << round << ", written into the last round's text";
        ASSERT_EQ(ToSaveJson(root.middle), Dump(ToSaveTree(root.middle))) << "round " << round;
    }
    // Fresh records: everything left out, and the fields that start other than empty.
    EXPECT_EQ(ToSaveJson(Root()), "{}");
    EXPECT_EQ(ToPlainJson(Middle()), Dump(ToPlainTree(Middle())));
}

TEST(JsonDirectWriter, PrintsFloatsAndDoublesOfAnyBitsAsTheTreePrinterDoes) {
    Draw draw(99);
    const float floats[] = {0.0f,
                            -0.0f,
                            1.0f,
                            0.1f,
                            16777216.0f,
                            1e-7f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float value : floats) {
        const Numbers numbers{value, static_cast<double>(value)};
        EXPECT_EQ(ToPlainJson(numbers), Dump(ToPlainTree(numbers))) << value;
    }
    for (int i = 0; i < 200000; ++i) {
        const Numbers numbers{std::bit_cast<float>(draw.Bits32()), std::bit_cast<double>(draw.Bits64())};
        ASSERT_EQ(ToPlainJson(numbers), Dump(ToPlainTree(numbers)));
    }
}

#include "common/SerializedRefValuesPair.h"
#include "common/ToggleSettings.h"
#include "common/Vec2.h"
#include "common/Vec2Int.h"

#include "FieldVisitors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TestSupport::FieldStore;
using Names = std::vector<std::string>;

TEST(SmallRecords, ListTheirStoredFieldsUnderTheirNamesInOrder) {
    Common::Vec2Int cell(4, -2);
    Common::Vec2 range(0.5f, 1.5f);
    Common::ToggleSettings toggle;
    Common::SerializedRefValuesPair<std::string, std::vector<int>> pair("astronomy", {1, 2});

    EXPECT_EQ(TestSupport::Write(cell).order, (Names{"x", "y"}));
    EXPECT_EQ(TestSupport::Write(range).order, (Names{"x", "y"}));
    EXPECT_EQ(TestSupport::Write(toggle).order, (Names{"enabled"}));
    EXPECT_EQ(TestSupport::Write(pair).order, (Names{"value1", "value2"}));

    // The target starts out default-made, so the values it ends with come from the store.
    Common::Vec2Int readCell;
    TestSupport::Read(readCell, TestSupport::Write(cell));
    EXPECT_EQ(readCell, cell);
    decltype(pair) readPair;
    TestSupport::Read(readPair, TestSupport::Write(pair));
    EXPECT_EQ(readPair.value1, "astronomy");
    EXPECT_EQ(readPair.value2, (std::vector<int>{1, 2}));
    EXPECT_FALSE(toggle.enabled);
}

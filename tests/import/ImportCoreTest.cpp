/*
 * Exercises the layers an import is built from, lowest first: JSON rows split into columns, rows
 * read into typed structs, a store that holds writes back from disk, and a parser that runs
 * through all of them. Row and Counter describe themselves through a Fields template that pairs a
 * column name with a member. A write to the store passes through Write, Commit and Flush in that
 * order, and Discard drops what has not been committed.
 */
#include "import/ColumnMap.h"
#include "import/ConcreteDataParser.h"
#include "import/DataConverter.h"
#include "import/SettingsStore.h"
#include "import/TypedRows.h"

#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

namespace Tools::Import {
namespace {

// Cells are asked for by title and row index, so a row that lacks a column must leave a gap. Here
// "n" is 1, nothing, 3 for rows 0 to 2; plain appending would hand row c's 3 to row b.
TEST(ColumnMapTest, ARowWithoutAColumnKeepsTheLaterRowsInPlace) {
    ColumnMap map;
    std::string error;
    ASSERT_TRUE(ColumnMap::Build(R"([{"id":"a","n":1},{"id":"b"},{"id":"c","n":3,"":"x","skip":"y"}])", {"skip"},
                                 map, error))
        << error;
    EXPECT_EQ(map.RowCount(), 3u);
    EXPECT_EQ(map.Titles(), (std::vector<std::string>{"id", "n"}));
    EXPECT_EQ(map.At("n", 0), "1");
    EXPECT_FALSE(map.At("n", 1).has_value());
    EXPECT_EQ(map.At("n", 2), "3");
    EXPECT_FALSE(map.Has("skip"));
    // Build fails when the root is an object instead of an array, and also when one row among good
    // ones is not an object.
    EXPECT_FALSE(ColumnMap::Build(R"({"id":"a"})", {}, map, error));
    EXPECT_FALSE(ColumnMap::Build(R"([{"id":"a"}, 5])", {}, map, error));
}

struct Row {
    std::string id;
    int count = 0;
    float chance = 0;
    uint16_t small = 0;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("count", count);
        v("chance", chance);
        v("small", small);
    }
};

TEST(TypedRowsTest, NumbersAreReadInTheInvariantFormWhateverTheLocale) {
    // A German locale takes "," as the decimal mark; the tables never do.
    const char* previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
    std::vector<Row> rows;
    std::vector<BadCell> bad;
    std::string error;
    // An unreadable cell does not make ReadRows fail: it goes into bad with its zero-based row,
    // and the row itself is still returned. Row b gives three entries, "1,000", "0,25" and 70000,
    // the last being above the uint16_t maximum of 65535. The empty "small" of the third row is
    // not counted as bad.
    ASSERT_TRUE(ReadRows<Row>(R"([{"id":"a","count":"12","chance":"0.25","small":65535},
                                  {"id":"b","count":"1,000","chance":"0,25","small":70000},
                                  {"id":7,"count":3,"chance":1.5,"small":""}])",
                              rows, bad, error));
    // Null means the locale is not installed; setlocale then changed nothing and there is nothing
    // to reset.
    if (previous)
        std::setlocale(LC_ALL, "C");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].count, 12);
    EXPECT_FLOAT_EQ(rows[0].chance, 0.25f);
    EXPECT_EQ(rows[0].small, 65535);
    EXPECT_EQ(rows[2].id, "7");
    EXPECT_EQ(rows[2].count, 3);
    ASSERT_EQ(bad.size(), 3u);
    EXPECT_EQ(bad[0].row, 1u);
    EXPECT_EQ(bad[0].column, "count");
    EXPECT_EQ(bad[0].value, "1,000");
    EXPECT_EQ(bad[1].column, "chance");
    EXPECT_EQ(bad[2].column, "small");
    EXPECT_EQ(rows[1].small, 0) << "a value out of range is not stored cut down";
}

struct Counter {
    int value = 0;
    template <class V> void Fields(V& v) { v("value", value); }
};

TEST(SettingsStoreTest, ATableThatFailedChangesNothingOnDisk) {
    TempFolder dir;
    {
        std::ofstream(dir.Path() / "a.json") << "{\"value\": 1}\n";
    }
    ImportLog log(false);
    SettingsStore store(dir.Path());
    // Discarded before any Commit, so the Read below still finds the 1 from disk and Changed lists
    // only b/c.json.
    store.Write("a.json", Counter{2});
    store.Discard();
    store.Write("b/c.json", Counter{3});
    store.Commit();
    Counter read;
    ASSERT_TRUE(store.Read("a.json", read, log));
    EXPECT_EQ(read.value, 1);
    EXPECT_EQ(store.Changed(), (std::vector<std::string>{"b/c.json"}));
    ASSERT_TRUE(store.Flush(log));
    std::ifstream in(dir.Path() / "b/c.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "{\n  \"value\": 3\n}\n");
    EXPECT_FALSE(store.Exists("../outside.json"));
}

} // namespace
} // namespace Tools::Import

#include "ImportFixture.h"

namespace Tools::Import {
namespace {

struct CounterParser final : ConcreteDataParser<Counter> {
    CounterParser() : ConcreteDataParser("settings/Counter.json") {}
    void Parse(const Table& table, const ColumnMap&, const std::string& json) override {
        std::vector<Row> rows;
        // Leaving here keeps the settings untouched and not marked dirty, so a table with a bad
        // cell has nothing to write.
        if (!ReadRows(table, json, rows))
            return;
        Settings().value = static_cast<int>(rows.size());
        SettingsSetDirty();
    }
};

using ParserFrontEndTest = Testing::ImportFixture;

TEST_F(ParserFrontEndTest, ABadCellNamesItsRowAndWritesNothing) {
    CounterParser parser;
    EXPECT_TRUE(Parse(parser, "Counters", R"([{"id":"a","count":1},{"id":"b","count":2}])")) << LogText();
    EXPECT_NE(Text("settings/Counter.json").find("\"value\": 2"), std::string::npos);
    // The bad cell sits in the third row object, reported as 4 because the title row counts as 1.
    // The stored value stays 2, the row count of the good import before it.
    EXPECT_FALSE(Parse(parser, "Counters", R"([{"id":"a","count":1},{"id":"b","count":2},{"id":"c","count":"x"}])"));
    EXPECT_TRUE(Logged("Counters-4: Error in count: x")) << LogText();
    EXPECT_NE(Text("settings/Counter.json").find("\"value\": 2"), std::string::npos);
    EXPECT_FALSE(Parse(parser, "Counters", R"({"id":"a"})"));
    // Blank table text is a success with nothing to import, unlike the object root above, which is
    // refused.
    EXPECT_TRUE(Parse(parser, "Counters", "  "));
}

} // namespace
} // namespace Tools::Import

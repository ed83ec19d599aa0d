/*
 * Tests how table cells become typed values, and what is logged on the way. The first part calls
 * the converter directly, under a locale with German number marks, to show that the accepted
 * format doesn't depend on the machine's settings. The second part compares log messages letter by
 * letter, then runs a minimal parser through the fixture to check what ReadRows prints for good
 * rows and for bad cells. Converter and log come from the fixture, so a test sees the messages of
 * its own calls.
 */
#include "ImportFixture.h"

#include "common/Vec2Int.h"
#include "import/StandardConverters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <string>
#include <vector>

namespace Tools::Import {
namespace {

// A German-style number format: "," the decimal mark, "." the group separator.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit "3": numpunct reads it as a group size of three
    // digits.
    std::string do_grouping() const override { return "\3"; }
};

// Installs the German-style locale for the test's length (C++ and, where the machine has it, C).
class GermanLocale {
public:
    // The locale takes ownership of the facet, so the new needs no delete. global() returns the
    // locale it replaces, which is kept for the destructor. A locale combined like this has no
    // name, so installing it leaves the C locale alone and the C side needs its own call.
    GermanLocale() : _previous(std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation))) {
        // Where the machine lacks this locale, setlocale returns null and changes nothing, and the
        // test runs with the C++ side alone.
        _hadC = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    // Runs even when a test leaves early through a failed ASSERT, so later tests don't inherit the
    // German marks.
    ~GermanLocale() {
        std::locale::global(_previous);
        std::setlocale(LC_NUMERIC, "C");
    }

private:
    std::locale _previous;
    bool _hadC = false;
};

using ConvertersTest = Testing::ImportFixture;

TEST_F(ConvertersTest, NumbersAndPairsUnderAGermanLocale) {
    // Needs a name: an unnamed temporary would be destroyed at the end of this line and restore
    // the old locale before the first conversion.
    const GermanLocale german;
    struct IntCase {
        std::string text;
        // Empty means the conversion must fail.
        std::optional<int> expected;
    };
    // Spaces around the number and a plus sign are accepted, but the whole text must be used up,
    // so "12abc" fails. "1.000" would be a thousand with German marks and is refused. 2147483648
    // is one above the int maximum.
    for (const IntCase& c : std::vector<IntCase>{{"12", 12},
                                                 {" -7 ", -7},
                                                 {"+3", 3},
                                                 {"1.000", std::nullopt},
                                                 {"1,000", std::nullopt},
                                                 {"2147483648", std::nullopt},
                                                 {"", std::nullopt},
                                                 {"12abc", std::nullopt}}) {
        // Starts at -1 so the check can tell that a failed conversion sets the value to 0 and
        // doesn't just leave it alone.
        int value = -1;
        EXPECT_EQ(converter.TryConvert<int>(c.text, value), c.expected.has_value()) << c.text;
        EXPECT_EQ(value, c.expected.value_or(0)) << c.text;
    }
    struct FloatCase {
        std::string text;
        std::optional<float> expected;
    };
    // The decimal mark is a point whatever the locale, so "0,25" fails. "nan" is refused although
    // the usual C functions would read it.
    for (const FloatCase& c : std::vector<FloatCase>{{"0.25", 0.25f},
                                                     {"-1.5", -1.5f},
                                                     {".5", 0.5f},
                                                     {"1e3", 1000.0f},
                                                     {"0,25", std::nullopt},
                                                     {"1.000,5", std::nullopt},
                                                     {"nan", std::nullopt}}) {
        float value = -1;
        EXPECT_EQ(converter.TryConvert<float>(c.text, value), c.expected.has_value()) << c.text;
        EXPECT_FLOAT_EQ(value, c.expected.value_or(0.0f)) << c.text;
    }
    struct PairCase {
        std::string text;
        std::optional<Common::Vec2Int> expected;
    };
    // One number fills both parts. A minus at the start is a sign, so "-4" gives {-4, -4}, while
    // one after a number separates: "2-9" gives {2, 9}. "2--9" is refused, not read as 2 and -9.
    for (const PairCase& c : std::vector<PairCase>{{"4", Common::Vec2Int{4, 4}},
                                                   {"-4", Common::Vec2Int{-4, -4}},
                                                   {"2-9", Common::Vec2Int{2, 9}},
                                                   {"2--9", std::nullopt},
                                                   {"1.000-2", std::nullopt},
                                                   {"", std::nullopt}}) {
        Common::Vec2Int value{7, 7};
        EXPECT_EQ(converter.TryConvert<Common::Vec2Int>(c.text, value), c.expected.has_value()) << c.text;
        EXPECT_EQ(value, c.expected.value_or(Common::Vec2Int{0, 0})) << c.text;
    }
    EXPECT_TRUE(log.Entries().empty()) << "a failed TryConvert logs nothing: " << LogText();
}

// The parts follow the level-item form and keep their order: "1-apple" becomes Apple at level 1,
// whatever the case of the name.
TEST_F(ConvertersTest, ItemListsSplitAtCommas) {
    std::vector<Items::Data::ItemTypeAndLevel> list;
    ASSERT_TRUE(converter.TryConvert("1-apple,3-Bean", list)) << LogText();
    EXPECT_EQ(list, (std::vector<Items::Data::ItemTypeAndLevel>{{Items::Data::EnumItemType::Apple, 1},
                                                                 {Items::Data::EnumItemType::Bean, 3}}));
}

TEST_F(ConvertersTest, MessagesCarryTheirPrefixAndAReadableTypeName) {
    // Convert returns the type's default on failure and logs an error, where TryConvert reports
    // bad input through its result alone.
    EXPECT_EQ(converter.Convert<int>("1,5"), 0);
    EXPECT_EQ(converter.Convert<Items::Data::ItemTypeAndLevel>("x-Apple"), Items::Data::ItemTypeAndLevel());
    long long wide = 9;
    // A type without a converter is logged even by TryConvert, since no input could make it work.
    // The value is still reset, here from 9 to 0.
    EXPECT_FALSE(converter.TryConvert<long long>("5", wide));
    EXPECT_EQ(wide, 0);
    const std::vector<std::string> expected = {
        "<color=#C2371B>Remote Config Data Converter:</color> Can't convert input value 1,5 to type Int32",
        "<color=#C2371B>Remote Config Data Converter:</color> Can't convert input value x-Apple to type "
        "ItemTypeAndLevel",
        "<color=#C2371B>Remote Config Data Converter:</color> Cant find converter of type long long",
    };
    // ASSERT, because the loop below indexes the entries and must not run past the end.
    ASSERT_EQ(log.Entries().size(), expected.size()) << LogText();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(log.Entries()[i].error);
        EXPECT_EQ(log.Entries()[i].text, expected[i]);
    }
}

struct LoggedRow {
    std::string id;
    int count = 0;
    float chance = 0;
    // Names the columns for reading; the logged JSON shows the fields in this same order. A column
    // missing from a row leaves the member's default, which is why row "b" prints 0 and 0.0.
    template <class V> void Fields(V& v) {
        v("id", id);
        v("count", count);
        v("chance", chance);
    }
};

// Reads its rows and does nothing more: what ReadRows logs.
struct RowsOnlyParser final : TableParser {
    void Parse(const Table& table, const ColumnMap&, const std::string& json) override {
        std::vector<LoggedRow> rows;
        ReadRows(table, json, rows);
    }
};

// The log shows the converted values and not the source text: "2" comes out as 2, without quotes.
TEST_F(ConvertersTest, ReadRowsLogsEveryRowAsJsonAndEveryBadCellWithItsRow) {
    RowsOnlyParser parser;
    EXPECT_TRUE(Parse(parser, "Things", R"([{"id":"a","count":"2","chance":0.1},{"id":"b"}])")) << LogText();
    // Guards the back() calls below, which are undefined on an empty vector.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().text, "<color=yellow>Things - 2 objects:</color>"
                                         "\n{\"id\":\"a\",\"count\":2,\"chance\":0.1}\n"
                                         "\n{\"id\":\"b\",\"count\":0,\"chance\":0.0}\n");
    // A table without rows is a success and still logs its heading.
    EXPECT_TRUE(Parse(parser, "Things", "[]"));
    EXPECT_EQ(log.Entries().back().text, "<color=yellow>Things - 0 objects:</color>");
    // Reading goes on after a bad cell, so one run reports both faults, in rows 3 and 4 when a
    // header counts as row 1.
    EXPECT_FALSE(Parse(parser, "Things", R"([{"id":"a"},{"id":"b","count":"1,5"},{"id":"c","chance":"x"}])"));
    EXPECT_TRUE(Logged("Things-3: Error in count: 1,5")) << LogText();
    EXPECT_TRUE(Logged("Things-4: Error in chance: x")) << LogText();
}

} // namespace
} // namespace Tools::Import

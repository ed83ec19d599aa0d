/*
 * Checks the splitting of lists, the reading of floats and the capitalising of a first letter
 * against tables of texts. ToFloat and ParseWithDot are run on the same inputs and must agree,
 * both on the values and on what they reject.
 */
#include "common/StringsHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Helpers::StringsHelper;
using Parts = std::vector<std::string>;

TEST(StringsHelper, SplitAndTrimDropsBlanksAndEmptyParts) {
    struct Case {
        const char* text;
        const char* separators;
        Parts expected;
    };
    // The separators are a set of characters, so ";," cuts at either one. Parts are trimmed before
    // empty ones are dropped, which is why " , ,, " gives nothing, while the blank inside "y z"
    // stays.
    const Case cases[] = {
        {" a, b ,,c ", ",", {"a", "b", "c"}},
        {"apple;bean, cake", ";,", {"apple", "bean", "cake"}},
        {"\tx\n|\r\ny z|", "|", {"x", "y z"}},
        {"\u00A0coins\u3000,\u2009gems\u202F", ",", {"coins", "gems"}}, // Unicode spaces count as blanks
        {"", ",", {}},
        {" , ,, ", ",", {}},
        {"one", ",", {"one"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringsHelper::SplitAndTrim(c.text, c.separators), c.expected) << '"' << c.text << '"';
}

TEST(StringsHelper, ParsesFloatsInTheInvariantFormat) {
    struct Case {
        const char* text;
        float expected;
    };
    const Case cases[] =
        {
            {"1.5", 1.5f},       {"2.25", 2.25f},      {"-3", -3.0f},  {"+0.5", 0.5f},
            {" 7.125 ", 7.125f}, {".5", 0.5f},         {"5.", 5.0f},   {"1e3", 1000.0f},
            {"2.5E-2", 0.025f},  {"1,234.5", 1234.5f}, {"1,5", 15.0f}, // a comma groups digits, it never starts a
                                                                       // fraction
            {"1e-60", 0.0f},
        };
    for (const auto& c : cases) {
        // The comparison is exact: 0.025 has no exact binary form, so the result must be rounded
        // to the same float as the literal.
        EXPECT_EQ(StringsHelper::ToFloat(c.text), c.expected) << c.text;
        EXPECT_EQ(StringsHelper::ParseWithDot(c.text), c.expected) << c.text;
    }
}

TEST(StringsHelper, RejectsTextThatIsNotANumber) {
    // Many of these are near misses of accepted forms: ".5" and "5." are numbers but "." is not,
    // and "1,5" is read while ",5" is refused.
    for (const char* text : {"", " ", "abc", "1.2.3", "1 2", ",5", "1e", "1e+", "--1", "1.5f", "0x10", "."}) {
        EXPECT_THROW(StringsHelper::ToFloat(text), std::invalid_argument) << '"' << text << '"';
        EXPECT_THROW(StringsHelper::ParseWithDot(text), std::invalid_argument) << '"' << text << '"';
    }
    // The text is well formed but exceeds the largest float, about 3.4e38, so the exception
    // differs. The opposite case, 1e-60, quietly becomes zero.
    EXPECT_THROW(StringsHelper::ToFloat("1e60"), std::out_of_range);
}

TEST(StringsHelper, FirstCharToUpperChangesOnlyTheFirstCharacter) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The first character may take several bytes, as é does. The dotless ı becomes a plain I, and
    // digits and Hangul, which have no upper case, come back unchanged.
    const Case cases[] = {
        {"quest", "Quest"},   {"a", "A"},       {"Quest", "Quest"},   {"1st place", "1st place"},
        {"éclair", "Éclair"}, {"ölçü", "Ölçü"}, {"ğ", "Ğ"},           {"ışık", "Işık"},
        {"квест", "Квест"},   {"ёлка", "Ёлка"}, {"강아지", "강아지"}, {"quest QUEST", "Quest QUEST"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringsHelper::FirstCharToUpper(c.text), c.expected) << c.text;

    // EXPECT_THROW would check the type alone; catching the exception lets the message be compared
    // too.
    try {
        StringsHelper::FirstCharToUpper("");
        FAIL() << "an empty text must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "input cannot be empty");
    }
}

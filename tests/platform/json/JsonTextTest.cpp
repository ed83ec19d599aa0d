// Whitespace stripping, parsing and the empty-record checks.
#include "platform/json/JsonText.h"
#include "RandomRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/json/Utf8Repair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <regex>

using namespace platform;
using namespace platform::json;

// Blanks go only outside complete string literals. An escaped quote must not end a literal, and an
// escaped backslash must not hide the quote after it, as in the path case. A quote that is never
// closed protects nothing, so the blanks after it go too.
TEST(JsonText, StripWhitespaceKeepsBlanksInsideStringLiterals) {
    struct Case {
        const char* text;
        const char* stripped;
    };
    const Case cases[] = {
        {"{ \"a\" :\n\t1 ,\r\n \"b\" : [ 1 , 2 ] }", R"({"a":1,"b":[1,2]})"},
        {R"({"name": "big  old barn", "x" : 1})", R"({"name":"big  old barn","x":1})"},
        {R"({"say": "he said \"hi  there\" ok",  "y": 2})", R"({"say":"he said \"hi  there\" ok","y":2})"},
        {R"({"path": "c:\\ dir\\", "z" : 3})", R"({"path":"c:\\ dir\\","z":3})"},
        {"\"open  text", "\"opentext"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripWhitespace(c.text), c.stripped) << c.text;
}

TEST(JsonText, StripWhitespaceMatchesTheLiteralAwareRegexOnAnyText) {
    // The regex this scanner replaces; std::regex agrees with it on these characters.
    const std::regex pattern(R"(("[^"\\]*(?:\\.[^"\\]*)*")|\s+)");
    // A brace list has no terminator, so sizeof is exactly eight and Range, which leaves out its
    // upper end, picks indexes 0 to 7. Backslash next to a line break matters here: the dot in the
    // pattern does not match a line break, so that pair cannot sit inside a literal.
    const char alphabet[] = {'"', '\\', ' ', '\n', '\t', 'a', '{', ':'};
    Random random(7);
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const int length = random.Range(0, 30);
        for (int k = 0; k < length; ++k)
            text.push_back(alphabet[random.Range(0, static_cast<int>(sizeof alphabet))]);
        // The first alternative captures a whole literal and $1 puts it back; a run of blanks
        // leaves the group empty, so nothing replaces it.
        ASSERT_EQ(StripWhitespace(text), std::regex_replace(text, pattern, "$1")) << text;
    }
}

// One tree serves these calls, so each result must replace what the call before left there. Empty
// and blank texts count as success with a null tree, while malformed text fails and also leaves
// null.
TEST(JsonText, ParseGivesNoTreeForEmptyTextAndReportsMalformedText) {
    Tree tree;
    std::string error;
    EXPECT_TRUE(Parse("", tree, &error));
    EXPECT_TRUE(tree.is_null());
    EXPECT_FALSE(HasMembers(tree));
    EXPECT_TRUE(Parse(" \n ", tree, &error));
    EXPECT_TRUE(tree.is_null());

    EXPECT_TRUE(Parse(" { } ", tree, &error));
    EXPECT_TRUE(tree.is_object());
    EXPECT_FALSE(HasMembers(tree));
    EXPECT_TRUE(Parse(R"({"a":null})", tree, &error));
    EXPECT_TRUE(HasMembers(tree));

    // In turn: text that ends after a colon, a missing colon, a byte that is not UTF-8, a cut-off
    // literal, and an extra brace after a complete value.
    for (const char* bad : {R"({"a":)", R"({"a" 1})", "{\"a\":\"\xff\"}", "nul", R"({"a":1}})"}) {
        error.clear();
        EXPECT_FALSE(Parse(bad, tree, &error)) << bad;
        EXPECT_TRUE(tree.is_null()) << bad;
        EXPECT_NE(error.find("Malformed JSON text"), std::string::npos) << bad;
    }
    LogCapture log;
    EXPECT_FALSE(Parse("[1,", tree));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Malformed JSON text"));
}

namespace {

// Equal trees of equal types throughout: 1 and 1.0, or 0.0 and -0.0, differ here. Iterative, for deep trees.
bool SameTree(const Tree& first, const Tree& second) {
    std::vector<std::pair<const Tree*, const Tree*>> pending{{&first, &second}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        // Equal sizes let the loops below test only the first tree's end while they step through
        // both.
        if (a->type() != b->type() || a->size() != b->size())
            return false;
        if (a->is_object()) {
            for (auto ia = a->items().begin(), ib = b->items().begin(); ia != a->items().end(); ++ia, ++ib) {
                if (ia.key() != ib.key())
                    return false;
                pending.emplace_back(&ia.value(), &ib.value());
            }
        } else if (a->is_array()) {
            for (size_t i = 0; i < a->size(); ++i)
                pending.emplace_back(&(*a)[i], &(*b)[i]);
        } else if (a->is_number_float()) {
            const double x = a->get<double>(), y = b->get<double>();
            if (std::memcmp(&x, &y, sizeof x) != 0)
                return false;
        } else if (*a != *b) {
            return false;
        }
    }
    return true;
}

// The library's own parser is the yardstick for the result, the tree and the exact wording of the
// error. The text must not be blank: Parse accepts that, but the library throws.
void ExpectLibrarysParse(const std::string& text) {
    Tree expected;
    std::string expectedError;
    try {
        expected = Tree::parse(text);
    } catch (const std::exception& e) {
        // The throw comes before the assignment, so expected stays null, which is also what a
        // failed Parse must leave.
        expectedError = std::string("Malformed JSON text: ") + e.what();
    }
    Tree parsed;
    std::string error;
    EXPECT_EQ(Parse(text, parsed, &error), expectedError.empty()) << text;
    EXPECT_EQ(error, expectedError) << text;
    EXPECT_TRUE(SameTree(parsed, expected)) << text;
}

} // namespace

TEST(JsonText, ParseGivesTheLibrarysTreeOrComplaintForAnyText) {
    jsontest::Draw draw(5);
    for (int round = 0; round < 600; ++round) {
        jsontest::Root root;
        draw.Fill(root);
        Tree tree;
        // Going through Dump and Parse first turns NaN and infinities into null and broken UTF-8
        // into U+FFFD, so Rewrite starts from a tree that JSON can express.
        ASSERT_TRUE(Parse(Dump(ToPlainTree(root)), tree));
        std::string text = jsontest::Rewrite(tree, draw);
        if (draw.Chance(30))
            text = jsontest::Damage(text, draw);
        if (!text.empty())
            ExpectLibrarysParse(text);
    }
    for (const char* text : {" [ 1 , { \"a\" : [ ] , \"a\" : { } } ] ", "\xEF\xBB\xBF \n{}", "{\"a\":1}\t", "[1,]",
                             "\v[]", "{\"a\" 1}", "[1e400]", "[-0,-0.0,0,18446744073709551616]", "\"\\ud800\""})
        ExpectLibrarysParse(text);
    std::string object = "{";
    // Twenty-five names for forty members: k0 to k14 come twice, so member 28 repeats k3, and the
    // text added below brings k3 a third time with another type.
    for (int i = 0; i < 40; ++i) {
        object += "\"k";
        object += std::to_string(i % 25);
        object += "\":";
        object += std::to_string(i);
        object += ',';
    }
    ExpectLibrarysParse(object + "\"k3\":[]}"); // repeats past the size where keys are looked up by hash
    // Recursion a hundred thousand levels deep could exhaust the stack, in Parse as well as in the
    // comparison.
    ExpectLibrarysParse(std::string(100000, '[') + std::string(100000, ']'));
}

TEST(JsonText, DumpIsCompactAndKeepsKeyOrder) {
    Tree tree;
    ASSERT_TRUE(Parse(R"({ "z" : 1, "a" : { "y" : [ true , null ] , "b" : 638000000000000000 } })", tree));
    EXPECT_EQ(Dump(tree), R"({"z":1,"a":{"y":[true,null],"b":638000000000000000}})");
    EXPECT_EQ(Dump(Tree(1.0)), "1.0");
    EXPECT_EQ(Dump(Tree(1e21)), "1e+21");
    EXPECT_EQ(Dump(Tree(std::nan(""))), "null");
}

TEST(JsonText, DumpPrintsIntegersAsTheJsonLibraryDoes) {
    std::vector<uint64_t> magnitudes = {0, 9, 10, 99, 100, 99'999'999, 100'000'000, 18'446'744'073'709'551'615u};
    jsontest::Draw draw(8);
    for (int k = 0; k < 4000; ++k)
        magnitudes.push_back(draw.Bits64() >> draw.Below(64)); // every number of digits
    for (uint64_t magnitude : magnitudes) {
        ASSERT_EQ(Dump(Tree(magnitude)), Tree(magnitude).dump());
        // Magnitudes with the top bit set turn negative here, so the sign gets tested too:
        // 18446744073709551615 becomes -1.
        const auto value = static_cast<int64_t>(magnitude);
        ASSERT_EQ(Dump(Tree(value)), Tree(value).dump());
    }
    // The magnitude of this value does not fit int64_t, so negating it as a signed number would
    // overflow.
    EXPECT_EQ(Dump(Tree(std::numeric_limits<int64_t>::min())), "-9223372036854775808");
}

TEST(JsonText, RepairUtf8ReplacesBrokenSequencesAsDumpWritesThem) {
    // Text that needs no escapes, with broken sequences among valid ones: the repaired text is what Dump
    // writes inside the quotes, and it is valid UTF-8 the library parses.
    const char* fragments[] = {"a",    " ",        "\u00e9",       "\u20ac",   "\U0001F33B",
                               "\xff", "\xe2\x82", "\xed\xa0\x80", "\xc0\xaf", "\xf4\x90\x80\x80",
                               "\x80", "\xf0\x9f"};
    Random random(5);
    for (int i = 0; i < 500; ++i) {
        std::string text;
        // Neighbouring fragments can join: e2 82 followed by 80 is one valid character, so whether
        // a sequence is broken depends on what comes after it.
        for (int k = random.Range(0, 12); k > 0; --k)
            text += fragments[random.Range(0, static_cast<int>(std::size(fragments)))];
        std::string repaired = text;
        const size_t count = RepairUtf8(repaired);
        ASSERT_EQ("\"" + repaired + "\"", Dump(Tree(text))) << text;
        EXPECT_EQ(count == 0, repaired == text);
        EXPECT_EQ(RepairUtf8(repaired), 0u) << "a repaired text is valid";
    }
    // The bytes fc and df each start no valid sequence here, hence two repairs. The literal is
    // split because the hex escape would otherwise take in the e that follows.
    std::string save = "{\"name\":\"Gr\xfc\xdf"
                       "e\",\"level\":3}";
    EXPECT_EQ(RepairUtf8(save), 2u);
    Tree tree;
    ASSERT_TRUE(Parse(save, tree));
    EXPECT_EQ(tree["name"], "Gr\xEF\xBF\xBD\xEF\xBF\xBD"
                            "e");
    EXPECT_EQ(tree["level"], 3);
}

TEST(JsonText, DumpEscapesStringsAsTheJsonLibraryDoes) {
    // Valid UTF-8 with every control character, quotes and backslashes: the library's own printer agrees.
    const char* fragments[] = {"a",  "\"", "\\",   "\x01",   "\x1f",   "\n",         "\t", "\b",
                               "\f", "\r", "\x7f", "\u00e9", "\u20ac", "\U0001F33B", " "};
    Random random(3);
    for (int i = 0; i < 500; ++i) {
        std::string text;
        for (int k = random.Range(0, 12); k > 0; --k)
            text += fragments[random.Range(0, static_cast<int>(std::size(fragments)))];
        // The inner pair becomes one object member, so the text is tested both as a key and as a
        // value.
        const Tree tree = {{text, text}};
        ASSERT_EQ(Dump(tree), tree.dump()) << text;
    }
    // Invalid UTF-8 is written as U+FFFD, one per broken sequence.
    EXPECT_EQ(Dump(Tree(std::string("a\xff"
                                    "b\xe2\x82"
                                    "c\xed\xa0\x80"))),
              "\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD"
              "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

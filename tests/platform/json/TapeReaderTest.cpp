// FromJson, which reads text without a tree, against reading the text's tree: for every text, well-formed or
// not, the same success, the same complaint and the same record.
#include "RandomRecords.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::json;
using namespace jsontest;

namespace {

struct Outcome {
    bool ok = false;
    std::string error;
    std::string record; // plain form, by the tree writer

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.ok ? "ok" : "failed") << " [" << o.error << "] " << o.record;
}

template <class T> Outcome ReadDirect(std::string_view text, T& record) {
    Outcome outcome;
    outcome.ok = FromJson(text, record, &outcome.error);
    outcome.record = Dump(ToPlainTree(record));
    return outcome;
}

// What FromJson did before it read without a tree: strip, parse, fill from the tree.
template <class T> Outcome ReadByTree(std::string_view text, T& record) {
    Outcome outcome;
    Tree tree;
    outcome.ok = Parse(StripWhitespace(text), tree, &outcome.error) && FromTree(tree, record, &outcome.error);
    outcome.record = Dump(ToPlainTree(record));
    return outcome;
}

template <class T> void ExpectSameReading(std::string_view text) {
    T direct, byTree;
    EXPECT_EQ(ReadDirect(text, direct), ReadByTree(text, byTree)) << text;
}

// Constructs a Leaf that reads its text in its constructor, as settings loaded at construction do.
struct Preloaded {
    Leaf leaf;
    Preloaded() { FromJson(R"({"id":4,"name":"pre"})", leaf); }

    template <class V> void Fields(V& v) { v("leaf", leaf); }
};

// Reads its own type's text in its constructor.
struct SelfLoading {
    int start = 1;
    int loaded = 0;
    SelfLoading() { FromJson(R"({"loaded":2})", *this); }

    template <class V> void Fields(V& v) {
        v("start", start);
        v("loaded", loaded);
    }
};

// Throws from its constructor once the given number of constructions has gone by.
struct Fragile {
    static inline int left = -1; // below zero: never throws
    int part = 0;
    Fragile() {
        if (left == 0)
            throw std::runtime_error("out of parts");
        if (left > 0)
            --left;
    }

    template <class V> void Fields(V& v) { v("part", part); }
};

struct FragileHolder {
    int before = 0;
    std::vector<Fragile> parts;
    std::map<std::string, Fragile> named;
    int after = 0;

    template <class V> void Fields(V& v) {
        v("before", before);
        v("parts", parts);
        v("named", named);
        v("after", after);
    }
};

struct PreloadedList {
    std::vector<Preloaded> items;

    template <class V> void Fields(V& v) { v("items", items); }
};

} // namespace

TEST(JsonTapeReader, ReadsRandomTextsAsTheTreeReaderDoes) {
    Draw draw(77);
    for (int round = 0; round < 1500; ++round) {
        Root written;
        draw.Fill(written);
        Tree plain;
        ASSERT_TRUE(Parse(ToPlainJson(written), plain));
        Tree saved;
        ASSERT_TRUE(Parse(ToSaveJson(written), saved));
        std::string text;
        switch (draw.Below(5)) {
        case 0:
            text = ToSaveJson(written);
            break;
        case 1:
            text = ToPlainJson(written);
            break;
        case 2:
            text = Rewrite(saved, draw);
            break;
        default:
            text = Rewrite(plain, draw);
        }
        if (draw.Chance(25))
            text = Damage(text, draw);

        // Into fresh records, and into records already holding values (absent keys keep those).
        Root direct, byTree;
        ASSERT_EQ(ReadDirect(text, direct), ReadByTree(text, byTree)) << "round " << round << ": " << text;
        const uint64_t seed = draw.Bits64();
        Root filledDirect, filledByTree;
        Draw(seed).Fill(filledDirect);
        Draw(seed).Fill(filledByTree);
        ASSERT_EQ(ReadDirect(text, filledDirect), ReadByTree(text, filledByTree)) << "round " << round << ": " << text;
    }
}

TEST(JsonTapeReader, ReadsOddTextsAsTheTreeReaderDoes) {
    const char* texts[] = {
        // empty, blank, not an object, byte order marks
        "",
        " \n\t",
        "null",
        " null ",
        "[]",
        "1",
        "\"x\"",
        "true",
        "\xEF\xBB\xBF{\"count\":1}",
        "\xEF\xBB{}",
        " \xEF\xBB\xBF{}",
        "\xEF\xBB\xBF",
        // spread out: blanks the stripper removes, even inside tokens and numbers
        "{ \"count\" : 1 }",
        "{\"count\":1 2}",
        "{\"count\":t rue}",
        "{\v\"count\"\f:\r3}",
        "{\"title\":\"a  b\"}",
        "{\"title\":\"a\\\n\"}",
        "{\"title\":\"a\\\n \" , \"count\":2}",
        // spread out as the settings files are: only JSON's blanks, between tokens
        "{\r\n\t\"count\" :\t1 ,\n \"title\" : \" a\\tb \"\r\n}\n",
        "{\n  \"middle\": {\n    \"flags\": [ true , false ],\n    \"grid\": [ [ 1 ] , [ ] ]\n  }\n}",
        "\n\n{ \"list\" : [ { \"id\" : 1 } , { } ] }  ",
        "\"open  {\"count\":1}",
        // spread out with JSON's own blanks only, as the packaged tables are
        "{\n  \"count\" : 1,\r\n\t\"title\" : \" a \\\" b \"\n}\n",
        "\xEF\xBB\xBF {\n \"count\": 2 }",
        "{ \"count\" : 1 ,\n}",
        "{ \"count\" : 1 }  {}",
        // truncated and malformed
        "{",
        "{\"count\"",
        "{\"count\":",
        "{\"count\":1",
        "{\"count\":1,}",
        "{,}",
        "{\"count\":1}}",
        "{\"count\":01}",
        "{\"count\":-}",
        "{\"count\":1.}",
        "{\"count\":.5}",
        "{\"count\":+1}",
        "{\"count\":1e}",
        "{\"count\":nul}",
        "{\"count\":truex}",
        "{count:1}",
        "{'count':1}",
        "{\"title\":\"\x01\"}",
        "{\"title\":\"\xff\"}",
        "{\"title\":\"\xC3\"}",
        "{\"title\":\"\xED\xA0\x80\"}",
        "{\"title\":\"\\x\"}",
        "{\"title\":\"\\u12\"}",
        "{\"title\":\"\\ud800\"}",
        "{\"title\":\"\\ud800\\u0041\"}",
        "{\"title\":\"\\udc00\"}",
        "{\"title\":\"a",
        "{\"count\":1}\x00",
        "[1,2",
        "{\"list\":[{},]}",
        "{\"count\":1}{}",
        // wrong types, nulls, ranges
        "{\"count\":\"1\",\"title\":5,\"ratio\":\"x\",\"words\":{},\"middle\":[],\"extra\":7}",
        "{\"count\":null,\"title\":null,\"middle\":null,\"extra\":null,\"list\":null,\"groups\":null}",
        "{\"count\":2147483648}",
        "{\"count\":-2147483649}",
        "{\"count\":1.0}",
        "{\"count\":1e2}",
        "{\"count\":-0}",
        "{\"count\":123456789012345678901234567890}",
        "{\"ratio\":-0}",
        "{\"ratio\":1e400}",
        "{\"ratio\":-1e-400}",
        "{\"ratio\":18446744073709551616}",
        "{\"middle\":{\"main\":{\"scale\":3.5e38}}}",
        "{\"middle\":{\"main\":{\"scale\":-3.4028235e38,\"small\":256,\"shortNumber\":-32769}}}",
        "{\"middle\":{\"main\":{\"scale\":1e-50,\"wide\":-1,\"big\":18446744073709551615}}}",
        "{\"middle\":{\"main\":{\"scale\":16777217,\"kind\":128,\"on\":0}}}",
        "{\"middle\":{\"byShort\":{\"70000\":1,\"x\":2,\"-1\":3,\"\":4}}}",
        "{\"middle\":{\"byTicks\":{\"9223372036854775808\":\"a\",\"-9223372036854775808\":\"b\"}}}",
        "{\"middle\":{\"flags\":[true,1,null,false],\"holes\":[null,1,\"x\"],\"grid\":[[1],null,[[]]]}}",
        "{\"middle\":{\"shared\":{},\"unique\":null,\"startsSet\":null,\"optionalLeaf\":5,\"note\":null}}",
        "{\"middle\":{\"pointers\":[null,{},{\"id\":\"x\"},3]}}",
        // repeated keys: the tree keeps the last value at the place of the first
        "{\"count\":1,\"count\":2}",
        "{\"count\":\"x\",\"count\":2}",
        "{\"count\":1,\"count\":\"x\"}",
        "{\"middle\":{\"main\":{\"id\":1}},\"middle\":{\"note\":null}}",
        "{\"middle\":{\"byKind\":{\"1\":5,\"01\":6,\"1\":7}}}",
        "{\"middle\":{\"byKind\":{\"2\":5,\"1\":6,\"2\":\"x\"}}}",
        "{\"groups\":{\"b\":[],\"a\":[{\"id\":1}],\"b\":[{\"id\":2}]}}",
        "{\"aliasTarget\":3}",
        "{\"aliasTarget\":3,\"aliasTarget\":\"x\"}",
        // escaped keys and strings, unknown keys, declaration order not kept
        "{\"c\\u006fu\\u006Et\":4,\"\\u0063ount\":5}",
        "{\"quo\\\"ted\\\\\":1,\"akzent\\u00e9\":2}",
        "{\"title\":\"\\ud83c\\udf3b\\u00e9\\/\\b\\f\\n\\r\\t\\u0000\"}",
        "{\"unknown\":{\"deep\":[[[{\"x\":1}]]]},\"count\":1}",
        "{\"title\":\"z\",\"count\":9,\"middle\":{\"note\":\"q\",\"main\":{\"name\":\"m\",\"id\":3}}}",
        "{\"middle\":{\"byName\":{\"b\":{},\"a\":{\"id\":1}},\"byTicks\":{\"5\":\"a\",\"-5\":\"b\"}}}",
        // errors in several places at once, reported in declaration order
        "{\"title\":1,\"count\":\"x\",\"middle\":{\"leaves\":[{\"id\":\"a\"},{\"name\":2}]}}",
    };
    for (const char* text : texts)
        ExpectSameReading<Root>(text);
    ExpectSameReading<Root>(std::string_view("{\"title\":\"a\0b\"}", 14));
    ExpectSameReading<Root>(std::string(100000, '[') + std::string(100000, ']'));
    ExpectSameReading<Root>("{\"unknown\":" + std::string(50000, '[') + std::string(50000, ']') + ",\"count\":1}");
}

TEST(JsonTapeReader, RepeatedKeysKeepTheLastValueAndMalformedTextLeavesTheRecordAlone) {
    Root root;
    ASSERT_TRUE(FromJson(R"({"count":1,"middle":{"main":{"id":1}},"count":2,"middle":{"note":null}})", root));
    EXPECT_EQ(root.count, 2);
    EXPECT_EQ(root.middle.main.id, 0); // the whole first "middle" is gone, as in the tree
    EXPECT_FALSE(root.middle.note);

    ASSERT_TRUE(FromJson(R"({"middle":{"byKind":{"1":5,"01":6,"1":7}}})", root));
    EXPECT_EQ(root.middle.byKind.at(EnumKind::Seed), 6); // "1" (last value 7) comes first, then "01"

    std::string error;
    EXPECT_FALSE(FromJson(R"({"count":5,"title":)", root, &error));
    EXPECT_NE(error.find("Malformed JSON text"), std::string::npos) << error;
    EXPECT_EQ(root.count, 2);
}

TEST(JsonTapeReader, ComplaintsGoToTheLogWhenNoErrorTextIsAsked) {
    LogCapture log;
    Root direct, byTree;
    const char* text = R"({"count":"x","middle":{"leaves":[{"id":1.5}]}})";
    EXPECT_FALSE(FromJson(text, direct));
    Tree tree;
    ASSERT_TRUE(Parse(text, tree));
    EXPECT_FALSE(FromTree(tree, byTree));
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, entries[1].message);
    EXPECT_TRUE(log.Has(LogLevel::Error, "count: expected an integer, found string; middle.leaves[0].id: expected an "
                                         "integer, found number"));
}

TEST(JsonTapeReader, AThrowingConstructorIsReportedWhereTheTreeReaderReportsIt) {
    const char* text = R"({"before":1,"parts":[{"part":1},{"part":2}],"named":{"a":{},"b":{}},"after":2})";
    for (int left = 0; left < 4; ++left) { // four constructions: two parts, two named ones
        FragileHolder direct, byTree;
        Fragile::left = left;
        const Outcome directOutcome = ReadDirect(text, direct);
        Fragile::left = left;
        const Outcome treeOutcome = ReadByTree(text, byTree);
        Fragile::left = -1;
        EXPECT_EQ(directOutcome, treeOutcome) << left;
        EXPECT_FALSE(directOutcome.ok) << left;
    }
}

TEST(JsonTapeReader, ReadingInsideAReadingRecordsConstructorWorks) {
    PreloadedList list;
    std::string error;
    ASSERT_TRUE(FromJson(R"({"items":[{"leaf":{"name":"x"}},{}]})", list, &error)) << error;
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].leaf.id, 4);
    EXPECT_EQ(list.items[0].leaf.name, "x");
    EXPECT_EQ(list.items[1].leaf.name, "pre");

    SelfLoading self;
    EXPECT_EQ(self.loaded, 2);
    ASSERT_TRUE(FromJson(R"({"start":3})", self));
    EXPECT_EQ(self.start, 3);
    EXPECT_EQ(ToSaveJson(self), R"({"start":3})");
}

namespace {
struct LargeRecord {
    std::vector<int> values;
    std::string name;
    template <class V> void Fields(V& v) {
        v("values", values);
        v("name", name);
    }
};
} // namespace

// A large text read again (the save text, read for its language and then whole) takes the tokens of the first
// reading; a text that differs by one byte, or is malformed, is cut anew and read as it is.
TEST(JsonTapeReader, ALargeTextReadAgainReadsTheSameAndAChangedOneIsReadAnew) {
    std::string text = "{\"values\":[";
    for (int i = 0; i < 40000; ++i)
        text += (i ? "," : "") + std::to_string(i % 10);
    text += "],\"name\":\"board\"}";
    ASSERT_GT(text.size(), 64u * 1024);
    std::string changed = text;
    changed[changed.find("\"values\":[") + 12] = '7'; // the second value, 1 -> 7
    std::string broken = text;
    broken.back() = ' ';
    struct Case {
        const std::string* text;
        bool ok;
        int second;
    };
    const std::string copy = text;
    const Case cases[] = {{&text, true, 1},    {&copy, true, 1}, {&changed, true, 7},
                          {&broken, false, 0}, {&text, true, 1}, {&text, true, 1}};
    for (const Case& c : cases) {
        LargeRecord record;
        std::string error;
        EXPECT_EQ(FromJson(*c.text, record, &error), c.ok) << error;
        if (!c.ok)
            continue;
        ASSERT_EQ(record.values.size(), 40000u);
        EXPECT_EQ(record.values[1], c.second);
        EXPECT_EQ(record.name, "board");
    }
}

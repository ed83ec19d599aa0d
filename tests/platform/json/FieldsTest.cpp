// The save form, the plain form and the reader over sample records that use every supported field type.
#include "platform/json/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstring>
#include <functional>
#include <limits>

using namespace platform;
using namespace platform::json;

namespace {

// Numbers are saved; they never change.
enum class EnumColour { None = 0, Red = 1, Blue = 2 };

// The scale starts at 1 rather than 0, so a saved 0 has to be written out and a missing scale has
// to read back as 1.
struct ItemRecord {
    int id = 0;
    std::string name;
    EnumColour colour = EnumColour::None;
    float scale = 1.0f;

    // This one list serves both the writers and the reader: the visitor gets a key and a reference
    // to the member. The order of the calls is the order of the written keys, and the key strings
    // are what saved text depends on, not the member names.
    template <class V> void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("colour", colour);
        v("scale", scale);
    }
};

// Some members start other than empty or zero, namely startsOn, startNumbers, main's scale and
// startsAllocated. They tell a writer that compares with a freshly constructed record from one
// that merely drops zeros and empties.
struct SampleRecord {
    int count = 0;
    int64_t ticks = 0;
    uint64_t bigUnsigned = 0;
    bool flag = false;
    bool startsOn = true;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string title;
    EnumColour colour = EnumColour::None;
    std::vector<int> numbers;
    std::vector<int> startNumbers{1, 2, 3};
    std::vector<ItemRecord> items;
    std::map<std::string, int> counters;
    std::map<EnumColour, ItemRecord> byColour;
    std::map<int64_t, std::string> byTicks;
    ItemRecord main;
    std::optional<int> maybe;
    std::shared_ptr<ItemRecord> shared;
    std::unique_ptr<ItemRecord> unique;
    std::shared_ptr<ItemRecord> startsAllocated = std::make_shared<ItemRecord>();
    // Not passed to the visitor below, so it is neither written nor read.
    int notListed = 0;

    template <class V> void Fields(V& v) {
        v("count", count);
        v("ticks", ticks);
        v("bigUnsigned", bigUnsigned);
        v("flag", flag);
        v("startsOn", startsOn);
        v("ratio", ratio);
        v("precise", precise);
        v("title", title);
        v("colour", colour);
        v("numbers", numbers);
        v("startNumbers", startNumbers);
        v("items", items);
        v("counters", counters);
        v("byColour", byColour);
        v("byTicks", byTicks);
        v("main", main);
        v("maybe", maybe);
        v("shared", shared);
        v("unique", unique);
        v("startsAllocated", startsAllocated);
    }
};

// Moves each listed member away from its constructed value, so in the save form none of them may
// be left out.
void FillSample(SampleRecord& r) {
    r.count = -7;
    r.ticks = 638'000'000'000'000'000;
    // The largest 64-bit unsigned value, which a signed 64-bit integer cannot hold.
    r.bigUnsigned = 18'446'744'073'709'551'615u;
    r.flag = true;
    r.startsOn = false;
    r.ratio = 0.1f;
    r.precise = 0.3;
    r.title = "Tom's \"farm\" \u00e9";
    r.colour = EnumColour::Blue;
    // The first number comes to 993.
    r.numbers = {9007199254740993 % 1000, 0, -1};
    r.startNumbers = {};
    r.items = {ItemRecord{}, ItemRecord{4, "hoe", EnumColour::Red, 2.5f}};
    // Given out of order on purpose: std::map sorts its keys, so "a" is written before "b".
    r.counters = {{"b", 2}, {"a", 1}};
    r.byColour[EnumColour::Red] = ItemRecord{1, "", EnumColour::None, 1.0f};
    r.byTicks[-5] = "minus";
    // 2^53 + 1 as a key, so keys too must not pass through a double.
    r.byTicks[9'007'199'254'740'993] = "odd";
    r.main.id = 12;
    // An optional that holds 0 differs from an empty one and has to be written.
    r.maybe = 0;
    // A record with constructed values on a pointer that starts null: nothing inside is worth
    // writing, but its presence is.
    r.shared = std::make_shared<ItemRecord>();
    r.unique = std::make_unique<ItemRecord>(ItemRecord{3, "u", EnumColour::Blue, 0.25f});
    r.startsAllocated.reset();
}

template <class T> std::string ResaveOf(const std::string& text) {
    T read;
    std::string error;
    EXPECT_TRUE(FromJson(text, read, &error)) << error;
    return ToSaveJson(read);
}

} // namespace

TEST(JsonFields, PlainFormWritesEveryFieldInDeclarationOrder) {
    SampleRecord r;
    EXPECT_EQ(ToPlainJson(r),
              R"({"count":0,"ticks":0,"bigUnsigned":0,"flag":false,"startsOn":true,"ratio":0.0,"precise":0.0,)"
              R"("title":"","colour":0,"numbers":[],"startNumbers":[1,2,3],"items":[],"counters":{},"byColour":{},)"
              R"("byTicks":{},"main":{"id":0,"name":"","colour":0,"scale":1.0},"maybe":null,"shared":null,)"
              R"("unique":null,"startsAllocated":{"id":0,"name":"","colour":0,"scale":1.0}})");

    FillSample(r);
    // Enum values and number-like map keys are written as numbers, the keys in quotes as JSON
    // requires. 0.1f prints as 0.1, without the digits it would gain as a double, and whole floats
    // keep their ".0".
    EXPECT_EQ(ToPlainJson(r),
              R"({"count":-7,"ticks":638000000000000000,"bigUnsigned":18446744073709551615,"flag":true,)"
              R"("startsOn":false,"ratio":0.1,"precise":0.3,"title":"Tom's \"farm\" é","colour":2,)"
              R"("numbers":[993,0,-1],"startNumbers":[],"items":[{"id":0,"name":"","colour":0,"scale":1.0},)"
              R"({"id":4,"name":"hoe","colour":1,"scale":2.5}],"counters":{"a":1,"b":2},)"
              R"("byColour":{"1":{"id":1,"name":"","colour":0,"scale":1.0}},"byTicks":{"-5":"minus",)"
              R"("9007199254740993":"odd"},"main":{"id":12,"name":"","colour":0,"scale":1.0},"maybe":0,)"
              R"("shared":{"id":0,"name":"","colour":0,"scale":1.0},"unique":{"id":3,"name":"u","colour":2,)"
              R"("scale":0.25},"startsAllocated":null})");
}

TEST(JsonFields, SaveFormLeavesOutExactlyWhatReadsBackUnchanged) {
    SampleRecord r;
    EXPECT_EQ(ToSaveJson(r), "{}");

    FillSample(r);
    const std::string saved = ToSaveJson(r);
    // Leaving out works at each depth, but not where it would lose an element or a presence: the
    // constructed item stays as {} to keep the list's length, and shared stays as {} so that it
    // does not read back as null.
    EXPECT_EQ(saved, R"({"count":-7,"ticks":638000000000000000,"bigUnsigned":18446744073709551615,"flag":true,)"
                     R"("startsOn":false,"ratio":0.1,"precise":0.3,"title":"Tom's \"farm\" é","colour":2,)"
                     R"("numbers":[993,0,-1],"startNumbers":[],"items":[{},{"id":4,"name":"hoe","colour":1,)"
                     R"("scale":2.5}],"counters":{"a":1,"b":2},"byColour":{"1":{"id":1}},"byTicks":{"-5":"minus",)"
                     R"("9007199254740993":"odd"},"main":{"id":12},"maybe":0,"shared":{},)"
                     R"("unique":{"id":3,"name":"u","colour":2,"scale":0.25},"startsAllocated":null})");

    SampleRecord read;
    ASSERT_TRUE(FromJson(saved, read));
    // The records have no comparison of their own, so equal plain text, which holds each listed
    // member, stands for equal records.
    EXPECT_EQ(ToPlainJson(read), ToPlainJson(r));
    EXPECT_EQ(ToSaveJson(read), saved);
}

TEST(JsonFields, EachLeftOutOrKeptMemberSurvivesSaveAndLoad) {
    struct Case {
        const char* what;
        std::function<void(SampleRecord&)> change;
        const char* saved;
    };
    // Expected texts follow from the constructed record. Turning startsOn off is written though
    // false is zero, and clearing startNumbers is written as [] because the reader would otherwise
    // keep 1, 2, 3. Negative zero equals zero under ==, so the writer has to look closer than that
    // to keep the sign.
    const Case cases[] = {
        {"a count", [](SampleRecord& r) { r.count = 3; }, R"({"count":3})"},
        {"a flag that starts on, turned off", [](SampleRecord& r) { r.startsOn = false; }, R"({"startsOn":false})"},
        {"an empty list that starts empty", [](SampleRecord& r) { r.numbers.clear(); }, "{}"},
        {"an empty list that starts filled", [](SampleRecord& r) { r.startNumbers.clear(); }, R"({"startNumbers":[]})"},
        {"an empty string", [](SampleRecord& r) { r.title = ""; }, "{}"},
        {"a nested field back at zero from a non-zero start", [](SampleRecord& r) { r.main.scale = 0; },
         R"({"main":{"scale":0.0}})"},
        {"a negative zero", [](SampleRecord& r) { r.ratio = -0.0f; }, R"({"ratio":-0.0})"},
        {"an optional set to zero", [](SampleRecord& r) { r.maybe = 0; }, R"({"maybe":0})"},
        {"a fresh record on a member that starts null", [](SampleRecord& r) { r.shared.reset(new ItemRecord); },
         R"({"shared":{}})"},
        {"a member that starts allocated, emptied", [](SampleRecord& r) { r.startsAllocated.reset(); },
         R"({"startsAllocated":null})"},
        {"a change inside a member that starts allocated", [](SampleRecord& r) { r.startsAllocated->id = 2; },
         R"({"startsAllocated":{"id":2}})"},
        {"a default element of a list", [](SampleRecord& r) { r.items.resize(1); }, R"({"items":[{}]})"},
        {"a field the record does not list", [](SampleRecord& r) { r.notListed = 5; }, "{}"},
    };
    for (const Case& c : cases) {
        SampleRecord r;
        c.change(r);
        const std::string saved = ToSaveJson(r);
        // Three checks: the exact text, then the same listed members after reading, then the same
        // text when saved again, so repeated saving does not drift. A member that is not listed
        // escapes the second check, which is why notListed may be lost.
        EXPECT_EQ(saved, c.saved) << c.what;
        SampleRecord read;
        EXPECT_TRUE(FromJson(saved, read)) << c.what;
        EXPECT_EQ(ToPlainJson(read), ToPlainJson(r)) << c.what;
        EXPECT_EQ(ToSaveJson(read), saved) << c.what;
    }
}

TEST(JsonFields, RandomRecordsSurviveSaveAndLoadUnchanged) {
    // A fixed seed, so a failing round comes back on the next run.
    Random random(11);
    const auto pick = [&](int n) { return random.Range(0, n); };
    // The draws come from very small ranges, so constructed and changed values mix in nearly any
    // round.
    for (int round = 0; round < 300; ++round) {
        SampleRecord r;
        r.count = pick(3) - 1;
        r.ticks = pick(2) ? 638'000'000'000'000'001 : 0;
        r.startsOn = pick(2);
        r.ratio = pick(2) ? 0.0f : -0.0f;
        r.title = pick(2) ? "" : "t";
        r.numbers.resize(static_cast<size_t>(pick(3)));
        // Resizing keeps the leading elements: at length 3 the list is still 1, 2, 3 and can be
        // left out, at 2 it is 1, 2 and must be written, at 0 it becomes [].
        r.startNumbers.resize(static_cast<size_t>(pick(4)));
        r.items.resize(static_cast<size_t>(pick(3)));
        for (ItemRecord& item : r.items)
            item.scale = static_cast<float>(pick(2));
        // The entry exists as soon as it is indexed. With a scale of 1 it equals a constructed
        // record, so only its key and {} are left to save.
        if (pick(2))
            r.byColour[static_cast<EnumColour>(pick(3))].scale = static_cast<float>(pick(2));
        r.main.scale = static_cast<float>(pick(2));
        if (pick(2))
            r.maybe = pick(2);
        if (pick(2))
            r.shared = std::make_shared<ItemRecord>();
        // Covers both an emptied pointer, saved as null, and a kept record, which is left out when
        // its colour is drawn as None.
        if (pick(2))
            r.startsAllocated.reset();
        else
            r.startsAllocated->colour = static_cast<EnumColour>(pick(2));

        const std::string saved = ToSaveJson(r);
        SampleRecord read;
        ASSERT_TRUE(FromJson(saved, read)) << saved;
        ASSERT_EQ(ToPlainJson(read), ToPlainJson(r)) << saved;
        ASSERT_EQ(ToSaveJson(read), saved);
    }
}

TEST(JsonFields, SixtyFourBitIntegersAndFloatsReadBackExactly) {
    SampleRecord r;
    r.ticks = 9'007'199'254'740'993; // 2^53 + 1, which a double cannot hold
    r.bigUnsigned = 18'446'744'073'709'551'615u;
    // Gives 0.30000000000000004, which needs 17 digits; fewer would read back as the neighbouring
    // 0.3.
    r.precise = 0.1 + 0.2;
    for (const std::string& text : {ToSaveJson(r), ToPlainJson(r)}) {
        EXPECT_NE(text.find("9007199254740993"), std::string::npos) << text;
        EXPECT_NE(text.find("0.30000000000000004"), std::string::npos) << text;
        SampleRecord read;
        ASSERT_TRUE(FromJson(text, read));
        EXPECT_EQ(read.ticks, r.ticks);
        EXPECT_EQ(read.bigUnsigned, r.bigUnsigned);
        EXPECT_EQ(read.precise, r.precise);
    }

    struct FloatCase {
        float value;
        const char* text;
    };
    const FloatCase floats[] = {
        {0.1f, "0.1"},   {1.0f / 3.0f, "0.33333334"}, {2.5f, "2.5"}, {1e-7f, "1e-07"}, {3.4028235e38f, "3.4028235e+38"},
        {-0.0f, "-0.0"}, {16777216.0f, "16777216.0"}};
    // Takes the one field out of the tree instead of searching the whole text. The expected digits
    // are the fewest that give the same float back, so a third ends at 0.33333334.
    for (const FloatCase& c : floats) {
        r.ratio = c.value;
        EXPECT_EQ(Dump(ToPlainTree(r)["ratio"]), c.text);
    }

    // Any finite float, whatever its bits, reads back to the same bits.
    Random random(42);
    for (int i = 0; i < 20000; ++i) {
        // Two halves of 16 bits make up the pattern, so signs, very small denormal values and the
        // whole range of exponents can come up.
        const uint32_t bits =
            static_cast<uint32_t>(random.Range(0, 1 << 16)) << 16 | static_cast<uint32_t>(random.Range(0, 1 << 16));
        const float value = std::bit_cast<float>(bits);
        // JSON has no number for infinity or NaN, so these patterns are skipped.
        if (!std::isfinite(value))
            continue;
        r.ratio = value;
        SampleRecord read;
        ASSERT_TRUE(FromJson(ToPlainJson(r), read));
        // Compares bits, since == would take -0.0 for 0.0.
        ASSERT_EQ(std::bit_cast<uint32_t>(read.ratio), bits) << ToPlainJson(r);
        // and the text carries no more digits than the float's own shortest form
        char shortest[32];
        // Without a format, to_chars writes the shortest text that reads back exactly. It adds no
        // terminating zero, so the length is taken from the end pointer.
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value);
        const std::string printed = Dump(ToPlainTree(r)["ratio"]);
        float reparsed = 0;
        std::from_chars(printed.data(), printed.data() + printed.size(), reparsed);
        ASSERT_EQ(std::bit_cast<uint32_t>(reparsed), bits) << printed;
        ASSERT_LE(printed.size(), static_cast<size_t>(end.ptr - shortest) + 2) << printed; // "1" may print as "1.0"
    }
}

TEST(JsonFields, ReaderKeepsConstructedValuesForAbsentOrNullKeysAndIgnoresUnknownOnes) {
    SampleRecord r;
    std::string error;
    // For a list, a record, a string or a flag, null means the same as a missing key: the
    // constructed value stays. The unknown key holds a nested array and object, so the reader has
    // to pass over a whole value.
    ASSERT_TRUE(FromJson(R"({"unknown":[1,{"x":2}],"count":5,"startNumbers":null,"main":null,"title":null,)"
                         R"("shared":{"id":8},"items":[{"name":"a"}],"startsOn":null})",
                         r, &error))
        << error;
    EXPECT_EQ(r.count, 5);
    EXPECT_EQ(r.startNumbers, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(r.startsOn);
    EXPECT_EQ(r.main.scale, 1.0f);
    ASSERT_TRUE(r.shared);
    // The pointer was null, so the reader made a new record for it. That record starts from
    // constructed values, and the scale missing from the text is 1.
    EXPECT_EQ(r.shared->id, 8);
    EXPECT_EQ(r.shared->scale, 1.0f);
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.items[0].scale, 1.0f);
    EXPECT_FALSE(r.unique);
    ASSERT_TRUE(r.startsAllocated);

    // Reads into the same record again. For a pointer or an optional null is a value and empties
    // it, unlike for the members above.
    ASSERT_TRUE(FromJson(R"({"startsAllocated":null,"maybe":null})", r));
    EXPECT_FALSE(r.startsAllocated);
    EXPECT_FALSE(r.maybe);
}

TEST(JsonFields, WrongTypesAreReportedByFieldAndTheRestIsStillRead) {
    struct Case {
        const char* text;
        const char* complaint;
    };
    // The good ticks field stands after the bad one in each text, so it is read only if the reader
    // goes on past the error. 4294967296 is 2^32 and too large for the int, and 1e300 fits a
    // double but not a float. The complaint names the full path, with list indexes and map keys.
    const Case cases[] = {
        {R"({"count":"x","ticks":5})", "count: expected an integer, found string"},
        {R"({"count":2.5,"ticks":5})", "count: expected an integer, found number"},
        {R"({"count":4294967296,"ticks":5})", "count: integer out of range"},
        {R"({"bigUnsigned":-1,"ticks":5})", "bigUnsigned: integer out of range"},
        {R"({"flag":1,"ticks":5})", "flag: expected true or false, found number"},
        {R"({"ratio":1e300,"ticks":5})", "ratio: number out of range"},
        {R"({"items":[{"id":"a"}],"ticks":5})", "items[0].id: expected an integer, found string"},
        {R"({"main":[],"ticks":5})", "main: expected an object, found array"},
        {R"({"byTicks":{"x1":"a"},"ticks":5})", "byTicks.x1: key is not a number in range"},
        {R"({"byColour":{"1":{"colour":"red"}},"ticks":5})", "byColour.1.colour: expected an integer, found string"},
    };
    for (const Case& c : cases) {
        SampleRecord r;
        std::string error;
        // False does not mean untouched: the valid fields have been stored, so a caller that needs
        // all or nothing should read into a fresh record.
        EXPECT_FALSE(FromJson(c.text, r, &error)) << c.text;
        EXPECT_EQ(error, c.complaint) << c.text;
        EXPECT_EQ(r.ticks, 5) << c.text;
        // A rejected count keeps its constructed 0 instead of a rounded or cut-off number.
        EXPECT_EQ(r.count, 0) << c.text;
    }

    // With no string passed for the error, the complaint goes to the log.
    LogCapture log;
    SampleRecord r;
    EXPECT_FALSE(FromJson("[1,2]", r));
    EXPECT_FALSE(FromJson(R"({"count":)", r));
    EXPECT_TRUE(log.Has(LogLevel::Error, "top level is not an object"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Malformed JSON text"));
}

TEST(JsonFields, LargestFloatsReadBackAndOnlyWhatRoundsToInfinityIsOutOfRange) {
    // The last member is what the field holds afterwards: the parsed value, or the constructed 0
    // when the number is refused.
    struct Case {
        const char* text;
        bool inRange;
        float read;
    };
    const float largest = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104, and halfway from it to 2^128 lies 2^128 - 2^103.
    // Anything nearer to the float rounds down to it and is accepted, although it is greater than
    // the float's own value, so a plain comparison with the maximum would refuse too much.
    const Case cases[] = {
        {"3.4028235e+38", true, largest}, // how the largest float is written
        {"-3.4028235e+38", true, -largest},
        {"3.4028235677973362e+38", true, largest}, // just below halfway to 2^128
        {"3.4028235677973366e+38", false, 0.0f},   // halfway rounds to infinity
        {"3.5e+38", false, 0.0f},
    };
    for (const Case& c : cases) {
        SampleRecord r;
        std::string error;
        EXPECT_EQ(FromJson(std::string(R"({"ratio":)") + c.text + "}", r, &error), c.inRange) << c.text;
        EXPECT_EQ(r.ratio, c.read) << c.text;
        EXPECT_EQ(error, c.inRange ? "" : "ratio: number out of range") << c.text;
    }
    SampleRecord r;
    // The same limit through the project's own writer: the largest magnitude it can save must be
    // accepted again by the reader, sign included.
    r.ratio = -largest;
    SampleRecord read;
    ASSERT_TRUE(FromJson(ToSaveJson(r), read));
    EXPECT_EQ(read.ratio, -largest);
}

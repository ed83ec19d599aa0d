// The packaged-data reader: our JSON record format with its schema check.
#include "framework/core/StreamingAssetsUtility.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <map>

using namespace framework;
using platform::LogLevel;

namespace {

// A record type for these tests, with one number and one list so that a wrong type and a missing
// member can both be tried.
struct QuestBook {
    // Must equal the record's "type" text; a different name is reported as an invalid cast.
    static constexpr std::string_view PackagedTypeName = "QuestBook";
    int version = 0;
    std::vector<std::string> quests;
};
// Generates the JSON conversions. It has to stand in the struct's own namespace to be found, and
// reading demands every listed member: {"version": 3} without quests fails instead of leaving the
// list empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(QuestBook, version, quests)

class PackagedData : public ::testing::Test {
protected:
    // Replaces file access by a lookup in the files map, so a test packages a file by assigning
    // its text to a path. The lambda keeps a pointer to this fixture.
    PackagedData() {
        StreamingAssetsUtility::SetPackagedTextReader([this](const std::string& path, std::string& text) {
            auto it = files.find(path);
            if (it == files.end())
                return false;
            text = it->second;
            return true;
        });
    }
    // The reader is static and holds this fixture's address, so it must be cleared before the map
    // goes away.
    ~PackagedData() override { StreamingAssetsUtility::SetPackagedTextReader(nullptr); }

    std::map<std::string, std::string> files;
    platform::LogCapture log;
};

} // namespace

TEST_F(PackagedData, ReadsARecordOfTheRequestedType) {
    files["Quests/book.json"] = R"({"type": "QuestBook", "data": {"version": 3, "quests": ["bake", "merge"]}})";
    std::optional<QuestBook> book;
    ASSERT_TRUE(StreamingAssetsUtility::TryLoadBinaryDataFromPath("Quests/book.json", book));
    EXPECT_EQ(book->version, 3);
    EXPECT_EQ(book->quests, (std::vector<std::string>{"bake", "merge"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PackagedData, MissingFileIsAPlainFalse) {
    // Starts with a value, so the check below proves that a failed load empties the optional and
    // doesn't leave old data in it.
    std::optional<QuestBook> book = QuestBook{};
    EXPECT_FALSE(StreamingAssetsUtility::TryLoadBinaryDataFromPath("Quests/none.json", book));
    EXPECT_FALSE(book.has_value());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PackagedData, UnreadableOrMismatchingFilesLogOneErrorAndGiveNothing) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // In order: another type, text cut off before its closing braces, no type, a string for a
    // number, a missing member, and no object at all. The ShopTable case has empty data, yet
    // reports the cast, so the type is compared before the data is converted.
    const Case cases[] = {
        {R"({"type": "ShopTable", "data": {}})", "Invalid cast: packaged data \"Quests/book.json\" holds a ShopTable, "
                                                 "not a QuestBook"},
        {R"({"type": "QuestBook", "data": {"version": 3)", "could not be read"},
        {R"({"data": {"version": 3, "quests": []}})", "not a packaged record"},
        {R"({"type": "QuestBook", "data": {"version": "three", "quests": []}})", "could not be read"},
        {R"({"type": "QuestBook", "data": {"version": 3}})", "could not be read"},
        {R"([1, 2])", "not a packaged record"},
    };
    for (const Case& c : cases) {
        // Entries of the previous case would otherwise break the count of exactly one.
        log.Clear();
        files["Quests/book.json"] = c.text;
        std::optional<QuestBook> book = QuestBook{};
        EXPECT_FALSE(StreamingAssetsUtility::TryLoadBinaryDataFromPath("Quests/book.json", book)) << c.text;
        EXPECT_FALSE(book.has_value()) << c.text;
        ASSERT_EQ(log.Entries().size(), 1u) << c.text;
        // The failure is logged at exception level, but the caller just gets false.
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Exception);
        EXPECT_NE(log.Entries()[0].message.find(c.logged), std::string::npos) << log.Entries()[0].message;
    }
}

TEST_F(PackagedData, WritingPackagedDataDoesNothing) {
    EXPECT_FALSE(StreamingAssetsUtility::WriteBinaryDataAtPath("Quests/book.json", QuestBook{}, true));
}

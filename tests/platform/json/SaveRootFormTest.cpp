// The save form of a root record whose members are null until a feature fills them.
#include "platform/json/Fields.h"

#include <gtest/gtest.h>

using namespace platform::json;

namespace {

// The start values matter here: the save form leaves out a field that still equals its start
// value, so changing an initializer changes the texts expected below.
struct QuestsMember {
    std::vector<int> finished;
    // Starts with one element, so an emptied list differs from the start and has to be written as
    // [], while an empty finished is left out.
    std::vector<int> unlocked{1};
    bool seenIntro = true;
    int level = 0;

    template <class V> void Fields(V& v) {
        v("finished", finished);
        v("unlocked", unlocked);
        v("seenIntro", seenIntro);
        v("level", level);
    }
};

struct RootRecord {
    std::shared_ptr<QuestsMember> quests;
    std::shared_ptr<QuestsMember> rooms;
    bool overrideData = false;
    int sessionsCount = 0;
    int64_t saveTime = 0;
    std::string buildVersion;
    int cachedOnly = 0; // not listed: never saved, never compared

    template <class V> void Fields(V& v) {
        v("quests", quests);
        v("rooms", rooms);
        v("overrideData", overrideData);
        v("sessionsCount", sessionsCount);
        v("saveTime", saveTime);
        v("buildVersion", buildVersion);
    }
};

// True only when the text parses and its tree has no members; malformed text gives false, so it is
// not mistaken for an empty save.
bool ReadsAsNoRoot(std::string_view text) {
    Tree tree;
    return Parse(StripWhitespace(text), tree) && !HasMembers(tree);
}

} // namespace

TEST(SaveRootForm, RootWithOnlySessionsCountIsWrittenAsThatOneMember) {
    RootRecord root;
    root.sessionsCount = 3;
    EXPECT_EQ(ToSaveJson(root), R"({"sessionsCount":3})");
    // The plain form writes each listed field in the order of Fields, null pointers and start
    // values included.
    EXPECT_EQ(ToPlainJson(root),
              R"({"quests":null,"rooms":null,"overrideData":false,"sessionsCount":3,"saveTime":0,"buildVersion":""})");
}

TEST(SaveRootForm, EmptyListsAndStringsAreLeftOutOnlyWhenThatIsTheirStartValue) {
    RootRecord root;
    root.quests = std::make_shared<QuestsMember>();
    root.quests->finished = {};
    root.quests->unlocked = {};
    root.quests->level = 4;
    root.buildVersion = "";
    const std::string saved = ToSaveJson(root);
    // Only unlocked and level differ from their start values; rooms is still null and buildVersion
    // still empty, so neither appears.
    EXPECT_EQ(saved, R"({"quests":{"unlocked":[],"level":4}})");

    RootRecord read;
    ASSERT_TRUE(FromJson(saved, read));
    ASSERT_TRUE(read.quests);
    EXPECT_TRUE(read.quests->finished.empty());
    // Had the saved text dropped the empty list, the absent key would have left the start value
    // {1} here.
    EXPECT_TRUE(read.quests->unlocked.empty());
    EXPECT_TRUE(read.quests->seenIntro);
    EXPECT_FALSE(read.rooms);
    EXPECT_EQ(read.buildVersion, "");
    EXPECT_EQ(ToSaveJson(read), saved);
}

TEST(SaveRootForm, EmptyObjectAndEmptyTextReadAsNoRoot) {
    EXPECT_TRUE(ReadsAsNoRoot(""));
    EXPECT_TRUE(ReadsAsNoRoot("{}"));
    EXPECT_TRUE(ReadsAsNoRoot(" {\n} "));
    // A member counts even when its value equals the start value, here 0.
    EXPECT_FALSE(ReadsAsNoRoot(R"({"sessionsCount":0})"));
}

TEST(SaveRootForm, SpreadOutTextReadsLikeItsCompactForm) {
    RootRecord compact, spread;
    ASSERT_TRUE(FromJson(R"({"quests":{"level":2},"buildVersion":"1.0 beta  2"})", compact));
    ASSERT_TRUE(
        FromJson("{\n  \"quests\" : {\n    \"level\" : 2\n  },\n  \"buildVersion\" : \"1.0 beta  2\"\n}\n", spread));
    // Both blanks inside the string survive; only those between tokens are dropped.
    EXPECT_EQ(spread.buildVersion, "1.0 beta  2");
    EXPECT_EQ(ToPlainJson(spread), ToPlainJson(compact));
}

TEST(SaveRootForm, RootsDifferingOnlyInUnlistedFieldsHaveEqualPlainText) {
    RootRecord a, b;
    a.cachedOnly = 1;
    b.cachedOnly = 2;
    EXPECT_EQ(ToPlainJson(a), ToPlainJson(b));
    // Changing a listed field shows that the equality above comes from cachedOnly being unlisted.
    b.saveTime = 638'000'000'000'000'000;
    EXPECT_NE(ToPlainJson(a), ToPlainJson(b));
}

// The quest library: the packaged database in our own format of a closed set of parts, a file naming any
// other kind refused whole, quests keeping the first part of each type, the active list with its events,
// and the completion listeners.
#include "meta/tasks/QuestsCaretaker.h"

#include "framework/core/StreamingAssetsUtility.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Tasks;

// The caretaker gets its file through a static reader in StreamingAssetsUtility. A test can put
// its own text behind that reader with Package before Initialize, or leave the reader alone and
// load the packaged database.
class QuestsCaretakerTest : public ::testing::Test {
protected:
    // The reader is static and would outlive the test, so it is taken out again for the tests that
    // follow.
    ~QuestsCaretakerTest() override { framework::StreamingAssetsUtility::SetPackagedTextReader(nullptr); }
    void Package(std::string text) {
        // The lambda holds its own copy of the text, because it is called later, from Initialize,
        // when the parameter is gone.
        framework::StreamingAssetsUtility::SetPackagedTextReader([text](const std::string& path, std::string& out) {
            // Any other path is answered as not found, so a caretaker asking for a different file
            // would fail to load.
            if (path != "Quests/MainQuests.json")
                return false;
            out = text;
            return true;
        });
    }
    platform::LogCapture log;
    QuestsCaretaker caretaker;
};

struct Always : QuestCompletionListener {
    explicit Always(bool answer) : answer(answer) {}
    bool CanBeCompleted(const Quest&) override { return answer; }
    bool answer;
};

TEST_F(QuestsCaretakerTest, OurPackagedDatabaseLoadsEveryStoryQuest) {
    // No Package call here: this test reads the real data, so a change to the reward or the items
    // of d001_dust has to be made here too.
    caretaker.Initialize();
    ASSERT_TRUE(caretaker.IsLoadedCheck());
    QuestsCaretaker::QuestPtr quest = caretaker.GetQuest("d001_dust");
    ASSERT_TRUE(quest);
    std::shared_ptr<const QuestItemsRequiredData> items;
    ASSERT_TRUE(quest->TryGetData(items));
    EXPECT_EQ(items->Items(), (std::vector<Items::Data::ItemTypeAndLevel>{{Items::Data::EnumItemType::Elixir, 2}}));
    std::shared_ptr<const QuestExperienceRewardData> xp;
    ASSERT_TRUE(quest->TryGetData(xp));
    EXPECT_EQ(xp->Xp(), 5);
}

TEST_F(QuestsCaretakerTest, AFileThatIsNotOurDatabaseIsRefusedWhole) {
    const std::pair<const char*, std::string> cases[] = {
        {"an unknown part kind",
         R"({"type":"QuestsDatabase","data":{"quests":[{"id":"a","parts":[{"kind":"System.Diagnostics.Process"}]}]}})"},
        {"another record type", R"({"type":"Other","data":{"quests":[]}})"},
        {"a field of the wrong type",
         R"({"type":"QuestsDatabase","data":{"quests":[{"id":"a","parts":[{"kind":"experienceReward","xp":"5"}]}]}})"},
        {"not JSON", "\x00\x01\x00\x00\x00\xff"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        Package(text);
        // Drops the state of the case before, so every text meets a caretaker that has nothing
        // loaded.
        caretaker.Dispose();
        caretaker.Initialize();
        EXPECT_FALSE(caretaker.IsLoadedCheck());
        // Two of the cases do contain a quest "a". It must not be found, since one bad part
        // refuses the whole file.
        EXPECT_EQ(caretaker.GetQuest("a"), nullptr);
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Can't load quests because file data not found or corrupted"));
    }
    // The questions asked of the unloaded caretaker in the loop are logged, besides being answered
    // with false or null.
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "is not loaded yet!"));
}

TEST_F(QuestsCaretakerTest, AQuestKeepsTheFirstPartOfEachTypeAndFindsOnlyExactTypes) {
    // Two rewards of the same type, 3 and 9: the second is dropped, neither added to the first nor
    // put in its place.
    Quest quest("q", {std::make_shared<QuestExperienceRewardData>(3), std::make_shared<QuestExperienceRewardData>(9)});
    std::shared_ptr<const QuestExperienceRewardData> xp;
    ASSERT_TRUE(quest.TryGetData(xp));
    EXPECT_EQ(xp->Xp(), 3);
    std::shared_ptr<const ITaskData> base;
    EXPECT_FALSE(quest.TryGetData(base)) << "a base type finds nothing";
}

TEST_F(QuestsCaretakerTest, TheActiveListRaisesItsEventsAndAsksItsListeners) {
    Package(R"({"type":"QuestsDatabase","data":{"quests":[{"id":"a","parts":[]},{"id":"b","parts":[]}]}})");
    caretaker.Initialize();
    std::vector<std::string> told;
    caretaker.OnQuestAdded([&](const QuestsCaretaker::QuestPtr& q) { told.push_back("+" + q->Id()); });
    caretaker.OnQuestRemoved([&](const QuestsCaretaker::QuestPtr& q) { told.push_back("-" + q->Id()); });
    caretaker.OnQuestCompleted([&](const QuestsCaretaker::QuestPtr& q) { told.push_back("!" + q->Id()); });
    EXPECT_TRUE(caretaker.CanBeCompletedQuests().empty()) << "no listeners";
    caretaker.AddQuest("a");
    caretaker.AddQuest("b");
    // An unknown id is only logged. It raises no event, so told has no "+missing".
    caretaker.AddQuest("missing");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Quest with id missing does not exist!"));
    caretaker.completionListeners = {std::make_shared<Always>(false), std::make_shared<Always>(true)};
    // The set is returned by reference and refilled by the next call, so a caller that wants to
    // keep a result has to copy it.
    const auto* first = &caretaker.CanBeCompletedQuests();
    EXPECT_EQ(first->size(), 2u) << "one listener that answers yes suffices";
    EXPECT_EQ(&caretaker.CanBeCompletedQuests(), first) << "the same set, refilled";
    caretaker.CompleteQuest("a");
    // The second completion finds "a" no longer active: it logs and raises nothing. That is why
    // told holds "-a" and "!a" once each, with the removal before the completion, and one quest is
    // left.
    caretaker.CompleteQuest("a");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Quest with id a is not active"));
    EXPECT_EQ(told, (std::vector<std::string>{"+a", "+b", "-a", "!a"}));
    EXPECT_EQ(caretaker.ActiveQuests().size(), 1u);
}

} // namespace

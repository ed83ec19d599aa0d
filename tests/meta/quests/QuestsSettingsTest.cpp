// The quests' settings: rows the quests cannot use are left out with a logged error, a broken file gives
// settings without quests, and our packaged content is whole (every daily pack of Order rows from the
// chimney with its numbered ids, a price ladder, reward blocks of five).
#include "meta/quests/QuestsSettings.h"

#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Quests::Settings::QuestsSettings;

TEST(QuestsSettings, RowsWithoutAnIdOrWithATakenIdAreLeftOut) {
    platform::LogCapture log;
    const QuestsSettings settings = QuestsSettings::FromText(
        R"({"quests":[{"questId":"a","experience":1},{"questId":""},{"questId":"a","experience":2},{"questId":"b"}]})",
        "test");
    ASSERT_EQ(settings.quests.size(), 2u);
    EXPECT_EQ(settings.quests[0].experience, 1) << "the first row of an id wins";
    EXPECT_EQ(settings.quests[1].questId, "b");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "without a questId"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "second row of quest \"a\""));
}

TEST(QuestsSettings, AnUnreadableFileGivesNoQuests) {
    platform::LogCapture log;
    EXPECT_TRUE(QuestsSettings::FromText("{\"quests\": 5", "test").quests.empty());
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "could not be read"));
}

TEST(QuestsSettings, ThePackagedQuestsAreWhole) {
    platform::LogCapture log;
    const QuestsSettings settings = QuestsSettings::FromPackage(platform::PackagedData());
    EXPECT_FALSE(log.Has(platform::LogLevel::Error, "")) << "read without errors";
    ASSERT_FALSE(settings.quests.empty());
    EXPECT_FALSE(settings.dailiesRefreshCostInGems.empty());
    ASSERT_FALSE(settings.ordersRewards.empty());
    EXPECT_EQ(settings.ordersRewards.size() % 5, 0u);
    std::map<std::string, int> perPack;
    bool story = false;
    for (const auto& row : settings.quests) {
        SCOPED_TRACE(row.questId);
        EXPECT_FALSE(row.body.empty());
        if (!row.isDaily) {
            story = story || row.questId == "d001_dust";
            continue;
        }
        EXPECT_EQ(row.type, Quests::Data::EnumQuestType::Order);
        EXPECT_EQ(row.character, Room::Data::EnumCharacter::Chimney);
        EXPECT_EQ(row.questId, "daily_" + row.id + "_" + std::to_string(++perPack[row.id]));
        EXPECT_LE(row.playerLevelsRange.x, row.playerLevelsRange.y);
    }
    EXPECT_TRUE(story) << "the first story quest exists";
    EXPECT_GE(perPack.size(), 2u) << "more than one pack, so a refresh has something to draw";
}

} // namespace

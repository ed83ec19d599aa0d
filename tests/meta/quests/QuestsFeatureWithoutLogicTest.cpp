// The quests' facade on a scene without the quest logic (a test scene, a window that outlives it): each list
// edit says once that nothing implements it and does nothing; the refresh is not for sale.
#include "meta/quests/QuestsFeature.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using Quests::Data::EnumQuestState;

TEST(QuestsFeatureWithoutLogic, EachListEditLogsOnceAndChangesNothing) {
    platform::LogCapture log;
    platform::Engine engine(testsupport::HeadlessEngineOptions());
    framework::GameFrameworkHandler::Initialize(engine);
    auto* quests = engine.CreateGameObject("Quests")->AddComponent<Quests::QuestsFeature>();
    for (int frame = 0; frame < 3; ++frame) {
        engine.Tick(1.0 / 60.0);
        engine.Pool().WaitIdle();
    }
    for (int twice = 0; twice < 2; ++twice) {
        quests->AddQuest({"d001_dust", EnumQuestState::InProgress});
        quests->ReplaceQuestAtIndex(0, {"d001_dust", EnumQuestState::Complete});
        quests->RemoveQuest({"d001_dust", EnumQuestState::InProgress});
        quests->RefreshDailiesByEmeralds();
        EXPECT_FALSE(quests->IsDailiesRefreshForSale());
    }
    EXPECT_TRUE(quests->quests.empty());
    for (const char* operation :
         {"AddQuest", "ReplaceQuestAtIndex", "RemoveQuest", "RefreshDailiesByEmeralds", "IsDailiesRefreshForSale"}) {
        const std::string line =
            std::string("QuestsFeature.") + operation + ": nothing on the scene implements IQuestsList";
        EXPECT_EQ(log.Count(platform::LogLevel::Error, line), 1) << operation;
    }
}

} // namespace

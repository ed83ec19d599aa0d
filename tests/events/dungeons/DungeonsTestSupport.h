// The scene of the dungeon tests: the resources' scene (board, wallet, energy, golden tools, experience) with
// the pending rewards, a screen manager without screens and the dungeon's facade, rules, daily reward,
// dialogs and save logic on the test settings, and a dungeon screen of three bare task cards. The clock is
// moved by setting the game clock directly where a test calls the rules itself.
#pragma once

#include "events/dungeons/DungeonsTestSettings.h"

#include "events/dungeons/DungeonDailyRewardLogic.h"
#include "events/dungeons/DungeonsCoreLogic.h"
#include "events/dungeons/DungeonsDialogsLogic.h"
#include "events/dungeons/DungeonsFeature.h"
#include "events/dungeons/DungeonsSaveAndLoadDataLogic.h"
#include "events/dungeons/refs/DungeonViewRefs.h"

#include "meta/dialogs/DialogsFeature.h"
#include "resources/ResourcesTestSupport.h"
#include "resources/rewards/RewardsBuilder.h"
#include "resources/rewards/RewardsFeature.h"
#include "support/FakeViews.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace dungeonstest {

using Dungeons::Data::EnumDungeonEventState;

class DungeonsTest : public resourcestest::ResourcesTest {
protected:
    SceneTweak DungeonsScene() {
        return [this](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            Rewards::BuildRewards(scene);
            platform::GameObject* root = scene.CreateRoot("Dungeons");
            auto* feature = root->AddComponent<Dungeons::DungeonsFeature>();
            feature->settings = settings;
            feature->settingsValid = true;
            auto* dialogs = scene.CreateRoot("Dialogs")->AddComponent<Dialogs::DialogsFeature>();
            dialogConnection = dialogs->OnShowDialogCallback.Subscribe(
                [this](const std::string& id, bool) { dialogsShown.push_back(id); });
            root->AddComponent<Dungeons::DungeonsSaveAndLoadDataLogic>();
            root->AddComponent<Dungeons::DungeonsCoreLogic>();
            root->AddComponent<Dungeons::DungeonDailyRewardLogic>();
            root->AddComponent<Dungeons::DungeonsDialogsLogic>();
            platform::GameObject* screen = scene.CreateRoot("DungeonScreen");
            auto* view = screen->AddComponent<Dungeons::Refs::DungeonViewRefs>();
            for (int i = 0; i < 3; ++i)
                view->tasks.emplace_back(
                    screen->CreateChild("Task" + std::to_string(i))->AddComponent<Dungeons::Refs::TaskRefs>());
            feature->DungeonView = view;
        };
    }
    // A new game starting at the given UTC time.
    void StartAt(int64_t ticks) {
        dialogConnection.Disconnect();
        engine.reset();
        MakeEngine(ticks);
        Start(DungeonsScene());
        // The facade announces the screen a moment after it wakes.
        Frames(10);
    }

    Dungeons::DungeonsFeature& Feature() const { return Get<Dungeons::DungeonsFeature>(); }
    Dungeons::DungeonsCoreLogic& Rules() const { return Get<Dungeons::DungeonsCoreLogic>(); }
    Dungeons::Data::DungeonData& Record() const { return *Feature().dungeonData; }
    Time::TimeFeature& Clock() const { return Get<Time::TimeFeature>(); }
    testsupport::FakeViews& Views() const { return Get<testsupport::FakeViews>(); }
    Dungeons::Refs::TaskRefs& Card(int i) const { return *Feature().DungeonView->tasks[static_cast<std::size_t>(i)]; }

    // The screen's part: each card shows its road's price.
    void DrawCards() {
        for (int i = 0; i < 3; ++i) {
            const auto& roads = Record().roads;
            Card(i).item =
                i < static_cast<int>(roads.size()) ? roads[static_cast<std::size_t>(i)]->taskItem : ItemTypeAndLevel{};
            Card(i).tools = i < static_cast<int>(roads.size()) ? roads[static_cast<std::size_t>(i)]->taskToolsAmount
                                                               : GoldenTools::Data::ToolsAmount{};
        }
    }
    int CardOf(EnumRoadType type) const {
        for (int i = 0; i < static_cast<int>(Record().roads.size()); ++i)
            if (Record().roads[static_cast<std::size_t>(i)]->roadType == type)
                return i;
        return -1;
    }
    // The player completes the first event's start quest.
    void StartFirstEvent() {
        Rules().StartDungeonEventOnDungeonQuestComplete({"dungeon-start", Quests::Data::EnumQuestState::Complete});
        DrawCards();
    }
    const Rewards::Data::RewardsData* Pending(Rewards::Data::EnumRewardSource source) const {
        for (const auto& r : Get<Rewards::RewardsFeature>().rewards)
            if (r.source == source)
                return &r;
        return nullptr;
    }

    S::DungeonsSettings settings = Settings();
    // The dungeon dialogs asked for, in order.
    std::vector<std::string> dialogsShown;
    framework::Connection dialogConnection;
};

} // namespace dungeonstest

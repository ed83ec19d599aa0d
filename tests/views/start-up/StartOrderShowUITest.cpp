#include "views/ViewsTestSupport.h"

#include "start-up/StartOrderShowUI.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "events/dungeons/DungeonsFeature.h"
#include "events/monthly-event/MonthlyEventFeature.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/GameObject.h"
#include "shop/logic/ShopFeature.h"
#include "tutorial/TutorialFeature.h"

#include "support/FakeViews.h"

#include <set>
#include <string>
#include <vector>

using Views::Data::EnumView;
using Views::Logic::StartOrderShowUI;

namespace {

using testsupport::FakeViews;

// The dungeon rules' and the dungeon tutorial's start-up checks, each answered by a test slot.
class FakeDungeonChecks : public framework::SingleBehaviour,
                          public Dungeons::IDungeonsRules,
                          public Dungeons::IDungeonsTutorial {
public:
    std::function<bool()> finish;
    std::function<bool()> bubble;
    std::function<bool()> hint;

    void SetDungeonStateCallback(Dungeons::Data::EnumDungeonEventState) override {}
    bool TryFinishDungeonOnStartGame() override { return finish && finish(); }
    bool TryShowDungeonBubbleForWeeklyDungeonEvent() override { return bubble && bubble(); }
    void TaskBtnClicked(Dungeons::Refs::TaskRefs&) override {}
    void OverlayBtnClicked() override {}
    bool CanPayTask(const Dungeons::Refs::TaskRefs&) const override { return false; }
    bool TryShowTutorialOpenDungeon() override { return hint && hint(); }
};

// The monthly event's start-up checks, each answered by a test slot.
class FakeMonthlyChecks : public framework::SingleBehaviour, public MonthlyEvent::IMonthlyEventStartChecks {
public:
    std::function<bool()> lastChance;
    std::function<bool()> startDialog;
    std::function<bool()> info;
    std::function<bool()> dailyReward;

    bool TryShowLastChance() override { return lastChance && lastChance(); }
    bool TryShowStartDialog() override { return startDialog && startDialog(); }
    bool TryShowMonthlyEventInfoForCurrentEvent() override { return info && info(); }
    bool TryShowDailyReward() override { return dailyReward && dailyReward(); }
};

// The special offers' start-up check, answered by a test slot.
class FakeStartOffer : public framework::SingleBehaviour, public Shop::Logic::IStartOffer {
public:
    std::function<bool()> offer;

    bool ShowSpecialOffersOnGameStart() override { return offer && offer(); }
};

class StartOrderShowUITest : public viewstest::ViewsTest {
protected:
    StartOrderShowUITest() {
        platform::GameObject* root = engine.CreateGameObject("Features");
        save = root->AddComponent<SaveAndLoadData::SaveAndLoadDataFeature>();
        views = root->AddComponent<FakeViews>();
        shop = root->AddComponent<Shop::Logic::ShopFeature>();
        startOffer = root->AddComponent<FakeStartOffer>();
        monthly = root->AddComponent<MonthlyEvent::MonthlyEventFeature>();
        monthlyChecks = root->AddComponent<FakeMonthlyChecks>();
        dungeons = root->AddComponent<Dungeons::DungeonsFeature>();
        checks = root->AddComponent<FakeDungeonChecks>();
        tutorial = root->AddComponent<Tutorial::TutorialFeature>();
        queue = engine.CreateGameObject("StartOrderShowUI")->AddComponent<StartOrderShowUI>();
        Bind(checks->finish, "dungeon finish", EnumView::Dialog);
        Bind(checks->bubble, "dungeon bubble", EnumView::Dungeon);
        Bind(startOffer->offer, "shop offer", EnumView::Shop);
        Bind(monthlyChecks->lastChance, "monthly last chance", EnumView::MonthlyEventLastChance);
        Bind(monthlyChecks->startDialog, "monthly start", EnumView::Dialog);
        Bind(monthlyChecks->info, "monthly info", EnumView::MonthlyEventInfo);
        Bind(monthlyChecks->dailyReward, "monthly reward", EnumView::MonthlyEventDailyReward);
        Bind(checks->hint, "dungeon hint", EnumView::OpenDungeonHint);
        WakeUp();
    }

    // The check notes that it was asked; those named in `opens` open their screen and answer true.
    void Bind(std::function<bool()>& slot, std::string name, EnumView view) {
        slot = [this, name, view] {
            asked.push_back(name);
            if (!opens.count(name))
                return false;
            if (!late.count(name))
                views->SetActive(view, true);
            return true;
        };
    }
    void Loaded() {
        save->OnLoadingComplete.Invoke();
        Frame();
    }

    SaveAndLoadData::SaveAndLoadDataFeature* save = nullptr;
    FakeViews* views = nullptr;
    Shop::Logic::ShopFeature* shop = nullptr;
    FakeStartOffer* startOffer = nullptr;
    MonthlyEvent::MonthlyEventFeature* monthly = nullptr;
    FakeMonthlyChecks* monthlyChecks = nullptr;
    Dungeons::DungeonsFeature* dungeons = nullptr;
    FakeDungeonChecks* checks = nullptr;
    Tutorial::TutorialFeature* tutorial = nullptr;
    StartOrderShowUI* queue = nullptr;
    std::vector<std::string> asked;
    std::set<std::string> opens;
    std::set<std::string> late; // answer true but open their screen only later
};

const std::vector<std::string> AllChecks = {"dungeon finish", "dungeon bubble", "shop offer",     "monthly last chance",
                                            "monthly start",  "monthly info",   "monthly reward", "dungeon hint"};

TEST_F(StartOrderShowUITest, NothingToShowFinishesTheWholeOrderOneFrameAfterLoading) {
    save->OnLoadingComplete.Invoke();
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(queue->IsFinishedStartShow());
    Frame();
    EXPECT_EQ(asked, AllChecks);
    EXPECT_TRUE(queue->IsFinishedStartShow());
    EXPECT_TRUE(monthly->IsStartCheckFinished());
    EXPECT_EQ(queue->CurrentView(), EnumView::None);
}

TEST_F(StartOrderShowUITest, EachOpenedWindowHoldsTheQueueUntilItCloses) {
    opens = {"shop offer", "monthly start", "monthly info"};
    Loaded();
    EXPECT_EQ(asked, (std::vector<std::string>{"dungeon finish", "dungeon bubble", "shop offer"}));
    // An open window holds the queue however long it stays.
    Wait(10);
    EXPECT_EQ(queue->CurrentView(), EnumView::Shop);
    // Another screen closing does not move it.
    views->SetActive(EnumView::InfoBox, false);
    EXPECT_EQ(asked.size(), 3u);

    views->SetActive(EnumView::Shop, false);
    EXPECT_EQ(asked.back(), "monthly start");
    EXPECT_EQ(queue->CurrentView(), EnumView::Dialog);
    // Closing the dialog moves on by one entry: the next one opens its own window.
    views->SetActive(EnumView::Dialog, false);
    EXPECT_EQ(asked.back(), "monthly info");
    EXPECT_FALSE(monthly->IsStartCheckFinished());
    views->SetActive(EnumView::MonthlyEventInfo, false);
    EXPECT_EQ(asked, AllChecks);
    EXPECT_TRUE(queue->IsFinishedStartShow());
    EXPECT_TRUE(monthly->IsStartCheckFinished());
}

TEST_F(StartOrderShowUITest, AWindowThatOpensLateHasItsOwnGraceOfRealTime) {
    opens = {"shop offer", "monthly last chance"};
    late = {"shop offer", "monthly last chance"};
    Loaded();
    EXPECT_EQ(asked.back(), "shop offer");
    // Many frames, little time: the shop is still waited for, and its window opens within the grace.
    Frames(30);
    EXPECT_EQ(queue->CurrentView(), EnumView::Shop);
    views->SetActive(EnumView::Shop, true);
    Wait(5);
    EXPECT_EQ(queue->CurrentView(), EnumView::Shop);
    views->SetActive(EnumView::Shop, false);
    EXPECT_EQ(asked.back(), "monthly last chance");

    // The next entry gets the full grace again; a window that never opens is passed over after it.
    Wait(3.4);
    EXPECT_EQ(queue->CurrentView(), EnumView::MonthlyEventLastChance);
    Wait(0.2);
    EXPECT_EQ(asked, AllChecks);
    EXPECT_TRUE(queue->IsFinishedStartShow());
}

TEST_F(StartOrderShowUITest, ARunningTutorialStepHoldsTheQueueUntilItEnds) {
    tutorial->currentStepType = Tutorial::Data::EnumTutorialStepType(1);
    Loaded();
    Wait(5);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(queue->IsFinishedStartShow());
    tutorial->currentStepType = Tutorial::Data::EnumTutorialStepType::None;
    Frame();
    EXPECT_EQ(asked, AllChecks);
    EXPECT_TRUE(queue->IsFinishedStartShow());
}

} // namespace

// The dungeon's help in the first event (the hint over the board's button, the two covers of the screen)
// and the walker's footprints on the screen, in a running game on the manual clock.
#include "events/dungeons/DungeonsTestSupport.h"

#include "events/dungeons/views/DungeonsTutorialLogic.h"
#include "events/dungeons/views/StepsLogic.h"

#include "views/View.h"
#include "views/ViewRefs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dungeonstest {
namespace {

using Items::Data::EnumItemType;
using platform::GameObject;
using ViewId = Views::Data::EnumView;

class DungeonsHelpTest : public DungeonsTest {
protected:
    void SetUp() override {
        settings.steps.idleWalkingLoopTime = 4;
        settings.steps.enterOffset = 40;
        settings.steps.gotoEnterSpeed = 400;
        settings.steps.startIdleWalkingDelay = 1;
        settings.steps.stepsDisableDelay = 0.5f;
        settings.steps.stepsSpawnDelay = 0.25f;
        settings.steps.stepFadeInTime = 0.1f;
        settings.steps.stepFadeOutTime = 0.3f;
        settings.steps.stepFadeOutDelay = 0.5f;
        settings.steps.stepDestroyDelay = 1.0f;
        engine.reset();
        MakeEngine(platform::DateToTicks(2027, 1, 7, 10));
        Start([this](platform::Scene& scene) {
            DungeonsScene()(scene);
            GameObject* root = scene.Find("Dungeons");
            root->AddComponent<Dungeons::Views::DungeonsTutorialLogic>();
            root->AddComponent<Dungeons::Views::StepsLogic>();
            auto* view = scene.Find("DungeonScreen")->GetComponent<Dungeons::Refs::DungeonViewRefs>();
            GameObject& screen = view->GetGameObject();
            auto* record = screen.AddComponent<Views::ViewRefs>();
            record->type = ViewId::Dungeon;
            panel = screen.CreateChild("Panel")->AddComponent<Views::View>();
            record->views.emplace_back(panel);
            view->view = record;
            auto& feature = *root->GetComponent<Dungeons::DungeonsFeature>();
            const auto cover = [&scene](const std::string& name, ViewId type) {
                GameObject* object = scene.CreateRoot(name);
                auto* refs = object->AddComponent<Dungeons::Refs::DungeonTutorialCoverRefs>();
                auto* coverRecord = object->AddComponent<Views::ViewRefs>();
                coverRecord->type = type;
                refs->view = coverRecord;
                return refs;
            };
            feature.TutorialFirstView = cover("First", ViewId::DungeonTutorialFirst);
            feature.TutorialSecondRef = cover("Second", ViewId::DungeonTutorialSecond);
            // The walker: a loop of four points and an entrance per road.
            auto* steps = screen.AddComponent<Dungeons::Refs::StepsRefs>();
            GameObject* walker = screen.CreateChild("Walker");
            steps->toMoveAndRotate = walker;
            steps->feetParents = {walker->CreateChild("Left"), walker->CreateChild("Right")};
            const platform::Vector2 loop[] = {{-200, 100}, {200, 100}, {200, -100}, {-200, -100}};
            for (platform::Vector2 at : loop) {
                GameObject* point = screen.CreateChild("Path");
                point->GetTransform().localPosition = at;
                steps->idleWalkingPath.emplace_back(point);
            }
            for (float x : {-300.0f, 0.0f, 300.0f}) {
                GameObject* point = screen.CreateChild("Enter");
                point->GetTransform().localPosition = {x, -300};
                steps->entersPoints.emplace_back(point);
            }
            steps->stepsParent = screen.CreateChild("Footprints");
            view->steps = steps;
        });
        Frames(10);
        StartFirstEvent();
        // The start-up queue's check arms the event's timer.
        Feature().TryFinishEventOnTimerAfterStart();
        Frames(2);
        ASSERT_GT(Record().dungeonEventSecondsLeft, 0.0f);
    }
    bool Open(ViewId view) const { return Views().IsActive(view); }
    int HintRequests() const {
        return static_cast<int>(
            std::count(Views().waitingRequests.begin(), Views().waitingRequests.end(), ViewId::OpenDungeonHint));
    }
    // The dungeon screen fully open, as the view system leaves it.
    void OpenScreen() {
        Feature().DungeonView->view->isActive = true;
        Views().SetActive(ViewId::Dungeon, true);
        panel->SetVisibility(Views::EnumViewVisibilityState::Visible);
    }
    // The current part's road of that card asks for an elixir, and the board holds one.
    void ElixirRoad(int card) {
        auto road = std::make_shared<Dungeons::Data::DungeonRoadData>(*Record().roads[static_cast<std::size_t>(card)]);
        road->taskItem = {EnumItemType::Elixir, 1};
        auto roads = Record().roads;
        roads[static_cast<std::size_t>(card)] = road;
        Record().roads = roads;
        Place(EnumItemType::Elixir, 1);
    }
    Dungeons::Views::StepsLogic& Steps() const { return Get<Dungeons::Views::StepsLogic>(); }
    GameObject& Walker() const { return *Feature().DungeonView->steps->toMoveAndRotate; }

    Views::View* panel = nullptr;
};

TEST_F(DungeonsHelpTest, TheHintWaitsForTheStartUpQueueAndGoesOnceTheButtonWasUsed) {
    ASSERT_EQ(Record().state, EnumDungeonEventState::InProgress);
    Frames(5);
    EXPECT_EQ(HintRequests(), 0);
    // The start-up queue's entry asks: the event runs and the button was never pressed.
    EXPECT_TRUE(Feature().TryShowTutorialOpenDungeon());
    EXPECT_EQ(HintRequests(), 1);
    Views().SetActive(ViewId::OpenDungeonHint, true);
    Frames(2);
    EXPECT_TRUE(Open(ViewId::OpenDungeonHint));
    // The player pressed the button (no elixir road can be paid): the hint goes and is not asked again.
    Feature().isBtnOpenDungeonClicked = true;
    Frames(2);
    EXPECT_FALSE(Open(ViewId::OpenDungeonHint));
    EXPECT_EQ(HintRequests(), 1);
    // An elixir road that can be paid brings it back, until a road is paid.
    ElixirRoad(0);
    Frames(1);
    EXPECT_GE(HintRequests(), 2);
    Views().SetActive(ViewId::OpenDungeonHint, true);
    Feature().isFirstTutorialEnd = true;
    Frames(1);
    EXPECT_FALSE(Open(ViewId::OpenDungeonHint));
}

// The hint points at the main board's button: over another board (the Christmas one, whose tutorial runs while
// the dungeon event still does) or over the tutorial's cover it goes, and it comes back on the free main board.
TEST_F(DungeonsHelpTest, TheHintShowsOnlyOverTheMainBoardAndNeverOverTheTutorialsCover) {
    ASSERT_TRUE(Feature().TryShowTutorialOpenDungeon());
    Views().SetActive(ViewId::OpenDungeonHint, true);
    Frames(1);
    ASSERT_TRUE(Open(ViewId::OpenDungeonHint));
    struct Case {
        const char* name;
        Items::Data::EnumField field;
        bool cover;
    };
    for (const Case& c : {Case{"Christmas board", Items::Data::EnumField::Xmas, false},
                          Case{"bakery board", Items::Data::EnumField::Bakery, false},
                          Case{"cover on the main board", Items::Data::EnumField::Main, true},
                          Case{"cover on the Christmas board", Items::Data::EnumField::Xmas, true}}) {
        Board().ChangeField(c.field);
        Views().SetActive(ViewId::FieldCover, c.cover);
        const int asked = HintRequests();
        Frames(3);
        EXPECT_FALSE(Open(ViewId::OpenDungeonHint)) << c.name;
        EXPECT_EQ(HintRequests(), asked) << c.name;
        // Back on the main board with the cover gone, the hint is asked for again.
        Board().ChangeField(Items::Data::EnumField::Main);
        Views().SetActive(ViewId::FieldCover, false);
        Frames(1);
        EXPECT_EQ(HintRequests(), asked + 1) << c.name;
        Views().SetActive(ViewId::OpenDungeonHint, true);
        Frames(1);
        EXPECT_TRUE(Open(ViewId::OpenDungeonHint)) << c.name;
    }
}

TEST_F(DungeonsHelpTest, TheFirstCoverComesOnceTheScreenIsOpenAndTheSecondWhileAnElixirRoadCanBePaid) {
    ElixirRoad(1);
    Frames(5);
    EXPECT_FALSE(Open(ViewId::DungeonTutorialFirst));
    OpenScreen();
    Frames(1);
    EXPECT_TRUE(Open(ViewId::DungeonTutorialFirst));
    EXPECT_FALSE(Open(ViewId::DungeonTutorialSecond));
    EXPECT_TRUE(Feature().isFirstTutorialPassed);
    Frames(3);
    EXPECT_FALSE(Open(ViewId::DungeonTutorialSecond));
    // Closed by the player: the second cover follows, and not the first again.
    Views().SetActive(ViewId::DungeonTutorialFirst, false);
    Frames(1);
    EXPECT_TRUE(Open(ViewId::DungeonTutorialSecond));
    EXPECT_FALSE(Open(ViewId::DungeonTutorialFirst));
    // Paying a road ends the help.
    Feature().isFirstTutorialEnd = true;
    Frames(1);
    EXPECT_FALSE(Open(ViewId::DungeonTutorialSecond));
}

TEST_F(DungeonsHelpTest, TheEventsFinishClosesEveryCoverAndTheHint) {
    ElixirRoad(1);
    OpenScreen();
    Frames(1);
    Views().SetActive(ViewId::OpenDungeonHint, true);
    Views().SetActive(ViewId::Storage, true);
    ASSERT_TRUE(Open(ViewId::DungeonTutorialFirst));
    Feature().SetDungeonStateCallback(EnumDungeonEventState::Finished);
    for (ViewId view :
         {ViewId::DungeonTutorialFirst, ViewId::DungeonTutorialSecond, ViewId::OpenDungeonHint, ViewId::Storage})
        EXPECT_FALSE(Open(view)) << static_cast<int>(view);
}

TEST_F(DungeonsHelpTest, TheWalkerLeavesFootprintsOnlyOnTheOpenScreenAndWalksOnceToTheRoadTaken) {
    // Closed screen: the walker wanders but leaves nothing.
    Frames(60);
    EXPECT_EQ(Steps().FootprintsCount(), 0u);
    const platform::Vector2 before = Walker().GetTransform().localPosition;
    Frames(30);
    const platform::Vector2 after = Walker().GetTransform().localPosition;
    EXPECT_TRUE(before.x != after.x || before.y != after.y);
    // Open: a footprint every quarter of a second, each gone a second after it appeared.
    OpenScreen();
    Frames(60);
    EXPECT_GE(Steps().FootprintsCount(), 3u);
    EXPECT_LE(Steps().FootprintsCount(), 5u);
    // A road taken: one walk, in the next frame, to that road's entrance; the walker and its footprints go.
    Record().enterId = 2;
    Record().dungeonPartsPassed += 1;
    Frames(1);
    EXPECT_EQ(Steps().WalksToEnter(), 1);
    EXPECT_EQ(Steps().enter, 2);
    const float start = Walker().GetTransform().localPosition.x;
    Frames(20);
    // Towards the right-hand entrance (x 300), from wherever the loop had it.
    EXPECT_LT(std::abs(Walker().GetTransform().localPosition.x - 300.0f), std::abs(start - 300.0f));
    Frames(20);
    EXPECT_FALSE(Walker().ActiveSelf());
    EXPECT_EQ(Steps().FootprintsCount(), 0u);
    Frames(10);
    EXPECT_EQ(Steps().FootprintsCount(), 0u);
    EXPECT_EQ(Steps().WalksToEnter(), 1);
    // A moment later it wanders again.
    Frames(40);
    EXPECT_TRUE(Walker().ActiveSelf());
    EXPECT_EQ(Steps().WalksToEnter(), 1);
}

TEST(DungeonStepsPath, ALoopReturnsToItsStartAndAnOpenPathEndsOnItsLastPoint) {
    const std::vector<platform::Vector2> points{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        float u;
        bool closed;
        platform::Vector2 at;
    };
    const std::vector<Case> cases{
        {0.0f, true, {0, 0}},  {0.25f, true, {100, 0}},        {0.5f, true, {100, 100}}, {1.0f, true, {0, 0}},
        {0.0f, false, {0, 0}}, {1.0f / 3.0f, false, {100, 0}}, {1.0f, false, {0, 100}},
    };
    for (const Case& c : cases) {
        const platform::Vector2 p = Dungeons::Views::PathPoint(points, c.u, c.closed);
        EXPECT_NEAR(p.x, c.at.x, 0.01f) << c.u << " " << c.closed;
        EXPECT_NEAR(p.y, c.at.y, 0.01f) << c.u << " " << c.closed;
    }
}

} // namespace
} // namespace dungeonstest

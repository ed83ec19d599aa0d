// The winter scene on the Christmas screen: its pictures cross-fade in under a shade as the story goes on,
// and the tasks show as bubbles at its markers.
#include "events/xmas/XmasTestSupport.h"
#include "events/xmas/XmasTutorialLogic.h"
#include "events/xmas/views/XmasRoomBuilder.h"
#include "events/xmas/views/XmasRoomLogic.h"
#include "events/xmas/views/XmasRoomRefs.h"
#include "events/xmas/views/XmasTasksAtRoomViewLogic.h"
#include "events/xmas/views/XmasTasksView.h"

#include "framework/SingleBehaviour.h"
#include "items/refs/ItemRefs.h"
#include "meta/room/BubbleWithItemRefs.h"
#include "meta/room/RoomBubbles.h"
#include "meta/room/RoomCharacterRefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tutorial/QuestsTutorialLogic.h"

#include <gtest/gtest.h>

namespace xmastest {
namespace {

using Room::Data::EnumCharacter;
using Room::Refs::BubbleWithItemRefs;
using Tutorial::Data::EnumTutorialStep;

// Stands in for the step engine: records the steps the hints complete.
class CompletedSteps : public framework::SingleBehaviour, public Tutorial::ITutorialSteps {
public:
    // Kept in the order of completion and never cleared, so a test can check both the order and
    // that no step was completed twice.
    std::vector<EnumTutorialStep> completed;

    void CompleteStep(EnumTutorialStep step) override { completed.push_back(step); }
    // Cancelling leaves no trace, so the list holds completions alone.
    void CancelStep() override {}
};

// Runs the Christmas event with the winter scene built in, and reads the result from the scene's
// own objects: which are active, their sprites and their alpha.
class XmasRoomTest : public XmasTest {
protected:
    // With the quest tutorial and a recording step engine when `questTutorial` (for the Christmas
    // tutorial's last two steps).
    void StartRoom(bool questTutorial = false) {
        // The room is built into the scene that XmasScene has just filled, so the order of the two
        // calls matters. The Tutorial object must be there by the time the two components are
        // added to it.
        Start([this, questTutorial](platform::Scene& scene) {
            XmasScene()(scene);
            Xmas::BuildXmasRoom(scene);
            if (questTutorial) {
                scene.Find("Tutorial")->AddComponent<Tutorial::Logic::QuestsTutorialLogic>();
                scene.Find("Tutorial")->AddComponent<CompletedSteps>();
            }
        });
        // The door needs a few frames to land and start the event before the Christmas board can
        // be entered.
        Frames(3);
        Enter();
    }
    Xmas::Views::XmasRoomRefs& Room() { return Get<Xmas::Views::XmasRoomRefs>(); }
    bool Shade() { return Room().shade->ActiveSelf(); }
    // A reveal's copy is found by name beside its source: the source's name with "Reveal" added.
    // Null means there is no copy, which the tests use to see when it has been removed.
    platform::GameObject* Copy(platform::ui::Image& source) {
        return source.GetGameObject().Parent()->Find(source.GetGameObject().Name() + "Reveal");
    }
    // Steps by tenths of a second so that fades pass through their middle values. Ten additions of
    // 0.1 come to slightly less than 1, and without the small margin Play(1.0) would run an
    // eleventh frame.
    void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.1)
            Frame(0.1);
    }
    // A made-up task that asks for one item and pays two amounts of 1, with no currency and no
    // item as a reward. Its cards therefore read "+1XP +1 ".
    Xmas::XmasTasksCaretaker::TaskPtr Task(const std::string& pack, const std::string& id, EnumCharacter character,
                                           ItemTypeAndLevel item) {
        return std::make_shared<Xmas::Data::XmasTaskData>(pack, id, item, character, 1, 1,
                                                          Xmas::Data::XmasCurrencyReward{}, ItemTypeAndLevel{});
    }
    // The bubbles a marker shows now.
    std::vector<BubbleWithItemRefs*> Bubbles(size_t marker) {
        // The spawned list can also hold bubbles that are hidden or gone, so its size is not the
        // number on show. A marker index out of range throws.
        std::vector<BubbleWithItemRefs*> shown;
        for (const auto& ref : Room().quests.at(marker)->Bubbles()->SpawnedBubbles())
            if (ref && ref->GetGameObject().ActiveSelf())
                shown.push_back(ref.Get());
        return shown;
    }
    // Looks at the first item only, which is enough because the tasks here ask for a single item.
    static bool Green(const BubbleWithItemRefs& bubble) { return bubble.items.front()->greenCheckMark->ActiveSelf(); }
};

TEST_F(XmasRoomTest, TheFirstTaskShowsTheBridgeAndHandingItInCrossFadesItsFirstPictureUnderAShade) {
    StartRoom();
    ASSERT_FALSE(Room().bridge.canvasGroup->GetGameObject().ActiveSelf());
    // This dialog is what makes task 1 active; the scene has no bridge until then.
    CompleteDialog("xmas-02");
    ASSERT_EQ(ActiveIds(), std::vector<std::string>{"1"});
    EXPECT_TRUE(Room().bridge.canvasGroup->GetGameObject().ActiveSelf()) << "the first task brings the bridge";

    const auto flakes = ItemsOf(EnumField::Xmas, EnumItemType::Flake);
    ASSERT_FALSE(flakes.empty());
    // Task 1 asks for a flake of level 2, so one is put on the board for the hand-in to take.
    Board().ReplaceItem(flakes.front(), {EnumItemType::Flake, 2});
    Frames(2);
    platform::ui::Image& bridge = *Room().bridge.bridgeImage;
    // A foreign sprite, so that finding xmas_bridge_0 later can only come from the reveal and not
    // from the authored picture.
    bridge.sprite = "something else";
    // The complete button belongs to a card of the tasks window, so the window has to be open
    // before it is asked for.
    Get<testsupport::FakeViews>().SetActive(Views::Data::EnumView::XmasTasks, true);
    ASSERT_NE(Event().CompleteButton(), nullptr);
    Event().CompleteButton()->onClick.Invoke();
    ASSERT_TRUE(Tasks().IsTaskComplete("1"));
    EXPECT_TRUE(Shade());
    // The new picture fades in on the copy while the source is hidden. The source takes over the
    // sprite once the fade is done, and the copy is removed later.
    platform::GameObject* copy = Copy(bridge);
    ASSERT_NE(copy, nullptr);
    auto* picture = copy->GetComponent<platform::ui::Image>();
    EXPECT_EQ(picture->sprite, "xmas_bridge_0");
    EXPECT_EQ(copy->SiblingIndex(), bridge.GetGameObject().SiblingIndex() + 1) << "right over the source";
    EXPECT_FLOAT_EQ(picture->color.a, 0.0f);
    EXPECT_FALSE(bridge.GetGameObject().ActiveSelf());
    // One second after the hand-in: the fade starts at half a second and is still under way.
    Play(1.0);
    EXPECT_GT(picture->color.a, 0.0f) << "fading in after half a second";
    EXPECT_LT(picture->color.a, 1.0f);
    EXPECT_TRUE(Shade());
    // Now 2.1 seconds in, just past the end of the reveal.
    Play(1.1);
    EXPECT_FALSE(Shade()) << "two seconds in";
    EXPECT_TRUE(bridge.GetGameObject().ActiveSelf());
    EXPECT_EQ(bridge.sprite, "xmas_bridge_0");
    EXPECT_NE(Copy(bridge), nullptr) << "the copy stays a while over the source";
    // Now 5.1 seconds in; the copy has gone and the source alone shows the picture.
    Play(3.0);
    EXPECT_EQ(Copy(bridge), nullptr);
}

TEST_F(XmasRoomTest, TheCatapultsLastTaskShowsSantaAtOnceThenTheHouseAndFadesTheCatapultOut) {
    StartRoom();
    const auto task = Task("catapult", "133", EnumCharacter::Room, {EnumItemType::Flake, 1});
    // The arguments are the active tasks, the completed ids, the active packs and the finished
    // packs. With 131 and 132 done, 133 is the last task of the catapult.
    Tasks().Initialize({task}, {"131", "132"}, {"catapult"}, {"bridge", "house", "sledge"});
    auto& catapult = Room().catapult;
    auto& house = Room().house;
    // The catapult is switched on and the house's markers off by hand, so that the later checks
    // see a change made by the reveal and not the starting state.
    catapult.canvasGroup->GetGameObject().SetActive(true);
    house.questsObj->SetActive(false);
    Tasks().CompleteTask(task, nullptr);
    EXPECT_TRUE(house.santaImage->GetGameObject().ActiveSelf()) << "Santa at once";
    EXPECT_EQ(house.santaImage->sprite, "xmas_santa_0");
    EXPECT_TRUE(Shade());
    EXPECT_NE(Copy(*catapult.snowglobeImage), nullptr);
    // Santa's own object is already active, but the house around him waits until the globe's
    // picture has faded in.
    EXPECT_FALSE(house.canvasGroup->GetGameObject().ActiveSelf());
    Play(2.1);
    EXPECT_EQ(catapult.snowglobeImage->sprite, "xmas_snowglobe_1");
    EXPECT_TRUE(house.canvasGroup->GetGameObject().ActiveSelf()) << "the house comes back";
    EXPECT_TRUE(house.questsObj->ActiveSelf()) << "with its task markers";
    EXPECT_TRUE(Shade()) << "while the catapult fades out";
    // At 3.1 seconds the catapult is partly faded. Its fade began when the globe's ended, about
    // two seconds in, so its object must still be active.
    Play(1.0);
    EXPECT_LT(catapult.canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(catapult.canvasGroup->GetGameObject().ActiveSelf());
    // At 5.2 seconds, a little over three seconds after that fade began, the object is off and the
    // shade goes with it.
    Play(2.1);
    EXPECT_FALSE(catapult.canvasGroup->GetGameObject().ActiveSelf()) << "gone within three seconds";
    EXPECT_FALSE(Shade());
}

TEST_F(XmasRoomTest, TasksShowAtTheMarkersOfTheirCharactersWithACheckForAnItemOnTheBoard) {
    StartRoom();
    // Markers: 0-2 the bridge's room tasks 0, 1 and 2; 6 and 7 the house's 0 and 1; 10 the girl's (any).
    constexpr size_t Bridge0 = 0, Bridge1 = 1, Bridge2 = 2, Girl = 10, Meg = 11;
    const ItemTypeAndLevel pair{EnumItemType::Flake, 2};
    const ItemTypeAndLevel rare{EnumItemType::Flake, 5};
    // The girl's g1 stands between the two room tasks on purpose: a bridge marker counts room
    // tasks only, so r2 is room task 1 although it is third in the list.
    Tasks().Initialize({Task("bridge", "r1", EnumCharacter::Room, rare), Task("bridge", "g1", EnumCharacter::Girl, pair),
                        Task("bridge", "r2", EnumCharacter::Room, pair), Task("bridge", "g2", EnumCharacter::Girl, pair)},
                       {}, {"bridge"}, {});
    const auto flakes = ItemsOf(EnumField::Xmas, EnumItemType::Flake);
    ASSERT_FALSE(flakes.empty());
    // One flake of level 2 answers `pair`; no flake is raised to level 5, so `rare` stays
    // unanswered.
    Board().ReplaceItem(flakes.front(), {EnumItemType::Flake, 2});
    Frames(2);
    auto& atRoom = Get<Xmas::Views::XmasTasksAtRoomViewLogic>();
    atRoom.DrawTasks();

    // r1 asks for the rare flake: its bubble shows the item without a check and offers the
    // in-progress button. r2 asks for the pair and gets the check and the green button.
    ASSERT_EQ(Bubbles(Bridge0).size(), 1u);
    EXPECT_EQ(Bubbles(Bridge0)[0]->items.front()->itemImage->sprite, Board().GetItemSprite(rare, false));
    EXPECT_FALSE(Green(*Bubbles(Bridge0)[0]));
    EXPECT_TRUE(Bubbles(Bridge0)[0]->inProgressBtn->GetGameObject().ActiveSelf());
    ASSERT_EQ(Bubbles(Bridge1).size(), 1u) << "the second room task";
    EXPECT_EQ(Bubbles(Bridge1)[0]->items.front()->itemImage->sprite, Board().GetItemSprite(pair, false));
    EXPECT_TRUE(Green(*Bubbles(Bridge1)[0]));
    EXPECT_TRUE(Bubbles(Bridge1)[0]->completeGreenBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Bubbles(Bridge2).empty()) << "only two room tasks";
    EXPECT_TRUE(Bubbles(Meg).empty());
    // The girl's marker takes both of her tasks: an arrow first, then a plain bubble; one item on the board
    // serves both, each bubble counting on its own.
    const auto girl = Bubbles(Girl);
    ASSERT_EQ(girl.size(), 2u);
    EXPECT_TRUE(girl[0]->withArrow);
    EXPECT_FALSE(girl[1]->withArrow);
    EXPECT_TRUE(Green(*girl[0]));
    EXPECT_TRUE(Green(*girl[1]));

    // An item that needs repair counts for nothing.
    for (Items::Refs::ItemRefs* item : ItemsOf(EnumField::Xmas, EnumItemType::Flake))
        if (item->record->data->typeAndLevel == pair)
            item->record->data->needRepair = true;
    // The repair flag was written straight into the item's data, so the redraw is asked for by
    // hand.
    atRoom.DrawTasks();
    EXPECT_FALSE(Green(*Bubbles(Bridge1)[0]));

    // A bubble's button queues the tasks window.
    auto& screens = Get<testsupport::FakeViews>();
    // Emptied first, so that the exact comparison below sees this click's request and no earlier
    // one.
    screens.waitingRequests.clear();
    Bubbles(Bridge1)[0]->inProgressBtn->onClick.Invoke();
    EXPECT_EQ(screens.waitingRequests, std::vector<Views::Data::EnumView>{Views::Data::EnumView::XmasTasks});

    // Completing a task redraws: one room task is left, at the first marker.
    Tasks().CompleteTask(Tasks().ActiveTasks().front(), nullptr);
    // r1 stood at the front and is gone, so r2 is now room task 0 and moves from marker 1 to
    // marker 0.
    EXPECT_EQ(Bubbles(Bridge0).size(), 1u);
    EXPECT_TRUE(Bubbles(Bridge1).empty());
}

// Adds the tasks window to the room and reads its cards as the player would see them.
class XmasTasksWindowTest : public XmasRoomTest {
protected:
    Xmas::Views::XmasTasksView& Window() { return *Get<Xmas::Views::XmasTasksViewLogic>().tasksView; }
    // The fake only records a button's request in its queue, so tests open the window themselves
    // by making the view active.
    void Open() { Get<testsupport::FakeViews>().SetActive(Views::Data::EnumView::XmasTasks, true); }
    // Reads the children in hierarchy order, which is the order on screen, and skips inactive ones
    // because closed cards stay under the root for reuse.
    std::vector<std::string> CardIds() {
        std::vector<std::string> ids;
        platform::GameObject* root = Window().viewsRoot.Get();
        for (int i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i)->ActiveSelf())
                ids.push_back(root->Child(i)->GetComponent<Xmas::Views::XmasTaskView>()->Task()->id);
        return ids;
    }
    // Throws for an unknown id, so a missing card fails the test with its name instead of through
    // a null reference.
    Xmas::Views::XmasTaskView& Card(const std::string& id) {
        for (Xmas::Views::XmasTaskView* card : Window().TasksViews())
            if (card->Task()->id == id)
                return *card;
        throw std::runtime_error("no card " + id);
    }
    // The amounts its shown reward icons read, in order.
    static std::string Rewards(platform::GameObject& group) {
        // An icon's label is added only while it is shown: "+1" with "XP" reads "+1XP ", and "+1"
        // with its label hidden reads "+1 ". A group with no shown icon gives an empty string.
        std::string out;
        for (int i = 0; i < group.ChildCount(); ++i)
            if (auto* icon = group.Child(i)->GetComponent<Xmas::Views::XmasTaskRewardItemView>();
                icon && group.Child(i)->ActiveSelf())
                out += icon->amountLabel->text + (icon->label->GetGameObject().ActiveSelf() ? icon->label->text : "") +
                       " ";
        return out;
    }
    // Turns the first flake on the Christmas board into one of `level` and returns the item found
    // there afterwards. The result comes from a new search, not from the pointer that was
    // replaced.
    Items::Refs::ItemRefs* Flake(int32_t level) {
        const auto flakes = ItemsOf(EnumField::Xmas, EnumItemType::Flake);
        if (flakes.empty())
            throw std::runtime_error("no flake on the Christmas board");
        Board().ReplaceItem(flakes.front(), {EnumItemType::Flake, level});
        Frames(2);
        for (Items::Refs::ItemRefs* item : ItemsOf(EnumField::Xmas, EnumItemType::Flake))
            if (item->record->data->typeAndLevel.level == level)
                return item;
        throw std::runtime_error("the flake was not replaced");
    }
};

TEST_F(XmasTasksWindowTest, CardsStandStoryFirstThenRoomTasksOnTheBoardAndAreReusedWhenItOpensAgain) {
    StartRoom();
    const ItemTypeAndLevel pair{EnumItemType::Flake, 2};
    const ItemTypeAndLevel rare{EnumItemType::Flake, 6};
    // The list order differs from the expected one in both groups: room-far comes before
    // room-near, and story-a before story-b, so cards left unsorted would fail.
    Tasks().Initialize({Task("bridge", "room-far", EnumCharacter::Room, rare),
                        Task("bridge", "story-a", EnumCharacter::Girl, rare),
                        Task("bridge", "room-near", EnumCharacter::Room, pair),
                        Task("bridge", "story-b", EnumCharacter::Santa, rare)},
                       {}, {"bridge"}, {});
    Flake(2);
    Open();
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"story-b", "story-a", "room-near", "room-far"}));
    EXPECT_TRUE(Window().VerticalScrolling());
    // The one that can be handed in shows its rewards small beside its button, the others large.
    EXPECT_TRUE(Card("room-near").canBeCompletedObjectsGroup->ActiveSelf());
    EXPECT_FALSE(Card("room-far").canBeCompletedObjectsGroup->ActiveSelf());
    EXPECT_EQ(Rewards(*Card("room-near").smallItemRoot), "+1XP +1 ");
    EXPECT_EQ(Rewards(*Card("room-far").bigItemRoot), "+1XP +1 ");
    // A card fills one of its two reward groups, so the small one is empty while the item is not
    // on the board.
    EXPECT_EQ(Rewards(*Card("room-far").smallItemRoot), "");

    // Opened again, the same four cards come back from the pool in the same order.
    const platform::GameObject* root = Window().viewsRoot.Get();
    // The count includes hidden children, so an equal number after reopening means that no card
    // was created anew.
    const int children = root->ChildCount();
    Get<testsupport::FakeViews>().SetActive(Views::Data::EnumView::XmasTasks, false);
    Open();
    EXPECT_EQ(root->ChildCount(), children);
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"story-b", "story-a", "room-near", "room-far"}));
}

TEST_F(XmasTasksWindowTest, HandingInTakesTheBoardsItemClosesTheWindowAndPaysOnlyWithAnItem) {
    StartRoom();
    const ItemTypeAndLevel pair{EnumItemType::Flake, 2};
    // Both amounts are 0 and there is no currency or item, to see that the two reward icons are
    // still drawn.
    auto zero = std::make_shared<Xmas::Data::XmasTaskData>("bridge", "zero", pair, EnumCharacter::Room, 0, 0,
                                                          Xmas::Data::XmasCurrencyReward{}, ItemTypeAndLevel{});
    Tasks().Initialize({zero}, {}, {"bridge"}, {});
    // Level 3 is above the level 2 asked for, and it still does not count: the level has to match
    // exactly.
    Flake(3);
    Open();
    ASSERT_EQ(CardIds(), std::vector<std::string>{"zero"});
    EXPECT_FALSE(Window().VerticalScrolling()) << "one task";
    EXPECT_FALSE(Card("zero").canBeCompletedObjectsGroup->ActiveSelf()) << "the board's flake is of another level";
    EXPECT_EQ(Rewards(*Card("zero").bigItemRoot), "+0XP +0 ") << "nothing paid still shows";
    // Without the item its button pays nothing.
    Card("zero").OnCompleteButtonClicked(true);
    EXPECT_TRUE(Tasks().IsTaskActive("zero"));

    // The window stays open while the flake changes, so the card has to notice the board's change
    // without being opened again.
    Items::Refs::ItemRefs* item = Flake(2);
    EXPECT_TRUE(item->readyGreenObj->ActiveSelf()) << "asked for";
    EXPECT_TRUE(Card("zero").canBeCompletedObjectsGroup->ActiveSelf());
    Card("zero").OnCompleteButtonClicked(true);
    Frames(2);
    EXPECT_TRUE(Tasks().IsTaskComplete("zero"));
    EXPECT_FALSE(Get<testsupport::FakeViews>().IsActive(Views::Data::EnumView::XmasTasks));
    // Flakes of other levels may remain; only one matching the task's type and level would mean
    // the item was not taken.
    for (Items::Refs::ItemRefs* flake : ItemsOf(EnumField::Xmas, EnumItemType::Flake))
        EXPECT_NE(flake->record->data->typeAndLevel, pair) << "the flake was handed in";
}

TEST_F(XmasTasksWindowTest, TheScreensTasksButtonQueuesTheWindowWhoseFirstCardHandsTheTaskIn) {
    StartRoom();
    CompleteDialog("xmas-02");
    ASSERT_EQ(ActiveIds(), std::vector<std::string>{"1"});
    // Level 2 is what task 1 asks for, which lights the notifier on the tasks button.
    Flake(2);
    auto& views = Get<testsupport::FakeViews>();
    views.waitingRequests.clear();
    Event().view->openTasksBtn->onClick.Invoke();
    EXPECT_EQ(views.waitingRequests, std::vector<Views::Data::EnumView>{Views::Data::EnumView::XmasTasks});
    ASSERT_NE(Event().view->taskCanBeCompletedNotifier.Get(), nullptr);
    EXPECT_TRUE(Event().view->taskCanBeCompletedNotifier->ActiveSelf()) << "the pair on the board is asked for";
    // The screen manager opens the queued window.
    Open();
    ASSERT_EQ(CardIds(), std::vector<std::string>{"1"});
    // The event hands out the button of the window's first card, so pressing it is the same as
    // pressing that card's.
    ASSERT_EQ(Event().CompleteButton(), Card("1").completeButton.Get());
    Event().CompleteButton()->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(Tasks().IsTaskComplete("1"));
    EXPECT_FALSE(views.IsActive(Views::Data::EnumView::XmasTasks)) << "handing in closes it";
    // Task 1 comes from the event's story and not from Task(), so it pays its own amount of ten
    // stars.
    EXPECT_EQ(Event().Stars(), 10);
}

TEST_F(XmasTasksWindowTest, TheTutorialsTasksStepsGoThroughTheTasksButtonAndTheWindowsFirstCard) {
    StartRoom(true);
    CompleteDialog("xmas-02");
    Flake(2);
    auto& tutorial = Get<Tutorial::TutorialFeature>();
    // Held by reference, so the checks below see steps completed after this line.
    const std::vector<EnumTutorialStep>& completed = Get<CompletedSteps>().completed;
    tutorial.SetStep(EnumTutorialStep::Xmas4OpenQuests, Tutorial::Data::EnumTutorialStepType::OpenQuest);
    // Gives the tutorial hints a frame to take up the new step before the button is pressed.
    Frame();
    Event().view->openTasksBtn->onClick.Invoke();
    EXPECT_EQ(completed, std::vector<EnumTutorialStep>{EnumTutorialStep::Xmas4OpenQuests});
    // The window is still waiting in the queue: the step builds its cards at once for the tutorial to point at.
    tutorial.SetStep(EnumTutorialStep::Xmas5CompleteQuest, Tutorial::Data::EnumTutorialStepType::CompleteQuest);
    // No frame has run and the window has not been opened since the step was set, so the card can
    // only come from the step itself.
    ASSERT_EQ(Window().TasksViews().size(), 1u);
    Xmas::Views::XmasTaskView& card = *Window().TasksViews().front();
    EXPECT_EQ(card.Task()->id, "1");
    EXPECT_EQ(Event().CompleteButton(), card.completeButton.Get());
    EXPECT_EQ(Event().DebugCompleteButton(), card.debugButton.Get());
    ASSERT_NE(Event().CompleteButtonCanvas(), nullptr);
    EXPECT_EQ(Event().CompleteButtonCanvas(), card.completeButtonCanvas.Get());
    EXPECT_FALSE(Event().view->backBtn->IsEnabled()) << "Back waits for the task";
    // Opening the window must keep the step usable: the button is asked for again afterwards, in
    // case the cards were drawn anew.
    Open();
    Frame();
    Event().CompleteButton()->onClick.Invoke();
    // The whole list is compared, so each step must be completed once and in this order.
    EXPECT_EQ(completed, (std::vector<EnumTutorialStep>{EnumTutorialStep::Xmas4OpenQuests,
                                                        EnumTutorialStep::Xmas5CompleteQuest}));
    EXPECT_TRUE(Tasks().IsTaskComplete("1"));
}

} // namespace
} // namespace xmastest

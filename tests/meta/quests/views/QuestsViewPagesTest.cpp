// The quests window with a room: the page it opens on, talk cards in the two world lists, the "to be
// continued" marker, the red point of new bubbles, and the batch that decides whether the window closes.
#include "meta/quests/QuestsTestSupport.h"

#include "framework/SingleBehaviour.h"
#include "meta/quests/QuestsViewRefs.h"
#include "meta/quests/views/IQuestsRoomLink.h"
#include "meta/quests/views/OpenQuestsBtnRefs.h"
#include "meta/quests/views/QuestContainerCover.h"
#include "meta/quests/views/QuestHolderSizeControl.h"
#include "meta/quests/views/QuestPreviewViewRefs.h"
#include "meta/quests/views/QuestsView.h"
#include "meta/quests/views/QuestsViewBuilder.h"
#include "support/FakeViews.h"
#include "tutorial/TutorialFeature.h"
#include "views/ViewRefs.h"

#include "core/audio/AudioFeature.h"
#include "core/localization/Loc.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace queststest;
using Quests::Data::EnumQuestsPage;
using Room::Data::EnumCharacter;
using ViewId = Views::Data::EnumView;
using Worlds::Data::EnumWorld;

// Herb1 is what the tests' "task" row asks for and Owl3 what the order asks for, so putting one of
// them on the board makes just that quest ready.
constexpr ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};
constexpr ItemTypeAndLevel Owl3{EnumItemType::Owl, 3};

// The room as the window asks about it, answering from its own lists.
class FakeRoomLink : public framework::SingleBehaviour, public Quests::Views::IQuestsRoomLink {
public:
    // The fake does not raise these by itself. A test changes the lists below and then invokes the
    // event, as the room would.
    framework::Event<EnumCharacter, bool> OnBubbleSetActive;
    framework::Event<const std::string&, bool> OnBubbleDialogSetActive;
    framework::Event<Room::Refs::RoomQuestRefs&> OnAddedQuest;
    std::vector<EnumCharacter> bubbles;
    std::vector<std::string> dialogBubbles;
    std::map<std::string, Quests::Views::QuestsDialogPart> dialogs;
    // The characters whose bubbles the window answered, in order, so a test can see that a click
    // on a talk card reached the room.
    std::vector<EnumCharacter> answered;
    bool lastPackComplete = false;

    framework::Event<EnumCharacter, bool>& BubbleSetActiveEvent() override { return OnBubbleSetActive; }
    framework::Event<const std::string&, bool>& BubbleDialogSetActiveEvent() override {
        return OnBubbleDialogSetActive;
    }
    framework::Event<Room::Refs::RoomQuestRefs&>& AddedQuestEvent() override { return OnAddedQuest; }
    std::vector<EnumCharacter> Bubbles() const override { return bubbles; }
    std::vector<std::string> DialogBubbles() const override { return dialogBubbles; }
    // Together with the two dialog answers below, this keeps the room free at all times, so the
    // window finds no reason here to wait.
    bool RoomIsBusy() const override { return false; }
    // A dialog id without an entry in dialogs gives nullopt, so a test that adds to dialogBubbles
    // also adds the dialog's character and world.
    std::optional<Quests::Views::QuestsDialogPart> DialogPart(const std::string& id) const override {
        auto found = dialogs.find(id);
        if (found == dialogs.end())
            return std::nullopt;
        return found->second;
    }
    EnumWorld CurrentWorld() const override { return EnumWorld::Main; }
    // Ignored: CurrentWorld stays Main whatever the window asks for.
    void ChangeWorld(EnumWorld) override {}
    // Records the character only. The bubble stays in bubbles, so the window still sees it after
    // it has been answered.
    void SetActiveBubble(EnumCharacter c, bool) override { answered.push_back(c); }
    void SetActiveBubbleDialog(const std::string&, bool) override {}
    bool DialogBusy() const override { return false; }
    bool DialogTryingToShow() const override { return false; }
    bool LastPackComplete() const override { return lastPackComplete; }
};

// Adds the window and what it talks to through moreScene. Tests fill settings.quests, call
// StartWindow, hand quests out, and then change the room or the board and let a frame pass before
// they look.
class QuestsViewPagesTest : public QuestsTest {
protected:
    // The run ends (its last frames included) while this fixture is still whole, not in the base's destructor.
    ~QuestsViewPagesTest() override { Stop(); }

    void StartWindow(bool developerMode = false) {
        // Low limits that still fit the fullest list here: two talk cards and one task.
        settings.maxQuestsToShow = 3;
        settings.maxDialogsToShow = 2;
        Quests::Settings::CharacterSettings girl;
        girl.character = EnumCharacter::Girl;
        girl.sprite = "girl";
        girl.nameKey = "character_girl";
        // The girl is the only character with a row, so the tests check talk texts with her.
        settings.characters = {girl};
        // Captures nothing, so it stays valid for the fixture's whole life and builds the window
        // again when RestartQuests loads the scene.
        moreScene = [](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            scene.CreateRoot("Audio")->AddComponent<Audio::AudioFeature>();
            scene.CreateRoot("RoomLink")->AddComponent<FakeRoomLink>();
            scene.CreateRoot("Tutorial")->AddComponent<Tutorial::TutorialFeature>();
            // Built after the views, the audio, the room link and the tutorial, so the window
            // finds them all in the scene.
            Quests::Views::BuildQuestsView(scene);
        };
        StartQuests(developerMode);
        // One more frame after those of StartQuests, so the window's first update is over before
        // the test acts.
        Frame();
    }
    Quests::Views::QuestsView& View() const { return Get<Quests::Views::QuestsView>(); }
    Quests::Refs::QuestsViewRefs& Window() const { return *QuestsFacade().questsView; }
    FakeRoomLink& Room() const { return Get<FakeRoomLink>(); }
    Tutorial::TutorialFeature& TutorialF() const { return Get<Tutorial::TutorialFeature>(); }
    // A change the window redraws for.
    void Redraw() {
        // The cat's bubble is not in the lists, so nothing about the room changes; the event only
        // makes the window draw again. The frame is needed because the window draws at its next
        // update, not inside the event.
        Room().OnBubbleSetActive.Invoke(EnumCharacter::Cat, false);
        Frame();
    }
    // The shown cards of a list: the quest id, or "talk:" and the dialog id.
    static std::vector<std::string>
    Shown(const std::vector<platform::Ref<Quests::Refs::NewQuestPreviewViewRefs>>& pool) {
        std::vector<std::string> out;
        // Cards stay in the pool when they are not needed, so inactive ones are skipped. A card
        // counts as a talk card by its active talk button. One for a character's plain bubble has
        // no dialog id and reads as "talk:" alone.
        for (const auto& card : pool)
            if (card && card->GetGameObject().ActiveSelf())
                out.push_back(card->talkBtn->GetGameObject().ActiveSelf() ? "talk:" + card->dialogId
                                                                          : card->settings->questId);
        return out;
    }
    // All requests are queued first and the frames run afterwards, so the quests are in progress
    // and the window has had an update when this returns.
    void HandOut(const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            Request(id, EnumQuestState::InProgress);
        Frames(2);
    }
    // A change the window notices.
    void BubbleCame(EnumCharacter character) {
        // The list is filled before the event is raised, because the window asks for the bubbles
        // again when it hears of a change and would otherwise find the old ones.
        Room().bubbles.push_back(character);
        Room().OnBubbleSetActive.Invoke(character, true);
        Frame();
    }
};

// Outside the early game a ready task or a waiting talk opens the tasks page, and then a ready
// order opens the orders page. With nothing ready, tasks win if there are any. The cases run on
// one window, so each one resets the quests, the board, the bubbles and the page.
TEST_F(QuestsViewPagesTest, TheButtonOpensThePageOfWhatIsReady) {
    struct Case {
        const char* name;
        std::vector<std::string> quests;
        std::vector<ItemTypeAndLevel> onBoard;
        bool talk;
        EnumQuestsPage page;
    };
    // Readiness comes from the board alone. In the second case Owl3 meets the order and no Herb1
    // is there for the task, so the orders page opens. The last case has the same board plus the
    // girl's bubble, and the tasks page wins.
    const Case cases[] = {
        {"a ready task and an order", {"task", "daily_p_1"}, {Herb1}, false, EnumQuestsPage::Tasks},
        {"a ready order and no ready task", {"task", "daily_p_1"}, {Owl3}, false, EnumQuestsPage::Orders},
        {"nothing ready, tasks and orders", {"task", "daily_p_1"}, {}, false, EnumQuestsPage::Tasks},
        {"nothing ready, only orders", {"daily_p_1"}, {}, false, EnumQuestsPage::Orders},
        {"a talk bubble wins over a ready order", {"task", "daily_p_1"}, {Owl3}, true, EnumQuestsPage::Tasks},
    };
    settings.quests = {Task("task", {Herb1}), Daily("p", 1, {Owl3}), Task("20"), Task("27")};
    // The complete chimney pack and the player level set below take the test out of the early
    // game, where any order would open the orders page and hide the differences between the cases.
    completePacks.insert("chimney");
    StartWindow();
    Exp().playerLevel = 6; // past the early game
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quests in progress as the case has them.
        auto& inProgress = QuestsFacade().QuestStateToDatas[EnumQuestState::InProgress];
        // The list is written directly instead of through requests, so a case can also drop a
        // quest that an earlier case had in progress.
        inProgress.clear();
        for (const std::string& id : c.quests)
            inProgress.push_back({id, EnumQuestState::InProgress});
        // Loops over a copy, because destroying items may change the board's own list during the
        // loop.
        for (Items::Refs::ItemRefs* view : std::vector<Items::Refs::ItemRefs*>(*Board().items))
            Board().DestroyItem(view, 0.0f);
        Frames(2);
        for (const ItemTypeAndLevel& kind : c.onBoard)
            PlaceOn(EnumField::Main, kind);
        Room().bubbles.clear();
        if (c.talk)
            BubbleCame(EnumCharacter::Girl);
        // Cleared so that the page left by the case before cannot pass for this one's answer.
        QuestsFacade().questsPage = EnumQuestsPage::None;
        QuestsFacade().openQuestsBtn->btn->onClick.Invoke();
        EXPECT_EQ(QuestsFacade().questsPage, c.page);
    }
}

TEST_F(QuestsViewPagesTest, InTheEarlyGameAnyOrderOpensTheOrdersPage) {
    settings.quests = {Task("task", {Herb1}), Daily("p", 1, {Owl3})};
    // Before the chimney pack: the early game.
    StartWindow();
    // Both quests are in progress and the herb below makes the task ready. Past the early game
    // this would open the tasks page, so the orders page shows that the early rule comes first.
    HandOut({"task", "daily_p_1"});
    PlaceOn(EnumField::Main, Herb1);
    View().ShowViewWithCorrectPage();
    EXPECT_EQ(QuestsFacade().questsPage, EnumQuestsPage::Orders) << "level 1, quests 20 and 27 not complete";
}

TEST_F(QuestsViewPagesTest, TheEarlyGameEndsForThePageOnceTheShopTutorialOpenedTheShop) {
    settings.quests = {Task("task", {Herb1}), Daily("p", 1, {Owl3})};
    StartWindow();
    HandOut({"task", "daily_p_1"});
    PlaceOn(EnumField::Main, Herb1);
    // The order of the two passes matters: the step is added on the second and not taken out
    // again. Board, quests and level stay the same, so the finished step alone moves the page from
    // orders to tasks.
    for (const bool shopShown : {false, true}) {
        SCOPED_TRACE(shopShown);
        if (shopShown)
            TutorialF().completeSteps.insert(Tutorial::Data::EnumTutorialStep::SubscriptionOpenShop);
        View().ShowViewWithCorrectPage();
        EXPECT_EQ(QuestsFacade().questsPage, shopShown ? EnumQuestsPage::Tasks : EnumQuestsPage::Orders)
            << "the task is ready";
    }
}

// Both conditions are needed: each of the first two cases fails one of them, and the third meets
// both. The third comes last because the click after the loop uses the button it leaves shown.
TEST_F(QuestsViewPagesTest, TheSaleButtonShowsOnTheTasksPageOfAnUnlockedShopAndOpensTheExtendedShop) {
    const struct {
        bool unlocked;
        EnumQuestsPage page;
        bool shown;
    } cases[] = {
        {false, EnumQuestsPage::Tasks, false},
        {true, EnumQuestsPage::Orders, false},
        {true, EnumQuestsPage::Tasks, true},
    };
    settings.quests = {Task("task", {Herb1})};
    StartWindow();
    HandOut({"task"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocked) + " " + std::to_string(static_cast<int>(c.page)));
        Shop().isUnlocked = c.unlocked;
        QuestsFacade().questsPage = c.page;
        // The shop flag and the page are plain fields written behind the window's back, so it has
        // to be told to draw again.
        Redraw();
        EXPECT_EQ(Window().checkInSaleButton->GetGameObject().ActiveSelf(), c.shown);
        EXPECT_EQ(Window().checkInSaleSeparator->ActiveSelf(), c.shown);
    }
    int announced = 0;
    // Counts the window's own announcement. The click has to do both things: announce the extended
    // shop once and make its view active.
    auto onOpened = View().ExtendedShopOpened.Subscribe([&] { ++announced; });
    Window().checkInSaleButton->onClick.Invoke();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Get<testsupport::FakeViews>().IsActive(ViewId::ExtendedShop));
}

// Needs developer mode and the finished tutorial step together. Developer mode is fixed while the
// scene is built, so the cases cannot share one scene.
TEST_F(QuestsViewPagesTest, TheDeveloperCompleteButtonWaitsForDeveloperModeAndTheLockedElixirMerge) {
    const struct {
        bool developer;
        bool stepDone;
        bool shown;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    settings.quests = {Task("task", {Herb1})};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.developer) + " " + std::to_string(c.stepDone));
        completePacks.clear();
        StartWindow(c.developer);
        HandOut({"task"});
        if (c.stepDone)
            TutorialF().completeSteps.insert(Tutorial::Data::EnumTutorialStep::MatchElixirWithLocked);
        // Adding a step to the set tells nobody, so the card's button follows at this redraw.
        Redraw();
        Quests::Refs::NewQuestPreviewViewRefs& card = *Window().MainWorldQuestsPreviews.at(0);
        // Makes sure the first card is the task's before its button is judged; a card for
        // something else would make the next check meaningless.
        ASSERT_EQ(card.settings->questId, "task");
        EXPECT_EQ(card.completeDebugBtn->GetGameObject().ActiveSelf(), c.shown);
        // Stops this case's engine and makes a new one with a later clock, so the next case does
        // not run on this one's scene.
        RestartQuests();
    }
}

TEST_F(QuestsViewPagesTest, TheParallelListIsTitledWithTheWorldOfItsTasks) {
    QuestSettings dark = Task("dark", {Herb1});
    // The world is all that differs from the other task, so it alone sends this one to the
    // parallel list.
    dark.world = EnumWorld::DarkForest;
    settings.quests = {Task("task", {Herb1}), dark};
    StartWindow();
    HandOut({"task", "dark"});
    ASSERT_TRUE(Window().ParallelWorldQuestsHolder->ActiveSelf());
    Quests::Views::QuestContainerCover& cover = *Window().questContainerCover;
    EXPECT_EQ(cover._cover->sprite, "seed");
    EXPECT_EQ(cover._name->text, Localization::Loc::Localize("world_dark_forest"));
    // Each list is as tall as the cards it shows, so the parallel list follows the main list's last card
    // instead of the main list's whole first height.
    for (platform::GameObject* holder : {Window().MainWorldQuestsHolder.Get(), Window().ParallelWorldQuestsHolder.Get()}) {
        const auto* layout = holder->GetComponent<platform::ui::VerticalLayoutGroup>();
        // The expected height is the padding, plus the heights of the shown cards, plus one
        // spacing between neighbours. One shown card adds no spacing, two add one, three add two.
        float cards = layout->padding.top + layout->padding.bottom;
        int shown = 0;
        // Hidden children are left out, since a pooled card that is not shown must not make its
        // list taller.
        for (int i = 0; i < holder->ChildCount(); ++i)
            if (holder->Child(i)->ActiveSelf()) {
                cards += platform::ui::RectTransform::RectSize(*holder->Child(i)).y;
                ++shown;
            }
        // With no card shown the formula below would subtract a spacing, so an empty list stops
        // the test here.
        ASSERT_GT(shown, 0) << holder->Name();
        EXPECT_FLOAT_EQ(platform::ui::RectTransform::RectSize(*holder).y, cards + layout->spacing * (shown - 1))
            << holder->Name();
    }
}

TEST_F(QuestsViewPagesTest, TheWindowGrowsToFullScreenFromItsLevelAndBack) {
    StartWindow();
    platform::GameObject& panel = *Get<Quests::Views::QuestHolderSizeControl>()._holder;
    // The panel's size is taken as a difference from a full height of 1920: a size of -220 reads
    // as 1700, and -80 as 1840.
    const auto height = [&] { return 1920.0f + panel.GetTransform().size.y; };
    const auto top = [&] { return panel.GetTransform().localPosition.y; };
    const struct {
        int32_t level;
        // The height changes between levels 2 and 3 and stays the same up to 7. The last step goes
        // back to level 2, which shows that the panel follows the current level and can shrink
        // again.
        float height;
    } steps[] = {{1, 1700}, {2, 1700}, {3, 1840}, {7, 1840}, {2, 1700}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        Exp().playerLevel = step.level;
        Frame();
        EXPECT_FLOAT_EQ(height(), step.height);
        EXPECT_FLOAT_EQ(top(), 0.0f) << "as much above as below";
    }
}

TEST_F(QuestsViewPagesTest, TalkCardsComeBeforeTasksAndDialogsOutsideTheMainWorldGoToTheParallelList) {
    settings.quests = {Task("task", {Herb1})};
    StartWindow();
    // Three dialogs for the same character, so the world is the only thing that can sort them.
    // None counts as outside the main world, just like DarkForest.
    Room().dialogs["d-main"] = {EnumCharacter::Girl, EnumWorld::Main};
    Room().dialogs["d-dark"] = {EnumCharacter::Girl, EnumWorld::DarkForest};
    Room().dialogs["d-none"] = {EnumCharacter::Girl, EnumWorld::None};
    Room().dialogBubbles = {"d-dark", "d-main", "d-none"};
    HandOut({"task"});
    BubbleCame(EnumCharacter::Girl);
    // The main list holds the main-world dialog, then the girl's plain bubble, then the task. The
    // parallel list keeps the order of dialogBubbles without d-main, which leaves d-dark before
    // d-none.
    EXPECT_EQ(Shown(Window().MainWorldQuestsPreviews), (std::vector<std::string>{"talk:d-main", "talk:", "task"}));
    EXPECT_EQ(Shown(Window().ParallelWorldQuestsPreviews), (std::vector<std::string>{"talk:d-dark", "talk:d-none"}));
    EXPECT_TRUE(Window().ParallelWorldQuestsHolder->ActiveSelf());
    Quests::Refs::NewQuestPreviewViewRefs& plain = *Window().MainWorldQuestsPreviews.at(1);
    EXPECT_EQ(plain.talkText->text,
              Localization::Loc::Localize("wants_to_talk", Localization::Loc::Localize("character_girl")));
    // The click goes through the window to the room link, where the fake notes the character.
    plain.talkBtn->onClick.Invoke();
    EXPECT_EQ(Room().answered, (std::vector<EnumCharacter>{EnumCharacter::Girl}));
    // The green back goes with cards that can be acted on. The first card is a talk and has it;
    // the last is the task, whose herb is not on the board, so it stays without.
    EXPECT_TRUE(Window().MainWorldQuestsPreviews.at(0)->CompleteGreenBackIfFirst->ActiveSelf());
    EXPECT_FALSE(Window().MainWorldQuestsPreviews.at(2)->CompleteGreenBackIfLastQuest->ActiveSelf())
        << "the task cannot be completed";
}

TEST_F(QuestsViewPagesTest, ToBeContinuedShowsOnceTheLastPackIsDoneAndNoTaskOrDialogWaits) {
    // The order is authored but not handed out, so the task is the one quest that can hold the
    // marker back.
    settings.quests = {Task("task", {Herb1}), Daily("p", 1, {Owl3})};
    completePacks.insert("chimney");
    StartWindow();
    HandOut({"task"});
    // The flag alone tells the window nothing; the bubble on the next line makes it look again.
    // That bubble stays in the room's list to the end, so a character's plain bubble does not keep
    // the marker away as a task or a dialog does.
    Room().lastPackComplete = true;
    BubbleCame(EnumCharacter::Girl);
    EXPECT_FALSE(Window().toBeContinuedObj->ActiveSelf()) << "a task is in progress";
    Request("task", EnumQuestState::Complete);
    // The request has to leave the queue before the window can draw without the task.
    Frames(3);
    EXPECT_TRUE(Window().toBeContinuedObj->ActiveSelf());
    EXPECT_EQ(Window().MainWorldQuestHolderVirticalLayoutGroup->padding.bottom, 93);
}

// The point starts dark, lights when a bubble arrives while the window is closed, and goes dark
// once the window is shown, although the bubble is still in the room's list.
TEST_F(QuestsViewPagesTest, NewBubblesLightTheRedPointUntilTheWindowIsShown) {
    StartWindow();
    Quests::Refs::OpenQuestsBtnRefs& button = *QuestsFacade().openQuestsBtn;
    EXPECT_FALSE(button.redPointObj->ActiveSelf());
    BubbleCame(EnumCharacter::Girl);
    EXPECT_TRUE(button.redPointObj->ActiveSelf());
    Get<testsupport::FakeViews>().SetActive(ViewId::Quests, true);
    Frame();
    EXPECT_FALSE(button.redPointObj->ActiveSelf());
}

// Within a batch the last entry decides: a completion with reward items closes the window,
// anything else leaves it open. Each batch is judged by itself, and a later one does not open the
// window again.
TEST_F(QuestsViewPagesTest, TheLastEntryOfABatchWithARowDecidesWhetherTheWindowCloses) {
    // "paid" is the row with a reward item. "plain" and "next" have none, so completing "plain"
    // must not close the window.
    settings.quests = {Task("paid", {}, 0, {Herb1}), Task("plain"), Task("next")};
    StartWindow();
    HandOut({"paid", "plain"});
    struct Case {
        const char* name;
        // The batches told before the window's next update, in order.
        std::vector<std::vector<QuestData>> batches;
        bool open;
    };
    // The first two cases hold the same two entries in opposite order. With "next" last the window
    // stays open, with "paid" last it closes. In the final case the first batch closes it and the
    // second, ending in "plain", changes nothing.
    const Case cases[] = {
        {"a paid completion, then a main-world quest in progress",
         {{{"paid", EnumQuestState::Complete}, {"next", EnumQuestState::InProgress}}},
         true},
        {"a paid completion last", {{{"next", EnumQuestState::InProgress}, {"paid", EnumQuestState::Complete}}}, false},
        {"a completion without reward items", {{{"plain", EnumQuestState::Complete}}}, true},
        {"a paid completion in the first of two batches of one frame",
         {{{"paid", EnumQuestState::Complete}}, {{"plain", EnumQuestState::Complete}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened again for each case, since a case before may have closed it.
        Window().view->isActive = true;
        // As the quests' drain tells each batch.
        for (const std::vector<QuestData>& batch : c.batches) {
            // Only the event is raised; the quests' own states do not change, so "paid" can be
            // completed again in the next case.
            QuestsFacade().OnQuestChangesApplied.Invoke(std::make_shared<const std::vector<QuestData>>(batch));
        }
        // One frame after all the batches, so the window takes them in a single update.
        Frame();
        EXPECT_EQ(Window().view->isActive, c.open);
    }
}

} // namespace

namespace {

TEST_F(QuestsViewPagesTest, TheRoomsBubblesOpenTheirQuestsPageAndTheChimneysMarkerNeedsAChimneyQuest) {
    settings.quests = {Task("task", {Herb1}), Daily("p", 1, {Owl3})};
    StartWindow();
    // The marker is put together by hand in the running scene, because the fake room has no
    // markers of its own.
    platform::GameObject* markerObject = engine->ActiveScene().CreateRoot("Marker");
    auto* marker = markerObject->AddComponent<Room::Refs::RoomQuestRefs>();
    marker->manyQuestsBtn = markerObject->AddComponent<platform::ui::Button>();
    auto* pool = markerObject->AddComponent<Room::Refs::RoomBubbles>();
    marker->_roomBubbles = pool;
    pool->containerForBubble = markerObject->CreateChild("Bubbles");
    pool->bubble1Item.bubbleTemplate.name = "Bubble";
    // Runs for each bubble the pool makes from this template. It supplies the parts the test
    // touches: one item and the button for quests in progress.
    pool->bubble1Item.bubbleTemplate.build = [](platform::GameObject& object) {
        auto* bubble = object.AddComponent<Room::Refs::BubbleWithItemRefs>();
        bubble->items.emplace_back(object.CreateChild("Item")->AddComponent<Room::Refs::ItemAtQuestAtRoomRefs>());
        bubble->inProgressBtn = object.CreateChild("InProgress")->AddComponent<platform::ui::Button>();
    };
    // Announced while the pool is still empty, so the bubble made below can only work if the
    // window also hears of bubbles that come later.
    Room().OnAddedQuest.Invoke(*marker);
    // A bubble spawned after the marker was wired is wired too.
    Room::Refs::BubbleWithItemRefs* bubble = pool->FindBubble(false, 1);
    ASSERT_NE(bubble, nullptr);
    // The row is dereferenced without a check, so the order has to be in the settings given before
    // StartWindow. It need not be in progress: this click opens the orders page before the quest
    // has been handed out.
    bubble->quest = *QuestsFacade().GetQuestSettings("daily_p_1");
    bubble->inProgressBtn->onClick.Invoke();
    EXPECT_EQ(QuestsFacade().questsPage, EnumQuestsPage::Orders);

    platform::LogCapture logs;
    // Set away from the orders page the bubble opened, so the check after the click shows that a
    // refused click leaves the page alone.
    QuestsFacade().questsPage = EnumQuestsPage::Tasks;
    marker->manyQuestsBtn->onClick.Invoke();
    EXPECT_TRUE(logs.Has(platform::LogLevel::Error, "no quest of the chimney in progress"));
    EXPECT_EQ(QuestsFacade().questsPage, EnumQuestsPage::Tasks);
    // Daily rows belong to the chimney, so with this one in progress the same button now opens the
    // orders page.
    HandOut({"daily_p_1"});
    marker->manyQuestsBtn->onClick.Invoke();
    EXPECT_EQ(QuestsFacade().questsPage, EnumQuestsPage::Orders);
}

} // namespace

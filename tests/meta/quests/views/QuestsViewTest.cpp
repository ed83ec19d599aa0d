// The quests window: the two readiness rules side by side over two boards, the order of the cards, the board's
// item markers and the quests button's check marks with their sound, completing from a card, the bought
// refresh of the daily orders with its ladder, the countdown, and the rows and characters the window has to
// leave out.
#include "items/ChestBatchesSent.h"
#include "meta/quests/QuestsTestSupport.h"

#include "meta/quests/QuestsViewRefs.h"
#include "meta/quests/views/CheckMarkRefs.h"
#include "meta/quests/views/OpenQuestsBtnRefs.h"
#include "meta/quests/views/QuestPreviewViewRefs.h"
#include "meta/quests/views/QuestsReadiness.h"
#include "meta/quests/views/QuestsView.h"
#include "meta/quests/views/QuestsViewBuilder.h"
#include "support/FakeViews.h"
#include "views/ViewRefs.h"

#include "core/audio/AudioFeature.h"
#include "items/metal/MetalFeature.h"
#include "items/refs/ItemRefs.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace queststest;
using Audio::Data::EnumSound;
using Quests::Views::EnumQuestItemMark;
using Quests::Views::QuestsReadiness;
using ViewId = Views::Data::EnumView;

// The three differ in type as well as level, so an item placed for one requirement can never
// satisfy another.
constexpr ItemTypeAndLevel Apple2{EnumItemType::Apple, 2};
constexpr ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};
constexpr ItemTypeAndLevel Owl3{EnumItemType::Owl, 3};

// A screen manager that shows a queued screen at once, as the real one does when the screen is free.
class ShowingViews : public testsupport::FakeViews {
public:
    // The quests record is marked active before SetActive runs, because Open() in the fixture
    // reads that flag. Other views get no such flag and only go through SetActive.
    void AddWaiting(ViewId view) override {
        waited.push_back(view);
        if (record && view == ViewId::Quests)
            record->isActive = true;
        SetActive(view, true);
    }
    // Keeps every queued view in order and is never cleared here, so a test compares it with the
    // full history of its scene.
    std::vector<ViewId> waited;
    // Not owned. It stays null until StartWindow has built the scene, and a quests view queued
    // before that is recorded in waited without its flag being set.
    Views::ViewRefs* record = nullptr;
};

// Builds the quests scene with the window, the audio and the fake screen manager on top. A test
// fills settings, completePacks and withMetal first, calls StartWindow once, then drives the
// window through HandOut, PlaceOn or button clicks and reads back cards, marks and sounds.
class QuestsViewTest : public QuestsTest {
protected:
    // Order matters here: the limits and moreScene have to be in place before StartQuests, and the
    // view record can only be fetched from the facade afterwards. The closing TakeSounds throws
    // away start-up sounds, so a test hears only what it causes itself.
    void StartWindow() {
        settings.maxQuestsToShow = 3;
        settings.maxDialogsToShow = 2;
        moreScene = [this](platform::Scene& scene) {
            // Read when the scene is built, not when the lambda is made.
            if (withMetal)
                scene.CreateRoot("Metal")->AddComponent<Items::Metal::MetalFeature>();
            scene.CreateRoot("Views")->AddComponent<ShowingViews>();
            scene.CreateRoot("Audio")->AddComponent<Audio::AudioFeature>();
            Quests::Views::BuildQuestsView(scene);
        };
        StartQuests();
        Views().record = Window().view.Get();
        Frame();
        TakeSounds();
    }

    // Set it before StartWindow; a later change adds no MetalFeature to the scene.
    bool withMetal = false;
    ShowingViews& Views() const { return Get<ShowingViews>(); }
    Quests::Views::QuestsView& View() const { return Get<Quests::Views::QuestsView>(); }
    Quests::Refs::QuestsViewRefs& Window() const { return *QuestsFacade().questsView; }
    Quests::Refs::OpenQuestsBtnRefs& Button() const { return *QuestsFacade().openQuestsBtn; }
    // Reads the flag on the view record, the same one ShowingViews raises when the quests view is
    // queued.
    bool Open() const { return Window().view->isActive; }

    // The quest ids of the shown cards of the main-world list, in order.
    std::vector<std::string> MainCards() const {
        std::vector<std::string> out;
        // Hidden cards stay in the list, so the active flag decides what counts as shown, not the
        // size of the list. A shown card without quest settings is reported as "talk".
        for (const auto& card : Window().MainWorldQuestsPreviews)
            if (card && card->GetGameObject().ActiveSelf())
                out.push_back(card->settings ? card->settings->questId : "talk");
        return out;
    }
    std::vector<std::string> OrderCards() const {
        std::vector<std::string> out;
        for (const auto& card : Window().ordersPreviews)
            if (card && card->GetGameObject().ActiveSelf())
                out.push_back(card->settings ? card->settings->questId : "?");
        return out;
    }
    // Requests go out in the order of the ids. The two frames give the changes time to be applied,
    // so a caller can read states and cards right after the call.
    void HandOut(const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            Request(id, EnumQuestState::InProgress);
        Frames(2);
    }
    // Drains the queue: each call returns what was added since the previous one. Calling it and
    // dropping the result is how a test resets the sounds before the action it wants to observe.
    std::vector<EnumSound> TakeSounds() {
        std::vector<EnumSound> out;
        auto& queue = Get<Audio::AudioFeature>().soundsToPlay;
        // The drop sound of the items a test places on the board is the board's, not the window's.
        for (const auto& sound : queue)
            if (sound.type != EnumSound::ItemDrop)
                out.push_back(sound.type);
        // Clears the skipped drop sounds too, so none of them linger in the queue.
        queue.clear();
        return out;
    }
    // A null reference counts as not shown, so a marker that was never created and one that is
    // switched off give the same answer. Only the object's own flag is read, not that of its
    // parents.
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->ActiveSelf(); }
};

// Runs both rules on the same row and board. For a body of two Apple2 with one on Main and one on
// Bakery, the card counts 2/2 and turns green, while GetCompleteQuests returns nothing because
// Main holds only one.
TEST_F(QuestsViewTest, TheCompletableRuleWantsDistinctItemsOnTheMainBoardWhileTheCardCountsEveryBoard) {
    // The defaults describe an item that counts, so a case spells out only what disqualifies it.
    struct Placed {
        EnumField field;
        ItemTypeAndLevel kind;
        EnumItemAccessState access = EnumItemAccessState::Opened;
        bool needRepair = false;
        // Taken off the board, its view still flying out (destroyed with a delay).
        bool leaving = false;
    };
    // completable is the expectation for GetCompleteQuests, card the one for RefreshPreview and
    // its green button. firstProgress is the "have/need" text of the card's first item; leave it
    // empty for a row without a body, which has no item to look at.
    struct Case {
        const char* name;
        std::vector<ItemTypeAndLevel> body;
        std::vector<Placed> placed;
        bool completable;
        bool card;
        std::string firstProgress;
    };
    // Progress is counted per kind: two Apple2 give one "2/2", while Herb1 with Owl3 gives "1/1"
    // for the first. That case also places the items in the reverse of the body's order, which
    // must make no difference.
    const Case cases[] = {
        {"one of two equal items", {Apple2, Apple2}, {{EnumField::Main, Apple2}}, false, false, "1/2"},
        {"two equal items",
         {Apple2, Apple2},
         {{EnumField::Main, Apple2}, {EnumField::Main, Apple2}},
         true,
         true,
         "2/2"},
        {"two, one waiting for repair",
         {Apple2, Apple2},
         {{EnumField::Main, Apple2}, {EnumField::Main, Apple2, EnumItemAccessState::Opened, true}},
         false,
         false,
         "1/2"},
        {"the second on the bakery board: the card counts it, completing needs the main board",
         {Apple2, Apple2},
         {{EnumField::Main, Apple2}, {EnumField::Bakery, Apple2}},
         false,
         true,
         "2/2"},
        {"only on the bakery board", {Herb1}, {{EnumField::Bakery, Herb1}}, false, true, "1/1"},
        {"a locked item counts for neither",
         {Herb1},
         {{EnumField::Main, Herb1, EnumItemAccessState::Locked}},
         false,
         false,
         "0/1"},
        {"two kinds", {Herb1, Owl3}, {{EnumField::Main, Owl3}, {EnumField::Main, Herb1}}, true, true, "1/1"},
        {"no body is never ready", {}, {{EnumField::Main, Herb1}}, false, false, ""},
        // Last: its view is still going when the next case clears the board.
        {"one of two leaving the board counts for neither",
         {Apple2, Apple2},
         {{EnumField::Main, Apple2}, {EnumField::Bakery, Apple2, EnumItemAccessState::Opened, false, true}},
         false,
         false,
         "1/2"},
    };
    settings.quests = {Task("t")};
    StartWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loops over a copy of the list, so DestroyItem may remove entries from the board's own
        // list without breaking the iteration. The frames that follow let the views go before the
        // next case counts items.
        for (Items::Refs::ItemRefs* view : std::vector<Items::Refs::ItemRefs*>(*Board().items))
            Board().DestroyItem(view, 0.0f);
        Frames(2);
        for (const Placed& p : c.placed) {
            Items::Refs::ItemRefs* view = PlaceOn(p.field, p.kind, 0.0f, p.access);
            ASSERT_NE(view, nullptr);
            // Writing the data raises no event, which is enough here because both rules are called
            // directly below.
            view->record->data->needRepair = p.needRepair;
            // No frame passes between this and the checks, so the view still exists while its item
            // must already have stopped counting.
            if (p.leaving)
                Board().DestroyItem(view, 1.0f);
        }
        QuestSettings row = Task("t", c.body);
        // With a single row passed in, the result holds that row or nothing.
        EXPECT_EQ(QuestsReadiness::GetCompleteQuests({row}, Board()).size(), c.completable ? 1u : 0u);
        Quests::Refs::QuestPreviewViewRefs& card = *Window().MainWorldQuestsPreviews.at(0);
        EXPECT_EQ(View().RefreshPreview(&row, card), c.card);
        EXPECT_EQ(card.greenCompleteBtn->GetGameObject().ActiveSelf(), c.card);
        if (!c.firstProgress.empty())
            EXPECT_EQ(card.items.at(0)->progressText->text, c.firstProgress);
        EXPECT_EQ(Shown(card.grayCompleteBtn), !c.card) << "a quest without reward items shows the gray button";
    }
}

// With Herb1 on the board "small" is ready and leads. Once the herb needs repair neither task is
// ready, and the longer body of "big" goes first.
TEST_F(QuestsViewTest, AGeneratorThatComesToNeedRepairOrIsRestoredRedrawsTheCardsAtOnce) {
    settings.quests = {Task("big", {Herb1, Owl3}), Task("small", {Herb1})};
    withMetal = true;
    StartWindow();
    HandOut({"big", "small"});
    Items::Refs::ItemRefs* broken = PlaceOn(EnumField::Main, Herb1);
    Frame();
    ASSERT_EQ(MainCards(), (std::vector<std::string>{"small", "big"}));
    auto& metal = Get<Items::Metal::MetalFeature>();
    // The data has to change before the event fires, since the redraw it causes reads the data.
    // Further down the flag is cleared without an event, and the cards must keep their old order
    // even though a frame passes.
    broken->record->data->needRepair = true;
    metal.OnNeedRepair.Invoke(broken);
    Frame();
    EXPECT_EQ(MainCards(), (std::vector<std::string>{"big", "small"})) << "waiting for repair, it counts for none";
    broken->record->data->needRepair = false;
    Frame();
    EXPECT_EQ(MainCards(), (std::vector<std::string>{"big", "small"})) << "nothing told the window yet";
    metal.OnRestored.Invoke(broken);
    Frame();
    EXPECT_EQ(MainCards(), (std::vector<std::string>{"small", "big"}));
}

// The order follows a weight: the body length, plus 1000 when the task is ready. With Herb1
// placed, "small" weighs 1001 against 3 for "big" and 2 for "mid". The daily rows are never handed
// out and must not turn up among these cards.
TEST_F(QuestsViewTest, CompletableTasksComeFirstAndTheCardsKeepTheFirstOfTheListInProgress) {
    settings.quests = {Task("big", {Herb1, Owl3, Apple2}),
                       Task("small", {Herb1}),
                       Task("mid", {Owl3, Apple2}),
                       Task("late", {Herb1}),
                       Daily("p", 1, {Owl3}),
                       Daily("p", 2, {Herb1, Herb1})};
    StartWindow();
    HandOut({"big", "small", "mid"});
    EXPECT_EQ(MainCards(), (std::vector<std::string>{"big", "mid", "small"})) << "by body length";
    PlaceOn(EnumField::Main, Herb1);
    Frame();
    EXPECT_EQ(MainCards(), (std::vector<std::string>{"small", "big", "mid"})) << "1001 before 3 and 2";
    // Herb1 is still on the board, so "late" would be as ready as "small". Being ready does not
    // win it a place while maxQuestsToShow tasks are already in progress.
    HandOut({"late"});
    EXPECT_EQ(State("late"), EnumQuestState::Stopped) << "held back beyond the window's three";
    EXPECT_EQ(MainCards(), (std::vector<std::string>{"small", "big", "mid"}));
}

TEST_F(QuestsViewTest, BoardMarkersAndTheInventoryFollowOneRuleGreenWinsOverBlue) {
    settings.quests = {Task("t", {Herb1}), Daily("p", 1, {Herb1, Owl3})};
    completePacks.insert("chimney");
    StartWindow();
    HandOut({"t", "daily_p_1"});
    Items::Refs::ItemRefs* herb = PlaceOn(EnumField::Main, Herb1);
    Items::Refs::ItemRefs* owl = PlaceOn(EnumField::Main, Owl3);
    // Same type and level as the open owl, so only the access state can explain a different
    // marker.
    Items::Refs::ItemRefs* lockedOwl = PlaceOn(EnumField::Main, Owl3, 0.0f, EnumItemAccessState::Locked);
    Items::Refs::ItemRefs* apple = PlaceOn(EnumField::Main, Apple2);
    Frame();
    struct Expect {
        const char* name;
        Items::Refs::ItemRefs* view;
        bool green;
        bool blue;
    };
    for (const Expect& e :
         {Expect{"asked by a task and an order", herb, true, false},
          Expect{"asked by the order only", owl, false, true}, Expect{"locked", lockedOwl, false, false},
          Expect{"asked by nobody", apple, false, false}}) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(Shown(e.view->readyGreenObj), e.green);
        EXPECT_EQ(Shown(e.view->readyBlueObj), e.blue);
        const EnumQuestItemMark mark = QuestsReadiness::GetMark(QuestsFacade(), e.view->record->data->typeAndLevel);
        // GetMark is given only a type and level, so for the locked owl it answers the same as for
        // the open one, Blue. The lock is visible only in the markers of the view, hence the
        // exception.
        if (e.view != lockedOwl)
            EXPECT_EQ(mark, e.green ? EnumQuestItemMark::Green
                                    : (e.blue ? EnumQuestItemMark::Blue : EnumQuestItemMark::None));
    }
}

// Owl3 readies the order: blue mark, one sound. Apple2 changes nothing and stays silent. Herb1
// readies the task: green replaces blue, with a second sound.
TEST_F(QuestsViewTest, TheBlueMarkShowsForAReadyOrderUntilATaskIsReadyEachComingUpWithTheSoundOnce) {
    settings.quests = {Task("t", {Herb1}), Daily("p", 1, {Owl3})};
    completePacks.insert("chimney");
    StartWindow();
    HandOut({"t", "daily_p_1"});
    TakeSounds();
    PlaceOn(EnumField::Main, Owl3);
    Frame();
    EXPECT_TRUE(Button().blueCheckMark->IsActive());
    EXPECT_FALSE(Button().greenCheckMark->IsActive());
    EXPECT_EQ(TakeSounds(), (std::vector<EnumSound>{EnumSound::QuestCanBeComplete}));
    PlaceOn(EnumField::Main, Apple2);
    EXPECT_TRUE(TakeSounds().empty()) << "the mark was up already";
    PlaceOn(EnumField::Main, Herb1);
    EXPECT_TRUE(Button().greenCheckMark->IsActive());
    EXPECT_FALSE(Button().blueCheckMark->IsActive());
    EXPECT_EQ(TakeSounds(), (std::vector<EnumSound>{EnumSound::QuestCanBeComplete}));
    EXPECT_EQ(Button().greenCheckMark->BurstsPlayed(), 1);
}

TEST_F(QuestsViewTest, TheGreenButtonQueuesTheCompletionAndTheCardLeavesOnceItIsApplied) {
    settings.quests = {Task("t", {Herb1}, 5, {Apple2}), Task("u", {Owl3})};
    StartWindow();
    HandOut({"t", "u"});
    // Two tasks were handed out, yet the window was queued only once.
    EXPECT_EQ(Views().waited, (std::vector<ViewId>{ViewId::Quests})) << "a new main-world task opens the window";
    EXPECT_EQ(QuestsFacade().questsPage, Quests::Data::EnumQuestsPage::Tasks);
    PlaceOn(EnumField::Main, Herb1);
    // "t" became ready when the herb was placed, so it holds the first card.
    Quests::Refs::QuestPreviewViewRefs& card = *Window().MainWorldQuestsPreviews.at(0);
    ASSERT_EQ(card.settings->questId, "t");
    ASSERT_TRUE(card.greenCompleteBtn->GetGameObject().ActiveSelf());
    // The click only adds a change to the queue; state, cards and chest follow in the frames
    // below.
    card.greenCompleteBtn->onClick.Invoke();
    EXPECT_EQ(QuestsFacade().QueuedQuestChanges().size(), 1u);
    EXPECT_TRUE(Open()) << "a task is still in progress";
    Frames(3);
    EXPECT_EQ(State("t"), EnumQuestState::Complete);
    EXPECT_EQ(MainCards(), (std::vector<std::string>{"u"}));
    EXPECT_FALSE(Open()) << "a completion that paid reward items closes the window";
    EXPECT_EQ(Chest(), (std::vector<ItemTypeAndLevel>{Apple2}));
    const auto sent = chesttest::SentChestBatches(Board());
    // Has to stop the test, because back() on an empty list is undefined.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().spawnZones.size(), 1u) << "the reward flies from the card";
}

TEST_F(QuestsViewTest, ARefreshOfTheOrdersTakesEachPriceOfTheLadderOnceAndTheLastOneAgain) {
    // Several packs are needed, because each paid refresh must end on a pack other than the
    // current one.
    settings.quests = {Task("t"), Daily("A", 1), Daily("B", 1), Daily("C", 1)};
    settings.dailiesRefreshCostInGems = {10, 20};
    completePacks.insert("chimney");
    StartWindow();
    // Starting and completing the only task leaves no task open, and the assertion below confirms
    // that orders can now be generated.
    Request("t", EnumQuestState::InProgress);
    Frame();
    Request("t", EnumQuestState::Complete);
    Frames(2);
    ASSERT_TRUE(QuestsFacade().dailiesCanBeGenerated);
    // Chosen to pay for both steps and then fall short: 45 - 10 = 35, 35 - 20 = 15, and 15 is less
    // than the repeated price of 20.
    Shop().emeralds = 45;
    View().SwitchToOrdersPage();
    Frame();
    EXPECT_TRUE(Window().refreshBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(Window().refreshCostText->text, "10");
    TakeSounds();
    for (const auto& [price, left] : {std::pair{10, 35}, std::pair{20, 15}}) {
        SCOPED_TRACE(price);
        // A copy, not a reference, so it still holds the old id after the refresh.
        const std::string before = QuestsFacade().currentDailyPackId;
        Window().refreshBtn->onClick.Invoke();
        Frame();
        EXPECT_EQ(Shop().emeralds, left);
        EXPECT_NE(QuestsFacade().currentDailyPackId, before);
        EXPECT_EQ(TakeSounds(), (std::vector<EnumSound>{EnumSound::TaskUpdate}));
    }
    EXPECT_EQ(Window().refreshCostText->text, "20") << "the last price repeats";
    const std::string before = QuestsFacade().currentDailyPackId;
    Window().refreshBtn->onClick.Invoke();
    Frame();
    EXPECT_EQ(Shop().emeralds, 15) << "15 emeralds do not pay 20";
    EXPECT_EQ(QuestsFacade().currentDailyPackId, before);
    // The refused third click is not counted.
    EXPECT_EQ(QuestsFacade().dailiesRefreshesCount, 2);
}

// No ladder is set in this test, and 100 emeralds rule out a lack of money as the reason nothing
// is sold.
TEST_F(QuestsViewTest, AnEmptyPriceLadderHidesTheRefreshButtonAndSellsNothing) {
    settings.quests = {Task("t"), Daily("A", 1), Daily("B", 1)};
    completePacks.insert("chimney");
    StartWindow();
    Request("t", EnumQuestState::InProgress);
    Frame();
    Request("t", EnumQuestState::Complete);
    Frames(2);
    ASSERT_TRUE(QuestsFacade().dailiesCanBeGenerated);
    Shop().emeralds = 100;
    View().SwitchToOrdersPage();
    Frame();
    EXPECT_FALSE(Window().refreshBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(Window().refreshCostText->text, "");
    const std::string before = QuestsFacade().currentDailyPackId;
    platform::LogCapture logs;
    // Called directly because the button is hidden; the method has to refuse by itself and leave
    // emeralds and pack untouched.
    View().TryRefreshDailyQuests();
    Frame();
    EXPECT_EQ(Shop().emeralds, 100);
    EXPECT_EQ(QuestsFacade().currentDailyPackId, before);
    EXPECT_TRUE(logs.Has(platform::LogLevel::Warning, "not for sale"));
}

TEST_F(QuestsViewTest, TheCountdownShowsTheTimeToTheNextUtcMidnight) {
    StartWindow();
    // No quest is handed out here, so nothing opens the window and the flag is raised by hand.
    Window().view->isActive = true;
    Time::TimeFeature& time = Get<Time::TimeFeature>();
    Frame();
    // Read after the frame that drew the text, so both work from the same time.
    const int64_t now = time.nowUtc;
    const int64_t dayStart = now - now % (24 * platform::TicksPerHour);
    // The target lies one millisecond past midnight. At 22:58:57 that leaves 3663 whole seconds,
    // shown as "1:01:03"; exactly at midnight the text is "24:00:00", not zero.
    const int64_t left = dayStart + 24 * platform::TicksPerHour + platform::TicksPerMillisecond - now;
    const int64_t seconds = left / platform::TicksPerSecond;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    EXPECT_EQ(Window().refreshTimeLeft->text, expected);
    // The float is compared with a tolerance of one second.
    EXPECT_NEAR(QuestsFacade().secondsLeftTillDailiesUpdate, static_cast<float>(left) / platform::TicksPerSecond, 1);
}

TEST_F(QuestsViewTest, AQuestWithoutARowAndATalkingCharacterWithoutAnEntryAreLeftOutWithAnError) {
    settings.quests = {Task("t", {Herb1})};
    StartWindow();
    HandOut({"t"});
    platform::LogCapture logs;
    // A saved quest whose row left the settings: the refresh skips it and says so once.
    QuestsFacade().QuestStateToDatas[EnumQuestState::InProgress].push_back({"gone", EnumQuestState::InProgress});
    // The entry was pushed straight into the state list, which tells the window nothing. Placing
    // an item makes it refresh, and the second one shows that a repeated refresh does not log the
    // error again.
    PlaceOn(EnumField::Main, Apple2);
    PlaceOn(EnumField::Main, Apple2);
    EXPECT_EQ(MainCards(), (std::vector<std::string>{"t"}));
    EXPECT_EQ(logs.Count(platform::LogLevel::Error, "Quest gone"), 1);

    // Only "t" is shown, so the second card is free for the talk previews.
    Quests::Refs::QuestPreviewViewRefs& card = *Window().MainWorldQuestsPreviews.at(1);
    View().RefreshTalkPreview(Room::Data::EnumCharacter::IndianGirl, card, "d-01");
    EXPECT_TRUE(logs.Has(platform::LogLevel::Error, "no entry among the quests' characters"));
    EXPECT_TRUE(card.talkBtn->GetGameObject().ActiveSelf()) << "the player can still answer";
    EXPECT_EQ(card.dialogId, "d-01");
    // A missing entry still fills the card, but None is turned away before anything on it changes,
    // so the earlier dialog id survives.
    View().RefreshTalkPreview(Room::Data::EnumCharacter::None, card, "d-02");
    EXPECT_TRUE(logs.Has(platform::LogLevel::Error, "dialogId = d-02. Character == None"));
    EXPECT_EQ(card.dialogId, "d-01") << "the card keeps what it showed";
}

} // namespace

// The solitaire in the whole game, run headless on the packaged settings: the first game played to its end
// pays every found item into the main board's chest, counts as a game played and shows what was found in
// the rewards window until it is taken; a game left in the middle comes back the same after a restart on the
// same day and is dropped, its matches counted, on a later day; the hint button lights the tiles of the
// first item not found and locks itself for a minute of the game clock.
#include "mini-games/solitaire/SolitaireConsoleLogic.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "mini-games/solitaire/SolitaireHintLogic.h"
#include "mini-games/solitaire/SolitaireLogic.h"
#include "mini-games/solitaire/SolitaireRewardsLogic.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/dev/DevFeature.h"
#include "items/logic/ItemsFeature.h"
#include "views/ViewsFeature.h"
#include "views/components/MyButton.h"

#include "platform/core/Clock.h"
#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Items::Data::ItemTypeAndLevel;
using Solitaire::SolitaireFeature;
using Solitaire::Logic::SolitaireLogic;

// Adds solitaire shortcuts to the headless run. The accessors look their object up on each call
// and dereference it unchecked, so a test waits for Ready() before it calls anything else here.
class SolitaireRun : public testsupport::GameRun {
public:
    using testsupport::GameRun::GameRun;
    // Asks for the loaded save first: until dataLoaded is set, the solitaire state read by a test
    // need not be the saved one.
    bool Ready() const {
        auto* save = Find<SaveAndLoadData::SaveAndLoadDataFeature>();
        return save && save->dataLoaded && Find<SolitaireLogic>();
    }
    SolitaireFeature& Solitaire() const { return *Find<SolitaireFeature>(); }
    SolitaireLogic& Logic() const { return *Find<SolitaireLogic>(); }
    // Counts 60 frames to a second and cuts off the fraction: Wait(0.3) runs 18 frames, Wait(30.4)
    // runs 1824.
    void Wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Frame();
    }
    // Goes straight to the logic instead of through a button of the tile, then lets 18 frames pass
    // before the next tap can follow.
    void Tap(size_t tile) {
        Logic().Tap(tile);
        Wait(0.3);
    }
    // Turns the two tiles of the item until they face each other with it: the pair then matches.
    void FindItem(ItemTypeAndLevel item) {
        // TilesShowing answers -1 twice for an item on no tile; the two assertions stop that
        // before the casts below turn it into a huge index. A failed ASSERT here leaves just this
        // helper, and the calling test goes on.
        const std::array<int, 2> tiles = Logic().Board().TilesShowing(item);
        ASSERT_GE(tiles[0], 0);
        ASSERT_GE(tiles[1], 0);
        // The second tile is turned until it faces the first with the item. Four quarter turns are
        // a full round, so the bound ends the loop even if the side never comes up.
        for (int i = 0; i < 4 && !Logic().Board().IsTurnedToShow(static_cast<size_t>(tiles[1]), item); ++i)
            Tap(static_cast<size_t>(tiles[1]));
        // With the second tile in place, the tap that brings the first one round closes the pair.
        // A tile that already faces its partner gets no tap, so a pair that starts out face to
        // face would not be matched here.
        for (int i = 0; i < 4 && !Logic().Board().IsTurnedToShow(static_cast<size_t>(tiles[0]), item); ++i)
            Tap(static_cast<size_t>(tiles[0]));
    }
    // Counts entries of the main board alone and does not stop at the first, so a result of 1
    // rules out both a missing payment and a double one.
    size_t InChest(ItemTypeAndLevel item) const {
        const auto& chest = *Find<Items::Logic::ItemsFeature>()->itemsInChests;
        return static_cast<size_t>(std::count_if(chest.begin(), chest.end(), [item](const auto& c) {
            return c.item == item && c.field == Items::Data::EnumField::Main;
        }));
    }
};

// GoogleTest builds a new fixture for each test, so tests share no saves. Runs inside one test
// that are given the same two directories do share them, which is how a restart is played.
class SolitaireGame : public ::testing::Test {
protected:
    std::string Dir(const char* name) const { return (folder.Path() / name).string(); }
    TempFolder folder;
    platform::LogCapture log;
    // Early enough in the day that an hour later is still the same day, while a full day later is
    // the next one.
    const int64_t start = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
};

TEST_F(SolitaireGame, TheFirstGamePlayedToItsEndPaysEveryFoundItemIntoTheChest) {
    SolitaireRun run(Dir("data"), Dir("cloud"), start);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    SolitaireFeature& s = run.Solitaire();
    ASSERT_TRUE(s.isPlayable);
    s.StartGame();
    run.Frame();
    ASSERT_TRUE(s.isGameInProgress);
    // The first millisecond of the next UTC day (the clock's fraction of a millisecond stays).
    const int64_t midnight = platform::DateToTicks(2026, 12, 27, 0, 0, 0);
    // A clock reading that ends in 0.4 ms gives midnight plus 1.4 ms, so the check accepts a range
    // one millisecond wide instead of one exact value.
    EXPECT_GE(s.NextAvailableTime, midnight + platform::TicksPerMillisecond);
    EXPECT_LT(s.NextAvailableTime, midnight + 2 * platform::TicksPerMillisecond);
    // Kept as a copy from before the first tap, because the board's own list shrinks with each
    // item found and is empty at the end.
    const std::vector<ItemTypeAndLevel> toFind = run.Logic().Board().ItemsToCollect();
    ASSERT_EQ(toFind.size(), s.settings.firstGameSettings[0].items.size());

    // Every pair found (decoys met on the way included) is paid and shown.
    std::vector<ItemTypeAndLevel> found;
    // Items are noted in the order they match. That order matters below, where reward cell i is
    // compared with found[i]; decoys can make this list longer than toFind.
    framework::Connection matched = s.OnItemMatched.Subscribe([&](ItemTypeAndLevel item) { found.push_back(item); });
    for (ItemTypeAndLevel item : toFind)
        run.FindItem(item);
    // The last match already ends the game: progress, current items and the count of games change
    // before the two-second wait that gives the icons time to reach the chest.
    EXPECT_TRUE(run.Logic().Board().ItemsToCollect().empty());
    EXPECT_FALSE(s.isGameInProgress);
    EXPECT_TRUE(s.currentItems.empty());
    EXPECT_EQ(s.gamesPlayedCount, 1);
    run.Wait(2.0);
    for (ItemTypeAndLevel item : toFind)
        EXPECT_EQ(run.InChest(item), 1u) << item.ToString();
    // The last icon reached the chest: the game screen made way for the rewards window with what was found.
    auto& views = *run.Find<Views::ViewsFeature>();
    EXPECT_FALSE(views.IsActive(Views::Data::EnumView::Solitaire));
    EXPECT_TRUE(views.IsActive(Views::Data::EnumView::SolitaireRewards));
    auto& rewards = *run.Find<Solitaire::Logic::SolitaireRewardsLogic>();
    ASSERT_EQ(rewards.ActiveCells().size(), found.size());
    const auto& items = *run.Find<Items::Logic::ItemsFeature>();
    // The size was asserted first, so indexing the cells with i stays in range.
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(rewards.ActiveCells()[i]->icon->sprite, items.GetItemSprite(found[i], false)) << i;
    EXPECT_TRUE(s.itemsCollected.empty());
    EXPECT_TRUE(s.isRewardCollection);
    // The items are in the chest before this click. It closes the window and clears
    // isRewardCollection, and the counts below must still be 1.
    s.rewardRefs->getRewardsButton->onClick.Invoke();
    run.Wait(0.5);
    EXPECT_FALSE(views.IsActive(Views::Data::EnumView::SolitaireRewards));
    EXPECT_FALSE(s.isRewardCollection);
    for (ItemTypeAndLevel item : toFind)
        EXPECT_EQ(run.InChest(item), 1u) << "taking pays nothing more: " << item.ToString();
}

// Needs no running game, since the countdown is computed from the elapsed time and the length
// alone.
TEST(SolitaireHintCountdown, CountsTheWholeSecondsLeftAndFillsTheRing) {
    struct Case {
        double elapsed;
        bool over;
        int32_t secondsLeft;
        float fill;
    };
    // Seconds are cut, not rounded: 60 - 30.4 = 29.6 gives 29. At 59.99 the text is already 0
    // though the lock still holds; it ends at exactly 60, and a later time such as 75 stays at 0
    // instead of going negative.
    for (const Case& c : {Case{0, false, 60, 0}, Case{30.4, false, 29, 30.4f / 60}, Case{59.99, false, 0, 59.99f / 60},
                          Case{60, true, 0, 1}, Case{75, true, 0, 1}}) {
        const auto state = Solitaire::Logic::HintCountdown(c.elapsed, 60);
        EXPECT_EQ(state.over, c.over) << c.elapsed;
        EXPECT_EQ(state.secondsLeft, c.secondsLeft) << c.elapsed;
        // The fill is compared just while the countdown runs; the value in the finished rows is
        // not checked.
        if (!c.over) {
            EXPECT_NEAR(state.fill, c.fill, 1e-5) << c.elapsed;
        }
    }
}

TEST_F(SolitaireGame, TheHintLightsTheFirstItemNotFoundAndLocksTheButtonForAMinute) {
    SolitaireRun run(Dir("data"), Dir("cloud"), start);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    SolitaireFeature& s = run.Solitaire();
    s.StartGame();
    run.Frame();
    const std::vector<ItemTypeAndLevel> toFind = run.Logic().Board().ItemsToCollect();
    // Two items are needed: the first is found before the hint is asked for, and the second is the
    // one it must light.
    ASSERT_GE(toFind.size(), 2u);
    run.FindItem(toFind.front());
    run.Wait(2.0);
    auto& hint = *s.field->hintBtn;
    hint.btn->onClick.Invoke();
    run.Frame();
    // The first item was found: the tiles of the second one light up, and no other.
    const std::array<int, 2> tiles = run.Logic().Board().TilesShowing(toFind[1]);
    // Compares all cells, not just the two chosen, so a light left on some other tile fails as
    // well.
    for (const auto& cell : s.field->cells) {
        const bool chosen = cell->index == tiles[0] || cell->index == tiles[1];
        EXPECT_EQ(cell->glowHintObj->ActiveSelf(), chosen) << "tile " << cell->index;
    }
    EXPECT_FALSE(hint.btn->Interactable());
    EXPECT_TRUE(hint.timeLeftText->GetGameObject().ActiveSelf());
    // One frame after the click about 59.98 seconds are left, which is cut to 59.
    EXPECT_EQ(hint.timeLeftText->text, "59");
    run.Wait(30.4);
    // By now about 30.42 seconds have passed: 29.58 are left, shown as 29, and the ring stands at
    // 30.42 / 60 = 0.507, within the tolerance around 0.51.
    EXPECT_EQ(hint.timeLeftText->text, "29");
    EXPECT_NEAR(hint.fillImage->fillAmount, 0.51f, 0.01f);
    // A turn puts the light out; the lock goes on.
    run.Tap(static_cast<size_t>(tiles[0]));
    for (const auto& cell : s.field->cells)
        EXPECT_FALSE(cell->glowHintObj->ActiveSelf());
    EXPECT_FALSE(hint.btn->Interactable());
    // The waits add up to about 60.7 seconds since the click (30.4, then 0.3 inside Tap, then
    // 30.0), just past the minute.
    run.Wait(30.0);
    EXPECT_TRUE(hint.btn->Interactable());
    EXPECT_FALSE(hint.timeLeftText->GetGameObject().ActiveSelf());
}

// Three runs over the same directories: one leaves a game unfinished, one resumes it an hour
// later, one starts a day later. The inner blocks destroy a run before the next one opens its
// files.
TEST_F(SolitaireGame, AGameLeftInTheMiddleComesBackTheSameAfterARestartAndIsDroppedOnALaterDay) {
    std::vector<Solitaire::Data::SolitaireItemData> items;
    std::vector<int32_t> turns;
    {
        SolitaireRun run(Dir("data"), Dir("cloud"), start);
        ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
        SolitaireFeature& s = run.Solitaire();
        s.StartGame();
        run.Frame();
        run.FindItem(run.Logic().Board().ItemsToCollect().front());
        // Makes sure that one pair was closed and no decoy matched on the way; the count of items
        // left in the second run relies on it.
        ASSERT_EQ(s.totalMatchesCount, 1);
        // Copied out because the feature goes away with this run, while the comparison happens in
        // the next.
        items = s.currentItems;
        turns = s.currentRotations;
        run.Find<SaveAndLoadData::SaveAndLoadDataFeature>()->SaveData(true);
        run.Wait(0.1);
    }
    {
        SolitaireRun again(Dir("data"), Dir("cloud"), start + platform::TicksPerHour);
        ASSERT_TRUE(again.RunUntil([&] { return again.Ready(); }, 600));
        SolitaireFeature& s = again.Solitaire();
        ASSERT_EQ(s.currentItems.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(s.currentItems[i].item, items[i].item);
            EXPECT_EQ(s.currentItems[i].isCollected, items[i].isCollected);
        }
        EXPECT_EQ(s.currentRotations, turns);
        // With a game restored, StartGame carries it on instead of drawing a new one: the board
        // then lacks the one item found before the restart.
        s.StartGame();
        again.Frame();
        EXPECT_EQ(again.Logic().Board().ItemsToCollect().size(), s.settings.firstGameSettings[0].items.size() - 1);
        // Saved once more while still unfinished, so that the third run has a game left to drop.
        again.Find<SaveAndLoadData::SaveAndLoadDataFeature>()->SaveData(true);
        again.Wait(0.1);
    }
    SolitaireRun later(Dir("data"), Dir("cloud"), start + platform::TicksPerDay);
    ASSERT_TRUE(later.RunUntil([&] { return later.Ready(); }, 600));
    later.Wait(0.1);
    SolitaireFeature& s = later.Solitaire();
    EXPECT_TRUE(s.currentItems.empty());
    EXPECT_FALSE(s.currentField);
    // The game never reached its end, yet dropping it counts it as played.
    EXPECT_EQ(s.gamesPlayedCount, 1);
}

} // namespace

namespace {

class SolitaireConsole : public SolitaireGame {
protected:
    // Runs the line as if typed in the console and hands back the reply, which stays empty if the
    // command writes none.
    std::string Console(SolitaireRun& run, const std::string& line) {
        std::string reply;
        run.engine->Console().Run(line, reply);
        return reply;
    }
};

TEST_F(SolitaireConsole, CommandsAnswerOnlyInDeveloperModeAndCheckTheirArguments) {
    SolitaireRun run(Dir("data"), Dir("cloud"), start);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    auto* dev = run.Find<framework::DevFeature>();
    ASSERT_TRUE(dev);
    // The refusal must also have no effect, hence the check that no game was started.
    dev->settings.disabled = true;
    EXPECT_EQ(Console(run, "solitaire_start_game"), framework::DevFeature::OnlyInDeveloperMode);
    EXPECT_FALSE(run.Solitaire().isGameInProgress);
    dev->settings.disabled = false;

    // Read from the loaded settings, so the row with a field number past the end stays valid when
    // fields are added. Group 0 holds the fields with five items.
    const size_t fieldsOfFive = run.Solitaire().settings.fieldsSettings[0].fieldsData.size();
    // The order counts: the rows before the last are refused, and the last one loads the field
    // that the checks after the loop look at.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"solitaire_load_field x 1", "Value: x is not integer value"},
        {"solitaire_load_field 6 y", "Value: y is not integer value"},
        {"solitaire_load_field 6 0", "Field Number must be positive value"},
        {"solitaire_load_field 8 1", "items count must be between 5 and 7, input value: 8"},
        {"solitaire_load_field 5 " + std::to_string(fieldsOfFive + 1),
         "field number is greater than max fields contains in config! Min Value: 0, Max Value: " +
             std::to_string(fieldsOfFive - 1)},
        {"solitaire_load_field 5 1", "Loaded Field: Items Count 5, Field Index in config: 1"},
    };
    for (const auto& [line, reply] : cases)
        EXPECT_EQ(Console(run, line), reply) << line;
    // The shown field is no saved game.
    EXPECT_FALSE(run.Solitaire().currentField);
    EXPECT_FALSE(run.Logic().Board().Tiles().empty());
}

TEST_F(SolitaireConsole, TheClipboardFieldIsReadAsUntrustedTextAndRefusedWhenUnreadable) {
    SolitaireRun run(Dir("data"), Dir("cloud"), start);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    run.Find<framework::DevFeature>()->settings.disabled = false;
    auto* console = run.Find<Solitaire::Logic::SolitaireConsoleLogic>();
    ASSERT_TRUE(console);
    // Broken in different ways: no text, no JSON, a number in place of the list, a tile with three
    // ids, and a rotation of 9 where a tile has four positions.
    for (const char* text : {"", "not json", "{\"cells\": 5}", "{\"cells\": [{\"cellIds\": [1, 2, 3]}]}",
                             "{\"cells\": [{\"cellIds\": [1, 1, 2, 2], \"rotation\": 9}], \"actualCells\": [1]}"}) {
        // Compares with the success reply alone, so the wording of a refusal may change. A refused
        // text must leave no current field behind.
        EXPECT_NE(console->LoadFieldFromClipboard(text), "Loaded the field from the clipboard") << text;
        EXPECT_FALSE(run.Solitaire().currentField) << text;
    }
    // Two tiles with the same four ids, so each id lies on two sides, and id 2 is to be found.
    // Unlike solitaire_load_field above, this does set currentField.
    EXPECT_EQ(console->LoadFieldFromClipboard(
                  "{\"cells\": [{\"cellIds\": [1, 2, 3, 4], \"rotation\": 1}, {\"cellIds\": [1, 2, 3, 4], "
                  "\"rotation\": 0}], \"actualCells\": [2]}"),
              "Loaded the field from the clipboard");
    ASSERT_TRUE(run.Solitaire().currentField);
    EXPECT_EQ(run.Logic().Board().Tiles().size(), 2u);
}

} // namespace

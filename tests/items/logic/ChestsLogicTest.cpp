// Reward chests: posted batches are taken in once, in order, and told to their readers once each; a tap
// releases the oldest landed reward of its board into the first free cell, and the command that sends
// purchases to the chest is undone entry by entry.
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/commands/ItemToChestTransactionCommand.h"
#include "items/data/ItemInChestData.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/refs/ChestBtnRefs.h"

#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

using namespace boardtest;
using Items::Data::ItemInChestData;
using Items::Data::ItemsToChestTransaction;

namespace {

// Runs the chests on a 2 by 2 board and compares entries as text. A posted reward passes through
// three places: the queue until the next frame, then itemsInChests, then itemsInChestsVisible once
// Land is called.
class Chests : public BoardFeaturesTest {
protected:
    void SetUp() override {
        StartFeatures(SmallSettings(2, 2), {.board = {}, .withAudioQueue = true});
        placed = Items().OnItemPlacedToChest.Subscribe(
            [this](const ItemInChestData& entry) { placedLines.push_back(Line(entry)); });
    }
    // Subscribes a reader of the taken-in batches; each batch it is told of becomes one line of its items.
    framework::Connection Read(std::vector<std::string>& told) {
        // The handler holds a reference to told, so the vector must outlive the connection; the
        // tests declare it before the reader for that reason.
        return Items().OnChestBatchApplied.Subscribe([&told](const ItemsToChestTransaction& batch) {
            std::string line;
            for (const ItemInChestData& entry : batch.items)
                line += (line.empty() ? "" : " ") + Line(entry);
            told.push_back(line);
        });
    }
    // Writes level, type and field number: a level 2 apple for the main board reads 2-Apple@1, and
    // an entry for the Bakery field ends in @2.
    static std::string Line(const ItemInChestData& entry) {
        return fmt::format("{0}@{1}", entry.item.ToString(), static_cast<int>(entry.field));
    }
    std::vector<std::string> Lines(const ItemsFeature::ChestItems& chest) const {
        std::vector<std::string> lines;
        for (const ItemInChestData& entry : *chest)
            lines.push_back(Line(entry));
        return lines;
    }
    // Only queues the batch. The chest lists change during the next Frame, so a test has to run
    // one before reading them.
    void Send(std::vector<ItemTypeAndLevel> identities, EnumField field = EnumField::Main) {
        Items().PostChestBatch(ItemsToChestTransaction(identities, field, platform::Rect{}, false));
    }
    // What the fly-in does when every flying reward has landed.
    void Land() { Items().itemsInChestsVisible = Items().itemsInChests; }
    // Needs at least one chest button to exist, since front on an empty list is undefined.
    Items::Refs::ChestBtnRefs& Button() const { return *Items().chestsBtns.front(); }
    // Fires the click only; the tests run a frame before they look at the board, the chest lists
    // or the sounds.
    void TapChest() { Button().btn->onClick.Invoke(); }

    framework::Connection placed;
    std::vector<std::string> placedLines;
};

const ItemTypeAndLevel Apple1{EnumItemType::Apple, 1};
const ItemTypeAndLevel Apple2{EnumItemType::Apple, 2};
const ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};

} // namespace

TEST_F(Chests, BatchesPostedInOneFrameAreTakenInAndToldInOrderOnce) {
    std::vector<std::string> told;
    framework::Connection reader = Read(told);
    Send({Apple1, Herb1});
    Send({Apple2});
    EXPECT_TRUE(told.empty()) << "nothing is taken in before the chests' update";
    Frame();
    // A second frame with nothing new posted: if the first had left the queue filled, the entries
    // and lines below would appear twice.
    Frame();

    EXPECT_EQ(Lines(Items().itemsInChests), (std::vector<std::string>{"1-Apple@1", "1-Herb@1", "2-Apple@1"}));
    EXPECT_EQ(placedLines, (std::vector<std::string>{"1-Apple@1", "1-Herb@1", "2-Apple@1"}));
    EXPECT_EQ(told, (std::vector<std::string>{"1-Apple@1 1-Herb@1", "2-Apple@1"}));
    // Counts batches, not items: three items came in through two posts.
    EXPECT_EQ(Items().ItemsToChestTransactions().size(), 2u) << "the record holds what was taken in";
    EXPECT_TRUE(Items().QueuedChestBatches().empty());
    EXPECT_TRUE(Lines(Items().itemsInChestsVisible).empty()) << "nothing has landed yet";
}

TEST_F(Chests, ABatchPostedWhileTheChestsTakeOneInWaitsForTheirNextDrain) {
    std::vector<std::string> told;
    framework::Connection reader = Read(told);
    framework::Connection poster = Items().OnChestBatchApplied.Subscribe([this](const ItemsToChestTransaction&) {
        // The record already holds the batch being told, so its size is 1 for the apple and 2 for
        // the herb. Without this condition the handler would answer its own batch with another one
        // on every drain.
        if (Items().ItemsToChestTransactions().size() == 1)
            Send({Herb1});
    });
    Send({Apple1});
    Frame();
    EXPECT_EQ(told, (std::vector<std::string>{"1-Apple@1"}));
    EXPECT_EQ(Lines(Items().itemsInChests), (std::vector<std::string>{"1-Apple@1"}));
    ASSERT_EQ(Items().QueuedChestBatches().size(), 1u) << "the listener's batch waits in the queue";

    Frame();
    EXPECT_EQ(told, (std::vector<std::string>{"1-Apple@1", "1-Herb@1"}));
    EXPECT_EQ(Lines(Items().itemsInChests), (std::vector<std::string>{"1-Apple@1", "1-Herb@1"}));
    EXPECT_TRUE(Items().QueuedChestBatches().empty());
}

TEST_F(Chests, AReaderThatThrowsLosesNoBatchTheBatchesAfterItsWaitForTheNextDrain) {
    std::vector<std::string> told;
    framework::Connection reader = Read(told);
    bool thrown = false;
    framework::Connection failing = Items().OnChestBatchApplied.Subscribe([&thrown](const ItemsToChestTransaction&) {
        // std::exchange returns the old value while setting the flag, so the handler throws on its
        // first call and stays quiet afterwards.
        if (!std::exchange(thrown, true))
            throw std::runtime_error("a reader failed");
    });
    Send({Apple1});
    Send({Herb1});
    Send({Apple2});
    Frame();
    // The exception ends up in the log and does not escape from Frame. The first batch was already
    // in the chest when the reader threw, so it stays there, and the two behind it remain queued.
    EXPECT_TRUE(log.Has(platform::LogLevel::Exception, "a reader failed"));
    EXPECT_EQ(Lines(Items().itemsInChests), (std::vector<std::string>{"1-Apple@1"}));
    EXPECT_EQ(Items().QueuedChestBatches().size(), 2u);

    Frame();
    // The apple is listed once: the batch whose reader threw is not told again when the rest are
    // drained.
    EXPECT_EQ(told, (std::vector<std::string>{"1-Apple@1", "1-Herb@1", "2-Apple@1"}));
    EXPECT_EQ(Lines(Items().itemsInChests), (std::vector<std::string>{"1-Apple@1", "1-Herb@1", "2-Apple@1"}));
    EXPECT_EQ(Items().ItemsToChestTransactions().size(), 3u);
}

TEST_F(Chests, AReaderThatSubscribesLateIsToldOnlyOfTheBatchesTakenInAfterwards) {
    Send({Apple1});
    Frame();
    std::vector<std::string> told;
    framework::Connection reader = Read(told);
    // An idle frame gives a replay of the earlier batch the chance to show up before told is
    // checked.
    Frame();
    EXPECT_TRUE(told.empty()) << "a batch taken in before it subscribed is not told again";
    Send({Herb1});
    Frame();
    EXPECT_EQ(told, (std::vector<std::string>{"1-Herb@1"}));
}

TEST_F(Chests, ATapReleasesTheOldestLandedRewardOfItsBoardIntoTheFirstFreeCell) {
    Send({Apple2, Herb1});
    // An entry for another field, placed between the main board's own, shows that the tap picks by
    // field and leaves the others in order.
    Send({Apple1}, EnumField::Bakery);
    Send({Apple1});
    Frame();
    Land();
    // The button is read only after a further frame, because landing by itself merely changes the
    // visible list.
    Frame();
    ASSERT_TRUE(Button().btn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Button().hasRewardObj->ActiveSelf());
    EXPECT_EQ(Button().itemImage->sprite, "item_apple");

    // Takes the first cell, so the released reward has to go to 1,0; that cell is tried before
    // 0,1.
    Queue(EnumItemType::Herb, 3, {0, 0});
    Frame();
    Sounds().clear(); // the herb's own drop
    TapChest();
    Frame();

    ItemRefs* released = ViewAt({1, 0});
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->record->data->ToString(), "2-Apple");
    EXPECT_EQ(released->record->data->spawnReason, EnumItemSpawnReason::Chest);
    // Just the released entry is gone from the front; the Bakery apple keeps its place between the
    // two main board entries.
    EXPECT_EQ(Lines(Items().itemsInChests), (std::vector<std::string>{"1-Herb@1", "1-Apple@2", "1-Apple@1"}));
    EXPECT_EQ(Lines(Items().itemsInChestsVisible), Lines(Items().itemsInChests));
    ASSERT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(Sounds().front().type, Audio::Data::EnumSound::DropFromChest);
}

TEST_F(Chests, ATapOnAFullBoardOrBeforeTheRewardLandedKeepsItAndPlaysNothing) {
    Send({Apple1});
    Frame();
    // The entry is in itemsInChests but not yet in itemsInChestsVisible, and a tap releases landed
    // rewards only.
    TapChest();
    Frame();
    EXPECT_EQ(Lines(Items().itemsInChests), (std::vector<std::string>{"1-Apple@1"})) << "still flying";

    Land();
    // Four herbs fill the whole 2 by 2 board, so the landed reward has no free cell to go to.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            Queue(EnumItemType::Herb, 1, {x, y});
    Frame();
    Sounds().clear(); // the herbs' own drops
    TapChest();
    Frame();
    EXPECT_EQ(Lines(Items().itemsInChests), (std::vector<std::string>{"1-Apple@1"})) << "the board is full";
    EXPECT_EQ(Lines(Items().itemsInChestsVisible), (std::vector<std::string>{"1-Apple@1"}));
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Chests, TheButtonHidesOnceItsBoardsChestIsEmpty) {
    Send({Herb1});
    Frame();
    Land();
    Frame();
    ASSERT_TRUE(Button().btn->GetGameObject().ActiveSelf());
    // Releases the only entry, so the frame after it finds nothing left for this board and hides
    // both the button and its reward mark.
    TapChest();
    Frame();
    EXPECT_FALSE(Button().btn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Button().hasRewardObj->ActiveSelf());
}

TEST_F(Chests, TheChestCommandSendsItsBatchAndItsUndoTakesOneEntryPerIdentityOldestFirst) {
    Send({Apple1});
    Frame();
    auto command = std::make_shared<Items::Commands::ItemToChestTransactionCommand>(
        ItemsToChestTransaction(std::vector<ItemTypeAndLevel>{Herb1, Herb1}, EnumField::Main, platform::Rect{}, true));
    // Services are injected before the command runs, since it is built here by hand.
    command->InjectServices();
    command->ExecuteCommand();
    EXPECT_TRUE(command->IsCompleted());
    // A third herb from a separate post, equal to the command's two, shows that the undo stops at
    // the number the command sent.
    Send({Herb1});
    Frame();
    // Landing first puts the entries in both lists, so the undo has to shorten each of them.
    Land();
    ASSERT_EQ(Lines(Items().itemsInChests),
              (std::vector<std::string>{"1-Apple@1", "1-Herb@1", "1-Herb@1", "1-Herb@1"}));

    command->UndoCommand();
    // The command's batch names the herb twice, so two of the three herbs go and one stays; the
    // apple, which the command never sent, is untouched.
    EXPECT_EQ(Lines(Items().itemsInChests), (std::vector<std::string>{"1-Apple@1", "1-Herb@1"}));
    EXPECT_EQ(Lines(Items().itemsInChestsVisible), (std::vector<std::string>{"1-Apple@1", "1-Herb@1"}));
    EXPECT_EQ(Items().ItemsToChestTransactions().size(), 3u) << "the batch list is never shortened";
}

TEST_F(Chests, TheCommandLogKeepsTheBatchButNotItsScreenZones) {
    ItemsToChestTransaction batch(std::vector<ItemTypeAndLevel>{Apple2}, EnumField::Main,
                                  std::vector<platform::Rect>{{1, 2, 3, 4}});
    Items::Commands::ItemToChestTransactionCommand command(batch);
    // The text is compared exactly, so the order of keys counts, and enums are written as numbers:
    // renumbering the item types or fields would change it. The rectangle 1, 2, 3, 4 given above
    // must not appear.
    EXPECT_EQ(
        platform::json::ToPlainJson(command),
        R"({"_transaction":{"items":[{"item":{"level":2,"type":17},"field":1}],"field":1,"withAnimation":true}})");
}

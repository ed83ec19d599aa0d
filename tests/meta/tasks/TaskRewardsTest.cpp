// The task reward listeners: every reward part of a completed task is paid by its listener in the
// order a task card shows them, the n-th reward paid takes the n-th rectangle, a bad reward is logged and skipped with
// the rest still paid, and the items-required judge counts only opened items on its board.
#include "items/ChestBatchesSent.h"
#include "resources/ResourcesTestSupport.h"

#include "meta/tasks/ItemsRequiredQuestCompletionListener.h"
#include "meta/tasks/TasksRewardsCaretaker.h"

#include "events/game-events/GameEventsFeature.h"
#include "items/data/ItemsToChestTransaction.h"
#include "resources/collectables/CollectableRefs.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/experience/ExperienceFeature.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Shop::Data::EnumCurrencyType;

// A task that pays in all four ways, as the Christmas event's tasks do.
class FullTask final : public Tasks::ICurrencyRewardableTaskData,
                       public Tasks::IItemRewardableTaskData,
                       public Tasks::IPointsRewardableTaskData,
                       public Tasks::IXpRewardableTaskData {
public:
    // Public and not const, like item below, so that a test can swap in a reward that cannot be
    // paid.
    EnumCurrencyType currency = EnumCurrencyType::Coins;
    EnumCurrencyType CurrencyType() const override { return currency; }
    int32_t CurrencyAmount() const override { return 25; }
    ItemTypeAndLevel RewardableItem() const override { return item; }
    int32_t Points() const override { return 3; }
    int32_t Xp() const override { return 40; }
    ItemTypeAndLevel item{EnumItemType::Apple, 2};
};

// Payers set by the test; a payer left none is missing.
struct Payers final : Tasks::IRewardPayers {
    // Each pointer starts as null, so a Payers made by hand lacks everything until a test fills it
    // in.
    Shop::Logic::ShopFeature* shop = nullptr;
    Items::Logic::ItemsFeature* board = nullptr;
    GameEvents::IGameEventsState* gameEvents = nullptr;
    Experience::ExperienceFeature* experience = nullptr;
    Shop::Logic::ShopFeature* RewardShop() const override { return shop; }
    Items::Logic::ItemsFeature* RewardBoard() const override { return board; }
    GameEvents::IGameEventsState* RewardGameEvents() const override { return gameEvents; }
    Experience::ExperienceFeature* RewardExperience() const override { return experience; }
};

class TaskRewardsTest : public resourcestest::ResourcesTest {
protected:
    // The scene's features (no game event runs on this board).
    Payers ScenePayers() const {
        // Returned by value, so a test can remove one payer without touching another test's set.
        // The caretaker is given the address of the copy, so the copy is declared first and lives
        // longer.
        Payers payers;
        payers.shop = &Shop();
        payers.board = &Board();
        payers.gameEvents = engine->FindObjectOfType<GameEvents::GameEventsFeature>(true);
        payers.experience = &Get<Experience::ExperienceFeature>();
        return payers;
    }
};

} // namespace

TEST_F(TaskRewardsTest, EveryRewardIsPaidInTheCardsOrderAndTheNthPaidRewardTakesTheNthRectangle) {
    Start();
    FullTask task;
    // Money and experience are read before the payment and compared as differences, so the test
    // does not depend on what the scene starts with.
    const int32_t money = Shop().money;
    const int32_t experience = Get<Experience::ExperienceFeature>().experience;
    // The rectangles of the rewards a card shows: experience, then coins, then the item (no game event runs
    // on this board, so the points pay nothing and take no rectangle).
    const std::vector<platform::Rect> sources = {{1, 2, 3, 4}, {500, 600, 7, 8}, {9, 10, 11, 12}};
    platform::GameObject* pieces = nullptr;
    for (const auto& refs : Get<Collectables::CollectablesFeature>().items)
        if (refs && refs->type == Collectables::EnumCollectable::Money)
            pieces = refs->parent.Get();
    ASSERT_NE(pieces, nullptr);
    // Children that were there before the payment are skipped below, so only pieces made by it are
    // counted.
    const int piecesBefore = pieces->ChildCount();
    const Payers payers = ScenePayers();
    Tasks::TasksRewardsCaretaker caretaker = Tasks::TasksRewardsCaretaker::Default(&payers);
    caretaker.TryGetReward(&task, &sources);
    EXPECT_EQ(Get<Experience::ExperienceFeature>().experience, experience + 40);
    EXPECT_EQ(Shop().money, money + 25);
    // The coins fly from the second rectangle (the experience's pieces may share their parent).
    int coinsInSecond = 0;
    // Adds 1 for each new piece inside the second rectangle, x from 500 to 507 and y from 600 to
    // 608. A payment of 25 coins has to give 25 such pieces, one for each coin.
    for (int i = piecesBefore; i < pieces->ChildCount(); ++i) {
        const platform::Vector2 at = platform::ui::RectTransform::WorldPosition(*pieces->Child(i));
        coinsInSecond += at.x >= 500 && at.x <= 507 && at.y >= 600 && at.y <= 608;
    }
    EXPECT_EQ(coinsInSecond, 25);
    const auto sent = chesttest::SentChestBatches(Board());
    // An ASSERT, since the lines below index the first batch and its first item.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].items[0].item, task.item);
    EXPECT_EQ(sent[0].field, Items::Data::EnumField::Main);
    ASSERT_FALSE(sent[0].spawnZones.empty());
    EXPECT_EQ(sent[0].spawnZones[0].x, 9) << "the item took the third rectangle";

    // A null task is logged and nothing is paid; the call returns normally.
    caretaker.TryGetReward(nullptr, &sources);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "parameter task can't be null!"));
}

TEST_F(TaskRewardsTest, ABadRewardIsSkippedAndTheRemainingRewardsAreStillPaid) {
    Start();
    FullTask task;
    // Two rewards are spoiled at once, the currency and the item, and the experience is left as
    // the good one that must still get through.
    task.currency = EnumCurrencyType::Energy;
    task.item = ItemTypeAndLevel(EnumItemType::None, 1);
    const int32_t experience = Get<Experience::ExperienceFeature>().experience;
    const Payers payers = ScenePayers();
    Tasks::TasksRewardsCaretaker caretaker = Tasks::TasksRewardsCaretaker::Default(&payers);
    // The rectangles are optional: without them the rewards are still paid.
    caretaker.TryGetReward(&task, nullptr);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "the reward is skipped"));
    EXPECT_TRUE(chesttest::SentChestBatches(Board()).empty()) << "an item of type None pays nothing";
    EXPECT_EQ(Get<Experience::ExperienceFeature>().experience, experience + 40) << "the later listener still pays";
}

TEST_F(TaskRewardsTest, AQuestIsCompletableOnlyWithEnoughOpenedItemsOnTheBoard) {
    Start();
    // The judge reads the board live at each call, so the same object sees the apples placed
    // later.
    Tasks::ItemsRequiredQuestCompletionListener judge(&Board());
    Tasks::Quest quest("q", {});
    EXPECT_FALSE(judge.CanBeCompleted(quest)) << "a quest that asks for no items";
    const ItemTypeAndLevel apple(EnumItemType::Apple, 1);
    // The quest lists the apple twice, and GetItemsCount turns this into one entry with the count
    // 2, not two entries of 1.
    quest = Tasks::Quest("q", {std::make_shared<Tasks::QuestItemsRequiredData>(std::vector<ItemTypeAndLevel>{apple, apple})});
    std::shared_ptr<const Tasks::QuestItemsRequiredData> required;
    ASSERT_TRUE(quest.TryGetData(required));
    const auto& counts = judge.GetItemsCount(*required);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].second, 2);
    // The starting board may already hold apples. The refusal is checked only when there are fewer
    // than two, and the count after placing is compared with this one.
    const int before = judge.GetItemsOnFieldCount(Items::Data::EnumField::Main, apple);
    if (before < 2) {
        EXPECT_FALSE(judge.CanBeCompleted(quest));
    }
    // Two apples are enough whatever was there: before + 2 is at least 2.
    Place(EnumItemType::Apple, 1);
    Place(EnumItemType::Apple, 1);
    EXPECT_EQ(judge.GetItemsOnFieldCount(Items::Data::EnumField::Main, apple), before + 2);
    EXPECT_TRUE(judge.CanBeCompleted(quest));
}

// Each case removes a payer and pays the same task twice. The amounts show who was paid: 2 x 25 =
// 50 coins, 2 x 40 = 80 experience and two chest batches, or nothing for the missing one. The
// task's points are not checked, as no game event runs on this board.
TEST_F(TaskRewardsTest, AListenerWithoutItsPayerSaysSoOnceAndPaysNothingWhileTheOthersStillPay) {
    Start();
    FullTask task;
    struct Case {
        const char* missing;
        const char* line;
        bool coinsPaid, itemSent, experiencePaid;
    };
    const std::vector<Case> cases = {
        {"shop", "CurrencyRewardListener.GetReward: nothing on the scene implements ShopFeature", false, true, true},
        {"board", "ItemRewardableRewardListener.GetReward: nothing on the scene implements ItemsFeature", true,
         false, true},
        {"experience", "XpRewardListener.GetReward: nothing on the scene implements ExperienceFeature", true, true,
         false},
        {"every payer", "CurrencyRewardListener.GetReward: nothing on the scene implements ShopFeature", false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // A full set again in every round, so a payer removed in one case is back in the next.
        Payers payers = ScenePayers();
        const std::string missing = c.missing;
        if (missing == "shop" || missing == "every payer")
            payers.shop = nullptr;
        if (missing == "board" || missing == "every payer")
            payers.board = nullptr;
        if (missing == "experience" || missing == "every payer")
            payers.experience = nullptr;
        // A new caretaker for each case, and with it new listeners that have not yet reported a
        // missing payer.
        Tasks::TasksRewardsCaretaker caretaker = Tasks::TasksRewardsCaretaker::Default(&payers);
        // Every case pays into the same shop, board and experience, so the starting values are
        // read anew each time.
        const size_t batchesBefore = chesttest::SentChestBatches(Board()).size();
        const int32_t money = Shop().money;
        const int32_t experience = Get<Experience::ExperienceFeature>().experience;
        // The log is shared by all cases, and the shop's line is expected in both the first and
        // the last. In the last it goes from 1 to 2, which only a difference can check.
        const int linesBefore = log.Count(platform::LogLevel::Error, c.line);
        caretaker.TryGetReward(&task, nullptr);
        caretaker.TryGetReward(&task, nullptr);
        EXPECT_EQ(log.Count(platform::LogLevel::Error, c.line), linesBefore + 1) << "said once, not per reward";
        EXPECT_EQ(Shop().money, money + (c.coinsPaid ? 50 : 0));
        EXPECT_EQ(chesttest::SentChestBatches(Board()).size(), batchesBefore + (c.itemSent ? 2u : 0u));
        EXPECT_EQ(Get<Experience::ExperienceFeature>().experience, experience + (c.experiencePaid ? 80 : 0));
    }

    // A caretaker made without payers pays nothing at all.
    Tasks::TasksRewardsCaretaker alone = Tasks::TasksRewardsCaretaker::Default(nullptr);
    const int32_t money = Shop().money;
    // No payers object at all is treated like one whose payers are all missing: the listeners log
    // it and the money stays the same.
    alone.TryGetReward(&task, nullptr);
    EXPECT_EQ(Shop().money, money);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "XpRewardListener.GetReward: nothing on the scene implements"));
}

TEST_F(TaskRewardsTest, TheItemsJudgeWithoutABoardCountsNothingAndSaysSoOnce) {
    Start();
    Tasks::ItemsRequiredQuestCompletionListener judge(nullptr);
    const ItemTypeAndLevel apple(EnumItemType::Apple, 1);
    // An apple is on the scene's board, so the count of 0 below comes from the judge having no
    // board and not from an empty one.
    Place(EnumItemType::Apple, 1);
    const Tasks::Quest quest("q", {std::make_shared<Tasks::QuestItemsRequiredData>(std::vector<ItemTypeAndLevel>{apple})});
    EXPECT_EQ(judge.GetItemsOnFieldCount(Items::Data::EnumField::Main, apple), 0);
    EXPECT_FALSE(judge.CanBeCompleted(quest));
    // Both calls above needed the board, yet the line appears once: the judge remembers that it
    // has already said so.
    EXPECT_EQ(log.Count(platform::LogLevel::Error,
                        "ItemsRequiredQuestCompletionListener.GetItemsOnFieldCount: nothing on the scene implements "
                        "ItemsFeature"),
              1);
}

// The bakery's orders apart from the board, with a seeded random source: how many are made, the start
// orders, who places them, the weighted picks that avoid the last four types, the fixed sequences that
// cycle from menu 3, and the authored gaps that make no broken order.
#include "events/bakery/BakeryOrderMaker.h"

#include "common/RandomHelper.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

using Bakery::BakeryOrderMaker;
using Bakery::Data::EnumTaskState;
using Bakery::Data::MenuTaskData;
using Bakery::Settings::BakeryMenuSettings;
using Bakery::Settings::BakeryMenuTaskSettings;
using Bakery::Settings::BakerySettings;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Room::Data::EnumCharacter;

// Six types, two more than the four that a random pick avoids, so a full menu still leaves a
// choice.
constexpr EnumItemType Menu1Types[] = {EnumItemType::Bun,     EnumItemType::Cake,    EnumItemType::IceCream,
                                       EnumItemType::Pasties, EnumItemType::Biscuit, EnumItemType::Scone};

BakeryMenuTaskSettings Offer(EnumItemType type, int32_t level, int32_t chance) {
    return {{type, level}, 3, 2, 5, chance};
}

BakerySettings Settings() {
    BakerySettings s;
    s.charactersForTasks = {EnumCharacter::Girl, EnumCharacter::Cat, EnumCharacter::Woman1, EnumCharacter::Meg,
                            EnumCharacter::Baker};
    // Menus 1 to 4 offer the same types, each at the menu's own level. Bun has weight 1000 against
    // five others at 1, so an unrestricted pick takes it in 1000 of 1005 cases.
    for (int32_t level = 1; level <= 4; ++level) {
        BakeryMenuSettings menu{level, {}};
        for (EnumItemType type : Menu1Types)
            menu.tasks.push_back(Offer(type, level, type == EnumItemType::Bun ? 1000 : 1));
        s.menus.push_back(menu);
    }
    s.startTasks = {{EnumItemType::Cake, 1}, {EnumItemType::Scone, 1}, {EnumItemType::Bun, 1}};
    // The first number is the menu level the entry belongs to. Menu 3 has a sequence of two, and
    // its Bun of level 2 is offered only by menu 2; menu 4 has a single entry.
    s.staticTasks = {{3, {EnumItemType::Cake, 3}}, {3, {EnumItemType::Bun, 2}}, {4, {EnumItemType::Scone, 4}}};
    return s;
}

class BakeryOrderMakerTest : public ::testing::Test {
protected:
    // RandomHelper is given a pointer to the fixture's own source. The destructor takes it back
    // before random is destroyed, so no later test draws from a dead object.
    BakeryOrderMakerTest() { Helpers::RandomHelper::SetSource(&random); }
    ~BakeryOrderMakerTest() override { Helpers::RandomHelper::SetSource(nullptr); }

    // Makes orders after a change and keeps them.
    BakeryOrderMaker::Tasks Make() {
        // The maker moves the counters itself, while the lists are the caller's to keep: new
        // orders join all and become lastChanged for the next call.
        BakeryOrderMaker::Tasks made = maker.Make(settings, all, lastChanged, counters);
        all.insert(all.end(), made.begin(), made.end());
        lastChanged = made;
        return made;
    }
    // The open order of that id is handed in.
    void HandIn(const BakeryOrderMaker::TaskPtr& task) {
        // The order is shared with all, so the change of state shows there too. lastChanged then
        // holds only this order, which marks its character as just served.
        task->state = EnumTaskState::Complete;
        lastChanged = {task};
    }
    int32_t Open() const {
        return static_cast<int32_t>(
            std::count_if(all.begin(), all.end(), [](const auto& t) { return t->state == EnumTaskState::InProgress; }));
    }

    platform::Random random{48};
    BakerySettings settings = Settings();
    BakeryOrderMaker maker;
    BakeryOrderMaker::Counters counters{1, 0, 0};
    BakeryOrderMaker::Tasks all, lastChanged;
};

TEST(BakeryOrderCount, OneFirstThenTwoThenTopsUpToFourOrFive) {
    struct Case {
        int32_t generated, open, r, expected;
    };
    // The rows with 1 and 4 made expect two orders. From 5 made on it is 5 - open - r, never below
    // 0: 2 open gives 3 or 2, and 6 open with r 1 gives -2, taken as 0.
    const Case cases[] = {{0, 0, 1, 1}, {1, 0, 0, 2}, {4, 3, 1, 2}, {5, 2, 0, 3}, {5, 2, 1, 2},
                          {7, 4, 0, 1}, {7, 4, 1, 0}, {9, 5, 0, 0}, {9, 6, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(BakeryOrderMaker::CountToMake(c.generated, c.open, c.r), c.expected)
            << c.generated << " made, " << c.open << " open, r " << c.r;
}

TEST_F(BakeryOrderMakerTest, TheStartOrdersComeFirstEachPlacedByAFreeCharacter) {
    BakeryOrderMaker::Tasks first = Make();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->task, ItemTypeAndLevel(EnumItemType::Cake, 1));
    EXPECT_EQ(first[0]->id, 0);
    EXPECT_EQ(first[0]->stars, 3);
    EXPECT_EQ(counters.totalTasksGeneratedCount, 1);
    HandIn(first[0]);
    // One order has been made and it is closed, so two come next, and these use up the start list.
    BakeryOrderMaker::Tasks next = Make();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0]->task, ItemTypeAndLevel(EnumItemType::Scone, 1));
    EXPECT_EQ(next[1]->task, ItemTypeAndLevel(EnumItemType::Bun, 1));
    // Nobody who waits places a second order, and the one just served waits her turn.
    EXPECT_NE(next[0]->character, next[1]->character);
    EXPECT_NE(next[0]->character, first[0]->character);
    EXPECT_NE(next[1]->character, first[0]->character);
}

TEST_F(BakeryOrderMakerTest, ThoseJustServedComeBackOnlyWhenNobodyElseIsFree) {
    // Girl is listed twice but must come out once. Cat still waits for an order, which leaves Girl
    // as the only choice even though she was just served.
    settings.charactersForTasks = {EnumCharacter::Girl, EnumCharacter::Cat, EnumCharacter::Girl};
    auto waiting = std::make_shared<MenuTaskData>();
    waiting->character = EnumCharacter::Cat;
    waiting->state = EnumTaskState::InProgress;
    auto served = std::make_shared<MenuTaskData>();
    served->character = EnumCharacter::Girl;
    served->state = EnumTaskState::Complete;
    all = {waiting, served};
    const auto characters = BakeryOrderMaker::PossibleCharacters(settings, all, {served}, 1);
    EXPECT_EQ(characters, std::vector{EnumCharacter::Girl});
    EXPECT_TRUE(BakeryOrderMaker::PossibleCharacters(settings, {waiting, served}, {}, 0) ==
                std::vector{EnumCharacter::Girl});
}

TEST_F(BakeryOrderMakerTest, RandomPicksNeverRepeatATypeOfTheLastFourPicks) {
    // Without start orders the weighted pick works from the first order on; menu level 2 is still
    // below the fixed sequences, which start at 3.
    settings.startTasks.clear();
    counters.menuLevel = 2;
    // The bun outweighs the rest a thousand to one, yet comes back only after four other types.
    std::vector<EnumItemType> picked;
    for (int round = 0; round < 12; ++round) {
        BakeryOrderMaker::Tasks made = Make();
        for (const auto& task : made) {
            picked.push_back(task->task.type);
            HandIn(task);
        }
        for (auto& task : all)
            task->state = EnumTaskState::Complete;
    }
    // Guards the comparison below against running on too few picks. They are stored in the order
    // made, so orders of one batch are compared with each other as well.
    ASSERT_GE(picked.size(), 10u);
    for (size_t i = 1; i < picked.size(); ++i)
        for (size_t back = 1; back <= 4 && back <= i; ++back)
            EXPECT_NE(picked[i], picked[i - back]) << "pick " << i;
    EXPECT_EQ(picked[0], EnumItemType::Bun);
    EXPECT_LE(maker.LastGeneratedTypes().size(), 4u);
}

TEST_F(BakeryOrderMakerTest, AMenuWithFewerTypesThanTheRuleDropsTheRuleRatherThanMakeNothing) {
    settings.startTasks.clear();
    // Once both types have been picked, avoiding the last four would leave nothing, so the rule
    // has to give way. The counters start at menu level 1, which is menus[0].
    settings.menus[0].tasks = {Offer(EnumItemType::Bun, 1, 1), Offer(EnumItemType::Cake, 1, 1)};
    for (int round = 0; round < 4; ++round) {
        BakeryOrderMaker::Tasks made = Make();
        ASSERT_FALSE(made.empty()) << "round " << round;
        for (auto& task : all)
            task->state = EnumTaskState::Complete;
    }
}

TEST_F(BakeryOrderMakerTest, FromMenuThreeTheFixedSequenceCyclesAndAGapMakesNoOrder) {
    settings.startTasks.clear();
    counters = {3, 10, 0};
    std::vector<ItemTypeAndLevel> items;
    for (int i = 0; i < 3; ++i) {
        // Empty lists mean no open orders on each call, while the same counters and maker go on,
        // so the sequence continues from call to call: Cake 3, Bun 2, then Cake 3 again.
        auto made = maker.Make(settings, {}, {}, counters);
        for (const auto& task : made)
            items.push_back(task->task);
    }
    ASSERT_GE(items.size(), 3u);
    const ItemTypeAndLevel sequence[] = {{EnumItemType::Cake, 3}, {EnumItemType::Bun, 2}};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i], sequence[i % 2]) << "order " << i;
    // Level 4's only entry is an item no menu offers: logged, and nothing made.
    settings.menus[3].tasks.erase(std::remove_if(settings.menus[3].tasks.begin(), settings.menus[3].tasks.end(),
                                                 [](const auto& t) { return t.task.type == EnumItemType::Scone; }),
                                  settings.menus[3].tasks.end());
    counters = {4, 10, 0};
    const int32_t before = counters.totalTasksGeneratedCount;
    EXPECT_TRUE(maker.Make(settings, {}, {}, counters).empty());
    // A skipped entry must not count as an order made.
    EXPECT_EQ(counters.totalTasksGeneratedCount, before);
}

} // namespace

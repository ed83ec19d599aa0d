// The splitter and the infinite-energy items: a refused drop of a splitter and an item that can be split
// (either way round) leaves two items of the level below in the target's cell and the nearest free one, and
// anything else is left to the usual swap or return; a double-tapped infinite-energy item starts or extends
// the free-energy time and shows how long it lasts while it is selected.
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/data/MatchResult.h"
#include "items/refs/CellRefs.h"
#include "items/refs/SplitterEffectRefs.h"
#include "items/settings/ItemSettings.h"

#include "core/audio/SoundData.h"
#include "wallet/energy/EnergyFeature.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <algorithm>

using namespace boardtest;

namespace {

// The chain has a single level and takes no part in matching, so a drop with a power-up is a
// refused one, the case the splitter acts on.
Items::Settings::ItemSettings PowerUp(EnumItemType type, const std::string& id) {
    Items::Settings::ItemSettings item = Chain(type, id, 1);
    item.isPowerUp = true;
    item.cannotBeMatched = true;
    return item;
}

class PowerUps : public BoardFeaturesTest {
protected:
    void StartPowerUps(int width = 3, int rows = 3) {
        Items::Settings::ItemsSettings settings = SmallSettings(width, rows);
        // The frame steps of the tests are matched to these two values: 0.1 after the drop's frame
        // the halves must not be there yet, 0.25 after it they must, and 0.5 after it the split is
        // over.
        settings.splitterEffect = {0.3f, 0.2f};
        // Durations are in minutes: the 60 here is the 3600 seconds that the label of a selected
        // item must show, and the amount a double tap adds.
        settings.infinityEnergyDurationHolder = Items::Settings::InfinityEnergyDurationHolder(
            {{EnumItemType::InfiniteEnergy, 60}, {EnumItemType::InfiniteEnergy5Minutes, 5}});
        settings.items.push_back(PowerUp(EnumItemType::Splitter, "splitter"));
        settings.items.push_back(PowerUp(EnumItemType::InfiniteEnergy, "infinite_energy"));
        settings.items.push_back(PowerUp(EnumItemType::InfiniteEnergy5Minutes, "infinite_energy5"));
        // Herbs of levels 4 and 5 cannot be split.
        for (auto& item : settings.items)
            if (item.type == EnumItemType::Herb)
                item.disabledLevelsForSplitter = {4, 5};
        StartFeatures(settings, {.board = {}, .withAudioQueue = true, .withEnergy = true});
    }
    // A refused drop of the item at `from` onto the item at `to`, as the merge logic publishes it.
    std::shared_ptr<Items::Data::MatchResult> RefusedDrop(Common::Vec2Int from, Common::Vec2Int to) {
        // Both cells must hold an item, as the views are used unchecked. The logic sees the result
        // during the one frame that runs here and writes its verdict into the same shared object,
        // so the caller can read noNeedToReturn from the returned pointer.
        auto result = std::make_shared<Items::Data::MatchResult>();
        result->item1 = ViewAt(from)->record->data;
        result->item2 = ViewAt(to)->record->data;
        Items().matchResult = result;
        Frame();
        return result;
    }
    std::string At(Common::Vec2Int cell) const {
        const ItemRefs* view = ViewAt(cell);
        // An item already marked for destruction reads as an empty cell, though its view may still
        // be there. Live ones read as level and type, such as 2-Apple.
        return view && !view->record->needToDestroy ? view->record->data->ToString() : "";
    }
    // The energy's clock: the local game time.
    int64_t Now() { return engine.Clock().LocalNowTicks(); }
};

} // namespace

TEST_F(PowerUps, ASplitterAndASplittableItemLeaveTwoHalvesInTheTargetCellAndTheNearestFreeOne) {
    const struct {
        const char* name;
        bool splitterDragged; // else the item is dropped on the splitter
    } cases[] = {{"splitter onto the item", true}, {"item onto the splitter", false}};
    StartPowerUps();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The views are copied out first so that the loop does not walk a collection that
        // DestroyItem may change.
        for (ItemRefs* view : std::vector<ItemRefs*>(Items().items->begin(), Items().items->end()))
            Items().DestroyItem(view, 0.0f);
        Frames(2);
        // Splitter at (0,0), an apple of level 3 at (2,2); the cells next to the apple are taken but (1,2).
        Queue(EnumItemType::Splitter, 1, {0, 0});
        Queue(EnumItemType::Apple, 3, {2, 2});
        Queue(EnumItemType::Herb, 1, {2, 1});
        Queue(EnumItemType::Herb, 1, {1, 1});
        Frame();
        const Common::Vec2Int from = c.splitterDragged ? Common::Vec2Int{0, 0} : Common::Vec2Int{2, 2};
        const Common::Vec2Int to = c.splitterDragged ? Common::Vec2Int{2, 2} : Common::Vec2Int{0, 0};
        // After this single frame the drop is already claimed and its sound is out; the halves
        // come later, which is why the cells are read only after the longer frame.
        const auto result = RefusedDrop(from, to);

        EXPECT_TRUE(result->noNeedToReturn);
        ASSERT_FALSE(Sounds().empty());
        EXPECT_EQ(Sounds().back().type, Audio::Data::EnumSound::BoosterSpliltter);
        Frame(0.5);
        Frames(2);
        // The halves: one on the target's cell, the other on the free cell nearest to it.
        const Common::Vec2Int second = c.splitterDragged ? Common::Vec2Int{1, 2} : Common::Vec2Int{0, 1};
        EXPECT_EQ(At(to), "2-Apple");
        // For the target (2,2), (1,2) is the one free direct neighbour. For the target (0,0),
        // (0,1) and (1,0) are equally near and (0,1) is expected, so a change in the search order
        // shows up here.
        EXPECT_EQ(At(second), "2-Apple");
        EXPECT_EQ(std::count_if(Items().items->begin(), Items().items->end(),
                                [](const ItemRefs* v) {
                                    return v->record->data->typeAndLevel.type == EnumItemType::Splitter ||
                                           v->record->data->typeAndLevel == ItemTypeAndLevel(EnumItemType::Apple, 3);
                                }),
                  0)
            << "the splitter and the split item are gone";
    }
}

TEST_F(PowerUps, TheSplitItemHidesItsPartsAndThrowsOutShardsWhenTheHalvesAppear) {
    StartPowerUps();
    Queue(EnumItemType::Splitter, 1, {0, 0});
    Queue(EnumItemType::Apple, 3, {2, 2});
    Frame();
    // The view is fetched before the drop and used after the halves are due, so it has to outlive
    // the moment of the split: the shards belong to the old item.
    ItemRefs* split = ViewAt({2, 2});
    ASSERT_NE(split, nullptr);
    EXPECT_FALSE(split->splitterEffect) << "made only when first needed";
    RefusedDrop({0, 0}, {2, 2});
    Frame(0.1);
    EXPECT_FALSE(split->splitterEffect) << "not before the halves";
    // Brings the time since the drop's own frame to 0.25.
    Frame(0.15);
    ASSERT_TRUE(split->splitterEffect);
    ASSERT_EQ(split->splitterEffect->pss.size(), 2u);
    for (const auto& system : split->splitterEffect->pss)
        EXPECT_TRUE(system->IsPlaying());
    for (const auto& part : split->toScale)
        if (part)
            EXPECT_FALSE(part->ActiveSelf());
}

TEST_F(PowerUps, ASplitterLeavesItemsItCannotSplitToTheUsualRefusedDrop) {
    StartPowerUps();
    // Each row breaks one condition for a split: there is no level below 1, the item is not
    // opened, or its level is listed in disabledLevelsForSplitter, as Herb 4 is here.
    const struct {
        const char* name;
        EnumItemType type;
        int32_t level;
        EnumItemAccessState state;
        bool success;
    } cases[] = {
        {"level 1", EnumItemType::Apple, 1, EnumItemAccessState::Opened, false},
        {"locked", EnumItemType::Apple, 3, EnumItemAccessState::Locked, false},
        {"closed", EnumItemType::Apple, 3, EnumItemAccessState::Closed, false},
        {"level exempted by its type", EnumItemType::Herb, 4, EnumItemAccessState::Opened, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (ItemRefs* view : std::vector<ItemRefs*>(Items().items->begin(), Items().items->end()))
            Items().DestroyItem(view, 0.0f);
        Frames(2);
        Queue(EnumItemType::Splitter, 1, {0, 0});
        Queue(c.type, c.level, {2, 2}, c.state);
        Frame();
        auto result = std::make_shared<Items::Data::MatchResult>();
        result->item1 = ViewAt({0, 0})->record->data;
        result->item2 = ViewAt({2, 2})->record->data;
        result->success = c.success;
        Items().matchResult = result;
        // As much time as a real split gets in the other tests, so a split that started by mistake
        // would show in the checks below.
        Frame(0.5);
        Frames(2);
        EXPECT_FALSE(result->noNeedToReturn);
        EXPECT_EQ(At({0, 0}), "1-Splitter");
        EXPECT_EQ(ViewAt({2, 2})->record->data->typeAndLevel.level, c.level);
        EXPECT_EQ(Items().items->size(), 2u);
    }
}

TEST_F(PowerUps, OnAFullBoardTheSecondHalfTakesTheCellTheDraggedItemCameFrom) {
    // Four items fill the 2 x 2 board. The two herbs stay, so the only room for the second half is
    // (0,0), given up by the dragged splitter.
    StartPowerUps(2, 2);
    Queue(EnumItemType::Splitter, 1, {0, 0});
    Queue(EnumItemType::Apple, 3, {1, 1});
    Queue(EnumItemType::Herb, 1, {0, 1});
    Queue(EnumItemType::Herb, 1, {1, 0});
    Frame();
    EXPECT_TRUE(RefusedDrop({0, 0}, {1, 1})->noNeedToReturn);
    Frame(0.5);
    Frames(2);
    EXPECT_EQ(At({1, 1}), "2-Apple");
    EXPECT_EQ(At({0, 0}), "2-Apple");
}

TEST_F(PowerUps, ADoubleTappedInfiniteEnergyItemStartsOrExtendsTheFreeEnergyTimeAndIsUsedUp) {
    const struct {
        const char* name;
        EnumItemType type;
        int64_t minutesLeftBefore; // 0: none running
        int64_t minutesLeftAfter;
    } cases[] = {
        {"none running", EnumItemType::InfiniteEnergy, 0, 60},
        {"20 minutes left", EnumItemType::InfiniteEnergy, 20, 80},
        {"the five-minute item", EnumItemType::InfiniteEnergy5Minutes, 20, 25},
    };
    StartPowerUps();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Energy::EnergyFeature& energy = EnergyMeter();
        // Both fields are set each round, as the energy object keeps what the previous case left.
        // With nothing running the end lies a minute in the past, so an item that merely added to
        // it would end after 59 minutes instead of 60.
        energy.infiniteEnergyEnabled = c.minutesLeftBefore > 0;
        energy.InfinityEnergyEndTime = c.minutesLeftBefore > 0 ? Now() + c.minutesLeftBefore * platform::TicksPerMinute
                                                               : Now() - platform::TicksPerMinute;
        const int64_t endBefore = energy.InfinityEnergyEndTime;
        Queue(c.type, 1, {1, 1});
        Frame();
        // A full second lies before the first tap and 0.05 between the two, so it is these two
        // that form the double tap.
        Frame(1.0);
        Tap({1, 1});
        Frame(0.05);
        Tap({1, 1});
        EXPECT_TRUE(energy.infiniteEnergyEnabled);
        // Counted from the running period's end, or from the tap.
        const int64_t from =
            c.minutesLeftBefore > 0 ? endBefore - c.minutesLeftBefore * platform::TicksPerMinute : Now();
        // With 20 minutes left, from is the time at which the case was set up, so 80 means the old
        // end plus 60. With none running the clock is read after the tap with no frame between, so
        // the match can be exact.
        EXPECT_EQ(energy.InfinityEnergyEndTime, from + c.minutesLeftAfter * platform::TicksPerMinute);
        Frames(2);
        EXPECT_EQ(ViewAt({1, 1}), nullptr) << "used up";
    }
}

TEST_F(PowerUps, ASelectedInfiniteEnergyItemShowsHowLongItsEnergyLastsAndNoOtherCellDoes) {
    StartPowerUps();
    Queue(EnumItemType::InfiniteEnergy, 1, {1, 1});
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    Tap({1, 1});
    Frame();
    Items::Refs::CellRefs* cell = Cell({1, 1});
    ASSERT_TRUE(cell->boosterTimeObj);
    EXPECT_TRUE(cell->boosterTimeObj->ActiveSelf());
    // The expected text comes from the board's own formatter, so the test pins the duration and
    // not the wording.
    EXPECT_EQ(cell->boosterTimeText->text, Items().SecondsToString(3600.0f, true, true));
    EXPECT_FALSE(Cell({0, 0})->boosterTimeObj->ActiveSelf());
    Tap({0, 0});
    Frame();
    EXPECT_FALSE(cell->boosterTimeObj->ActiveSelf()) << "hidden once another cell is selected";
}

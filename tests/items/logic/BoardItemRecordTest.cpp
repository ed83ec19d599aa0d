// The item's record apart from its view: every spawn gives the view a new record, filed in the board's index
// under the item's saved data; a view taken again from its pool for another item starts from a clean record,
// and whoever still holds the old one reads the old item.
#include "items/BoardTestSupport.h"
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/data/BoardItem.h"
#include "items/views/ItemAnimations.h"
#include "items/refs/FieldLayersRefs.h"

#include "platform/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

using namespace boardtest;
using Items::Data::BoardItem;

namespace {

class ItemRecords : public BoardTest {
protected:
    // The pool is what lets a later spawn show its item in a view that an earlier item gave back.
    // The tests below assert that reuse by comparing view pointers, so without pools they would
    // stop there.
    void SetUp() override { Start(SmallSettings(3, 3), {.withPools = true}); }
};

// The run-time state a logic may leave on an item, each set on the first item and looked for on the next;
// leaving the board ends some of it on the old record itself (the drag, the cover, the flight, the cooking).
struct FlagCase {
    const char* name;
    // Both accessors are lambdas without captures, which convert to plain function pointers. A new
    // row must therefore reach everything it needs through the BoardItem it is given.
    bool (*get)(const BoardItem&);
    void (*set)(BoardItem&);
    // True when leaving the board clears the flag on the old record, so the last loop of the reuse
    // test expects the opposite value there. Cooking has true and must read false afterwards;
    // canGenerate has false and must still read true.
    bool endsWhenTheItemLeaves;
};
const FlagCase RunTimeFlags[] = {
    {"isOverCover", [](const BoardItem& i) { return i.IsOverCover(); }, [](BoardItem& i) { i.SetOverCover(true); }, true},
    {"isOverCoverPrev", [](const BoardItem& i) { return i.isOverCoverPrev; },
     [](BoardItem& i) { i.isOverCoverPrev = true; }, true},
    {"returning", [](const BoardItem& i) { return i.IsReturning(); }, [](BoardItem& i) { i.SetReturning(true); }, true},
    {"canGenerate", [](const BoardItem& i) { return bool(i.canGenerate); }, [](BoardItem& i) { i.canGenerate = true; },
     false},
    {"movingDisabled", [](const BoardItem& i) { return i.movingDisabled; },
     [](BoardItem& i) { i.movingDisabled = true; }, true},
    {"needToDestroy", [](const BoardItem& i) { return i.needToDestroy; }, [](BoardItem& i) { i.needToDestroy = true; },
     false},
    {"cooking", [](const BoardItem& i) { return i.IsCooking(); }, [](BoardItem& i) { i.SetCooking(true); }, true},
};

} // namespace

// Sets every flag on a caldron's record, destroys the caldron, spawns a herb into the same view,
// and then reads both records. The new one must be clean, and the old one must still describe the
// caldron.
TEST_F(ItemRecords, AViewReusedForAnotherItemCarriesNoneOfTheOldItemsStateAndTheOldRecordStillNamesTheOldItem) {
    const std::shared_ptr<ItemData> caldron = Queue(EnumItemType::Caldron, 1, {0, 0});
    Frames(2);
    ItemRefs* first = ViewAt({0, 0});
    ASSERT_NE(first, nullptr);
    // This shared pointer is the test's own hold on the caldron's record. The view swaps its
    // record at the next spawn, so first->record can't be used later to reach the old one.
    const std::shared_ptr<BoardItem> old = first->record;
    ASSERT_EQ(old->data, caldron);
    ASSERT_NE(old->storedSettings, nullptr) << "the caldron is a generator";
    for (const FlagCase& c : RunTimeFlags)
        if (std::string(c.name) != "needToDestroy") // the destruction below sets it (an item is not destroyed twice)
            c.set(*old);
    // A value other than the clean 0, so that both outcomes can be told apart: the herb's record
    // must read 0, while the caldron's must still read 30 after it has left the board.
    old->cookRecipeSecondsLeft = 30.0f;
    // This value lives on the view and not on the record, so a new record alone does not clear it.
    // The spawn has to put it back to -1 itself, which is checked below.
    first->gnomesLogicData.cooldownBoostTimeLeft = 12.0f; // what the gnomes drew of the caldron's boost bar

    Items().DestroyItem(first, 0.0f);
    Frame();
    // Type, level and cell all differ from the caldron's, so anything carried over from the first
    // item shows up as a wrong value and not as a lucky match.
    const std::shared_ptr<ItemData> herb = Queue(EnumItemType::Herb, 2, {2, 2});
    Frames(2);
    ItemRefs* second = ViewAt({2, 2});
    // An assertion that ends the test, because the checks below mean something only for a reused
    // view. A fresh view would pass them without proving anything.
    ASSERT_EQ(second, first) << "the idle view is used again";

    ASSERT_NE(second->record, old);
    const BoardItem& now = *second->record;
    EXPECT_EQ(now.data, herb);
    ASSERT_NE(now.settings, nullptr);
    EXPECT_EQ(now.settings->type, EnumItemType::Herb);
    EXPECT_EQ(now.storedSettings, nullptr) << "the caldron's generator table stays with the caldron";
    EXPECT_TRUE(now.IsShown());
    // needToDestroy is checked here as well, although the loop above did not set it: DestroyItem
    // raised it on the old record, and the new record must not have it.
    for (const FlagCase& c : RunTimeFlags)
        EXPECT_FALSE(c.get(now)) << c.name;
    EXPECT_EQ(now.cookRecipeSecondsLeft, 0.0f);
    EXPECT_EQ(second->gnomesLogicData.cooldownBoostTimeLeft, -1.0f) << "the new item's boost bar is drawn afresh";

    EXPECT_EQ(old->data, caldron) << "a holder of the old record still reads the caldron";
    EXPECT_NE(old->storedSettings, nullptr);
    EXPECT_EQ(old->cookRecipeSecondsLeft, 30.0f);
    // Of the seven flags, canGenerate and needToDestroy are still expected to be true on the old
    // record. The other five were ended when the caldron left the board.
    for (const FlagCase& c : RunTimeFlags)
        EXPECT_EQ(c.get(*old), !c.endsWhenTheItemLeaves) << c.name;
}

// Looks records up in two ways, by the address of the saved data and by board position, and
// expects both to lead to the very record the view holds.
TEST_F(ItemRecords, TheIndexFindsTheRecordOfEveryLiveItemByItsDataAndForgetsADestroyedOne) {
    const std::shared_ptr<ItemData> apple = Queue(EnumItemType::Apple, 1, {0, 0});
    const std::shared_ptr<ItemData> herb = Queue(EnumItemType::Herb, 1, {1, 0});
    Frames(2);
    ItemRefs* appleView = ViewAt({0, 0});
    ItemRefs* herbView = ViewAt({1, 0});
    ASSERT_NE(appleView, nullptr);
    ASSERT_NE(herbView, nullptr);
    EXPECT_EQ(Items().GetRecord(apple.get()), appleView->record);
    EXPECT_EQ(Items().GetRecord(herb.get()), herbView->record);
    EXPECT_EQ(Items().GetRecord(EnumField::Main, {1, 0}), herbView->record);
    EXPECT_EQ(Items().GetRecord(EnumField::Main, {2, 2}), nullptr) << "an empty cell";
    // A null data pointer is a valid question with the answer null, so callers may pass one on
    // without checking it first.
    EXPECT_EQ(Items().GetRecord(nullptr), nullptr);

    const std::shared_ptr<BoardItem> held = appleView->record;
    Items().DestroyItem(appleView, 0.0f);
    // No frame has run since DestroyItem, so the record must leave both lookups inside that call.
    // Code running later in the same frame can then no longer find an item that is on its way out.
    EXPECT_EQ(Items().GetRecord(apple.get()), nullptr) << "out of the index at once";
    EXPECT_EQ(Items().GetRecord(EnumField::Main, {0, 0}), nullptr);
    Frame();
    EXPECT_EQ(held->data, apple) << "the record outlives its view";
    EXPECT_EQ(Items().GetRecord(herb.get()), herbView->record) << "the other item is untouched";
}

// The same view shows an apple at (0, 0) and then a herb at (2, 1). Place, cell and view must
// agree for the herb, while the apple's record ends with no place at all.
TEST_F(ItemRecords, AViewReusedForAnotherItemSitsWhereTheNewItemIsAndCountsOneSpawnMore) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frames(2);
    ItemRefs* first = ViewAt({0, 0});
    ASSERT_NE(first, nullptr);
    const std::shared_ptr<BoardItem> old = first->record;
    Items().DestroyItem(first, 0.0f);
    Frame();
    Queue(EnumItemType::Herb, 1, {2, 1});
    Frames(2);
    ItemRefs* second = ViewAt({2, 1});
    ASSERT_EQ(second, first) << "the idle view is used again";

    ASSERT_TRUE(second->record->place);
    EXPECT_EQ(second->record->place->Position(), Common::Vec2Int(2, 1));
    EXPECT_EQ(Items().GetCell(*second->record), Items().GetCell(EnumField::Main, {2, 1}));
    EXPECT_EQ(Items().GetCell(EnumField::Main, {2, 1})->item, second);
    EXPECT_EQ(Items().GetCell(EnumField::Main, {0, 0})->item, nullptr) << "the old cell lets the view go";
    EXPECT_FALSE(old->place) << "the old item is off the board";
    // A record without a place belongs to no cell, so the lookup answers null. It does not fall
    // back on the position that is still in the saved data.
    EXPECT_EQ(Items().GetCell(*old), nullptr);
    // Both items were shown by one view, so comparing view pointers can't tell them apart, but the
    // spawn number can. If the apple had number n, the herb has n + 1.
    EXPECT_EQ(second->record->spawnId, old->spawnId + 1)
        << "an effect started for the apple sees that its view shows another item";
}

namespace {

// A logic sets the record of an apple standing on the board; its view draws the change at once.
struct ViewCase {
    const char* name;
    // Runs on the record of an item already standing on the board. The expectations are read
    // straight afterwards with no frame between, so the setters themselves must reach the view.
    void (*change)(BoardItem&);
    bool picturesShown;
    bool trailFollows;
    // Whether the end-cooking trigger is set on the mortar's animator. Only the row that goes from
    // cooking to not cooking expects it; starting to cook sets neither trigger.
    bool cookingEnds;
    // The default lets rows that don't concern the energy badge leave the value out. An apple
    // shows no badge until its record says it can generate.
    bool energyShown = false;
};
const ViewCase RecordChanges[] = {
    {"hidden", [](BoardItem& i) { i.SetShown(false); }, false, false, false},
    {"hidden and shown again",
     [](BoardItem& i) {
         // The second call is a real change only because the first one hid the item. Setting a
         // shown item to shown again draws nothing, which the end of the test checks separately.
         i.SetShown(false);
         i.SetShown(true);
     },
     true, false, false},
    {"flies to its cell", [](BoardItem& i) { i.SetReturning(true); }, true, true, false},
    {"lands",
     [](BoardItem& i) {
         i.SetReturning(true);
         i.SetReturning(false);
     },
     true, false, false},
    {"becomes a generator that can give", [](BoardItem& i) { i.canGenerate = true; }, true, false, false, true},
    {"can give no more",
     [](BoardItem& i) {
         i.canGenerate = true;
         i.canGenerate = false;
     },
     true, false, false, false},
    {"starts cooking: the mortar times the start", [](BoardItem& i) { i.SetCooking(true); }, true, false, false},
    {"ends cooking",
     [](BoardItem& i) {
         // The item starts out not cooking, so it must be set cooking first. The end trigger
         // belongs to the change from true to false.
         i.SetCooking(true);
         i.SetCooking(false);
     },
     true, false, true},
};

// True only if the view has at least one picture and every one of them is present and active. An
// empty list counts as not shown. With three pictures of which one is inactive the answer is
// false, so false means that some picture is missing, not that all are hidden.
bool PicturesShown(const ItemRefs& view) {
    bool shown = !view.toSetActive.empty();
    for (const auto& node : view.toSetActive)
        shown = shown && node.Get() && node.Get()->ActiveSelf();
    return shown;
}

} // namespace

// Each row takes a fresh apple, checks the resting state, applies one change and compares the
// drawing. Two further parts follow: a setter that changes nothing, and a record whose view has
// moved on to another item.
TEST_F(ItemRecords, AViewDrawsWhatALogicSetsOnItsRecordAndNothingOfARecordItNoLongerShows) {
    for (const ViewCase& c : RecordChanges) {
        SCOPED_TRACE(c.name);
        Queue(EnumItemType::Apple, 1, {0, 0});
        Frames(2);
        ItemRefs* view = ViewAt({0, 0});
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->trailPs && view->mortarAnimator);
        ASSERT_TRUE(view->record->IsShown());
        ASSERT_TRUE(PicturesShown(*view));
        view->UpdateTrail(false); // as the board draws it each frame: not carried
        ASSERT_TRUE(view->trailPs->IsResting()) << "an item standing still";
        // Rows share pooled views, so the trigger has to be clear before the change. Otherwise an
        // end of cooking from an earlier item could be taken for this row's result.
        ASSERT_FALSE(view->mortarAnimator->IsTriggerSet(Items::ItemAnimations::EndCookingTrigger));
        ASSERT_TRUE(view->energyImage);
        ASSERT_FALSE(view->energyImage->GetGameObject().ActiveSelf()) << "an apple gives nothing";

        c.change(*view->record);
        EXPECT_EQ(PicturesShown(*view), c.picturesShown);
        EXPECT_EQ(!view->trailPs->IsResting(), c.trailFollows);
        EXPECT_EQ(view->mortarAnimator->IsTriggerSet(Items::ItemAnimations::EndCookingTrigger), c.cookingEnds);
        // The start trigger stays unset in every row, the cooking ones included: setting the flag
        // on the record is not what starts the animation.
        EXPECT_FALSE(view->mortarAnimator->IsTriggerSet(Items::ItemAnimations::StartCookingTrigger));
        EXPECT_EQ(view->energyImage->GetGameObject().ActiveSelf(), c.energyShown);
        // Frees both the cell and the view, since the next row queues its apple for (0, 0) again.
        Items().DestroyItem(view, 0.0f);
        Frame();
    }

    // A setter that leaves the flag as it was draws nothing.
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frames(2);
    ItemRefs* first = ViewAt({0, 0});
    ASSERT_NE(first, nullptr);
    // Switches the object off behind the record's back, so that view and record disagree. If
    // SetShown(true) drew although the flag was already true, the object would come back on and
    // the next check would fail.
    first->GetGameObject().SetActive(false);
    first->record->SetShown(true);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // Brings the object back in line with its record before the view is given to another item.
    first->GetGameObject().SetActive(true);

    // The view given to another item no longer draws the old one's record.
    const std::shared_ptr<BoardItem> old = first->record;
    Items().DestroyItem(first, 0.0f);
    Frame();
    Queue(EnumItemType::Herb, 1, {1, 1});
    Frames(60); // it lands
    ASSERT_EQ(ViewAt({1, 1}), first) << "the idle view is used again";
    first->UpdateTrail(false);
    ASSERT_TRUE(first->trailPs->IsResting());
    // The old record is still alive through the test's pointer. If the view still listened to it,
    // these two calls would hide the herb's pictures and start its trail.
    old->SetShown(false);
    old->SetReturning(true);
    EXPECT_TRUE(PicturesShown(*first));
    EXPECT_TRUE(first->trailPs->IsResting());
    // The counter-check: the same setter on the present record does start the trail. The stillness
    // above therefore comes from the old record being cut off, not from a view that draws nothing.
    first->record->SetReturning(true);
    EXPECT_FALSE(first->trailPs->IsResting()) << "it draws its new record";
}

TEST_F(ItemRecords, TheRecordLookupsWalkTheSameLiveListsAsTheViewLookups) {
    const auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
    // Same type and level as the first apple but locked, so only the access state can tell the two
    // apart in the filtered lookups.
    const auto lockedApple = Queue(EnumItemType::Apple, 1, {1, 0}, EnumItemAccessState::Locked);
    const auto herb = Queue(EnumItemType::Herb, 2, {2, 0});
    Frames(2);
    using Datas = std::vector<const ItemData*>;
    // Collects the addresses of the saved data in the order the range yields them. Comparing these
    // lists checks membership, identity and order together.
    auto datas = [](const Items::Logic::BoardRecords& records) {
        Datas out;
        for (const BoardItem& record : records)
            out.push_back(record.data.get());
        return out;
    };
    struct LookupCase {
        const char* name;
        Items::Logic::BoardRecords records;
        Datas expected;
    };
    const EnumItemAccessState opened = EnumItemAccessState::Opened;
    // The expected lists follow the order of spawning: apple, locked apple, herb. Filtering by
    // opened drops the middle one and keeps the rest in order. A level or a board with no items
    // gives an empty range, not an error.
    const LookupCase cases[] = {
        {"the board", Items().GetRecords(EnumField::Main), {apple.get(), lockedApple.get(), herb.get()}},
        {"opened", Items().GetRecords(EnumField::Main, opened), {apple.get(), herb.get()}},
        {"opened apples", Items().GetRecords(EnumField::Main, EnumItemType::Apple, opened), {apple.get()}},
        {"locked apples of level 1",
         Items().GetRecords(EnumField::Main, {EnumItemType::Apple, 1}, EnumItemAccessState::Locked),
         {lockedApple.get()}},
        {"a level that never was", Items().GetRecords(EnumField::Main, {EnumItemType::Herb, 7}, opened), {}},
        {"another board", Items().GetRecords(EnumField::Xmas), {}},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(datas(c.records), c.expected);
        // The range reports its size separately from being walked, so a filter that worked in the
        // loop but was ignored by the count would be caught here.
        EXPECT_EQ(c.records.size(), c.expected.size());
    }

    // A range follows its list: the destroyed apple is out of it at once.
    const Items::Logic::BoardRecords board = Items().GetRecords(EnumField::Main);
    Items().DestroyItem(ViewAt({0, 0}), 0.0f);
    EXPECT_EQ(datas(board), (Datas{lockedApple.get(), herb.get()}));
}

namespace {

// Counts what a view tells about its cover and hands it on to the board's movement logic.
struct CountingOverlayWatcher : Items::Refs::IItemOverlayWatcher {
    // Not owned. It may be null, in which case the changes are only counted and nobody moves the
    // pictures.
    Items::Refs::IItemOverlayWatcher* next = nullptr;
    int told = 0;
    void OnOverlayMayChange(ItemRefs& view) override {
        ++told;
        if (next)
            next->OnOverlayMayChange(view);
    }
};

struct CoverCase {
    const char* name;
    void (*change)(BoardItem&);
    // A running total over all rows, not a count for the row. The two unchanged rows keep the
    // total of the row before, so it goes 1, 1, 2, 2, 3, 4.
    int toldAfter;
    bool overCover;
};
// In order, on one apple: each row starts where the one before left the item.
const CoverCase CoverChanges[] = {
    {"lifted", [](BoardItem& i) { i.SetOverCover(true); }, 1, true},
    {"lifted again: unchanged", [](BoardItem& i) { i.SetOverCover(true); }, 1, true},
    {"lowered through the plain flag", [](BoardItem& i) { i.isOverCover = false; }, 2, false},
    {"lowered again: unchanged", [](BoardItem& i) { i.isOverCover = false; }, 2, false},
    {"lifted through the plain flag", [](BoardItem& i) { i.isOverCover = true; }, 3, true},
    {"lowered", [](BoardItem& i) { i.SetOverCover(false); }, 4, false},
};

} // namespace

TEST_F(ItemRecords, ACoverChangeIsToldOnceByTheViewAndTheBoardMovesItsPicturesAboveTheCoverAndBack) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frames(2);
    ItemRefs* view = ViewAt({0, 0});
    ASSERT_NE(view, nullptr);
    const Items::Refs::FieldLayersRefs* layers = nullptr;
    // Finds the layers of the main board. Entries may be null and are skipped; if none matches,
    // layers stays null and the assertion below ends the test.
    for (const auto& entry : Items().fieldItemsLayers)
        if (entry && entry->field == EnumField::Main)
            layers = entry.Get();
    ASSERT_TRUE(layers && !layers->layers.empty() && !layers->overlayLayers.empty());
    ASSERT_FALSE(view->toSetActive.empty());
    platform::GameObject& picture = *view->toSetActive[0].Get();
    // The starting point for the loop: the first picture hangs in the first ordinary layer, and
    // lifting the item has to move it to the first overlay layer.
    ASSERT_EQ(picture.Parent(), layers->layers[0].Get());
    ASSERT_NE(view->OverlayWatcher(), nullptr) << "the board listens to the view from its spawn";

    CountingOverlayWatcher counting;
    counting.next = view->OverlayWatcher();
    // The counter is a local object that the view now points to, so it must be unhooked before the
    // test returns. That is why the checks from here on are EXPECT: a failing ASSERT would return
    // early and skip the last line.
    view->WatchOverlay(&counting);
    for (const CoverCase& c : CoverChanges) {
        SCOPED_TRACE(c.name);
        c.change(*view->record);
        // Read before the frame, because the view must tell its watcher within the setter. The
        // move to the other layer is only looked for after the frame below.
        EXPECT_EQ(counting.told, c.toldAfter);
        EXPECT_EQ(view->record->IsOverCover(), c.overCover);
        Frame();
        EXPECT_EQ(picture.Parent(), (c.overCover ? layers->overlayLayers : layers->layers)[0].Get());
        EXPECT_EQ(view->record->isOverCoverPrev, c.overCover);
    }
    // A steady board tells nothing.
    Frames(3);
    EXPECT_EQ(counting.told, 4);
    // Gives the view its own watcher back before the counter goes out of scope.
    view->WatchOverlay(counting.next);
}

namespace {

// The small board and its features, with a second generator, the hut, whose type hides the energy badge (it gives for free).
class EnergyBadges : public BoardFeaturesTest {
protected:
    void SetUp() override {
        Items::Settings::ItemsSettings settings = SmallSettings(3, 3);
        for (const Items::Settings::ItemSettings& item : settings.items)
            if (item.type == EnumItemType::Caldron) {
                // A copy and not a reference, because push_back may move the list's elements
                // elsewhere. For the same reason the loop breaks right after adding: its iterators
                // may no longer be valid.
                Items::Settings::ItemSettings hut = item;
                hut.type = EnumItemType::Hut;
                hut.id = "hut";
                hut.sprites.assign(hut.sprites.size(), "item_hut");
                hut.hideEnergyIcon = true;
                settings.items.push_back(hut);
                break;
            }
        StartFeatures(std::move(settings), {.board = {.withPools = true}});
    }

    // False also when the cell is empty or the view has no badge image. A check for a hidden badge
    // therefore needs a separate check that the view is there.
    bool BadgeShown(Common::Vec2Int cell) const {
        const ItemRefs* view = ViewAt(cell);
        return view && view->energyImage && view->energyImage->GetGameObject().ActiveSelf();
    }
};

struct BadgeCase {
    const char* name;
    EnumItemType type;
    EnumItemAccessState state;
    // The badge needs an opened item, a generator, and a type that does not hide it. Each of the
    // three false rows fails one of these conditions: the hut its type, the locked caldron its
    // state, the apple being no generator.
    bool shown;
};
const BadgeCase BadgeItems[] = {
    {"a caldron with stock", EnumItemType::Caldron, EnumItemAccessState::Opened, true},
    {"a hut, whose type hides the badge", EnumItemType::Hut, EnumItemAccessState::Opened, false},
    {"a locked caldron", EnumItemType::Caldron, EnumItemAccessState::Locked, false},
    {"an apple", EnumItemType::Apple, EnumItemAccessState::Opened, false},
};

} // namespace

// The badge is drawn by the view when its record's generator flag changes, and nothing else redraws it each
// frame: it must come right for every item a pooled view shows in turn.
TEST_F(EnergyBadges, TheViewDrawsTheBadgeOfEachItemItShowsInTurnAndDropsItWhenTheStockRunsOut) {
    for (const BadgeCase& c : BadgeItems) {
        SCOPED_TRACE(c.name);
        // The caldron of the row before left a shown badge on the view it gives back.
        Queue(EnumItemType::Caldron, 1, {1, 1});
        Frames(2);
        ASSERT_TRUE(BadgeShown({1, 1}));
        ItemRefs* before = ViewAt({1, 1});
        Items().DestroyItem(before, 0.0f);
        Frame();
        Queue(c.type, 1, {1, 1}, c.state);
        Frames(2);
        ItemRefs* view = ViewAt({1, 1});
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view, before) << "the idle view is used again";
        EXPECT_EQ(BadgeShown({1, 1}), c.shown);
        // Looks again after more frames, so a badge that was right at the spawn and then wrongly
        // switched by a later update is caught too.
        Frames(3);
        EXPECT_EQ(BadgeShown({1, 1}), c.shown) << "and stays so";
        Items().DestroyItem(view, 0.0f);
        Frame();
    }

    // The stock running out takes the badge off; a refill puts it back.
    Queue(EnumItemType::Caldron, 1, {0, 0});
    Frames(2);
    ASSERT_TRUE(BadgeShown({0, 0}));
    ItemData& caldron = *ViewAt({0, 0})->record->data;
    const int32_t stock = caldron.StoredItemsCountLeft();
    // With an empty stock at the start, setting it to 0 would change nothing and the check below
    // would not show the badge going off.
    ASSERT_GE(stock, 1);
    // Only the saved data is written; neither the record's flag nor the view is touched. One frame
    // has to carry the new stock through to the badge.
    caldron.SetStoredItemsCountLeft(0);
    Frame();
    EXPECT_FALSE(BadgeShown({0, 0})) << "an empty caldron gives nothing";
    caldron.SetStoredItemsCountLeft(stock);
    Frame();
    EXPECT_TRUE(BadgeShown({0, 0}));
}

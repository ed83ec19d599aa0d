/*
 * Drives two special items through a running board. A booster dropped on another item opens a
 * question, and only a confirmed answer turns the drop into a level up; a level 7 amulet shows a
 * face object that lives inside its pooled view. The fixture builds the views before the special
 * items and turns pools on. Button clicks are invoked directly, and frames are then run so the
 * board can react before it is read.
 */
#include "items/SpecialsTestSupport.h"

#include "core/localization/Loc.h"
#include "items/logic/SpecialItemsBuilder.h"
#include "items/refs/UseBoosterViewRefs.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace specialstest;
using Audio::Data::EnumSound;

class SpecialItemsTest : public SpecialsTest {
protected:
    void SetUp() override {
        StartWith(SpecialSettings(),
                  [](platform::Scene& scene) {
                      Views::BuildViews(scene);
                      Items::BuildSpecialItems(scene);
                  },
                  {.withPools = true});
    }

    bool BoosterViewOpen() { return Items().useBoosterView->view->isActive; }

    // Returns the result as it stood before an answer, so a test can compare it by pointer with
    // what is published later. The sounds made up to here are drained, which leaves the next
    // TakeSounds with only what the answer caused.
    std::shared_ptr<Items::Data::MatchResult> BoosterDrop() {
        auto booster = Queue(EnumItemType::Booster, 1, {0, 0});
        auto apple = Queue(EnumItemType::Apple, 2, {1, 0});
        Frames(2);
        auto result = Drop(booster, apple);
        Frame();
        TakeSounds();
        return result;
    }
};

TEST_F(SpecialItemsTest, TheBoosterAsksFirstAndCancelLeavesBothItems) {
    auto result = BoosterDrop();
    ASSERT_TRUE(BoosterViewOpen());
    EXPECT_TRUE(result->noNeedToSwap) << "the two items stay where they are";
    Items::Refs::UseBoosterViewRefs& view = *Items().useBoosterView;
    EXPECT_EQ(view.infoText->text, Localization::Loc::Localize("do_you_want_to_use_booster",
                                                               Items().GetItemName({EnumItemType::Apple, 2}, false)));
    view.cancelBtn->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(BoosterViewOpen());
    EXPECT_EQ(Items().matchResult, result);
    EXPECT_EQ(Occupancy(), (std::vector<std::string>{"0,0", "1,0"}));
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(SpecialItemsTest, ConfirmingTheBoosterPublishesTheDropAsASuccess) {
    auto result = BoosterDrop();
    Items().useBoosterView->yesBtn->onClick.Invoke();
    // No frame has run since the click, so the view has to close, and the new result has to be
    // published, inside the click handler itself.
    EXPECT_FALSE(BoosterViewOpen());
    ASSERT_NE(Items().matchResult, result) << "a new object, so the match logic sees a new drop";
    EXPECT_TRUE(Items().matchResult->success);
    EXPECT_EQ(Items().matchResult->item2, result->item2);
    EXPECT_EQ(TakeSounds(), std::vector<EnumSound>{EnumSound::BoosterLevelup});
    Frames(3);
    EXPECT_FALSE(BoosterViewOpen()) << "the confirmed drop does not ask again";
    EXPECT_EQ(Occupancy(), std::vector<std::string>{"1,0"}) << "the booster is used up";
    ASSERT_NE(ViewAt({1, 0}), nullptr);
    // The target apple was queued at level 2 and goes up by one to 3, in the cell it already held.
    EXPECT_EQ(ViewAt({1, 0})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Apple, 3));
}

TEST_F(SpecialItemsTest, OnlyTheHighestAmuletWearsTheFaceAndAReusedViewHidesIt) {
    // Gives null for an empty cell as well as for a view without a face, so a test that expects a
    // face checks for null before using it.
    auto face = [this](Common::Vec2Int cell) -> platform::GameObject* {
        ItemRefs* view = ViewAt(cell);
        return view ? view->itemImage->GetGameObject().Find("AmuletFace") : nullptr;
    };
    Queue(EnumItemType::Amulet, 6, {0, 0});
    Frames(2);
    EXPECT_EQ(face({0, 0}), nullptr) << "level 6 has no face";

    Queue(EnumItemType::Amulet, 7, {1, 0});
    Frames(2);
    platform::GameObject* first = face({1, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    ItemRefs* view = ViewAt({1, 0});
    // The view goes back to its pool instead of being freed, which is why the raw pointers view
    // and first can still be read below.
    Items().DestroyItem(view, 0.0f);
    Frames(2);
    EXPECT_FALSE(first->ActiveSelf()) << "hidden with its view";

    Queue(EnumItemType::Apple, 1, {2, 0});
    Frames(2);
    ASSERT_EQ(ViewAt({2, 0}), view) << "the pool hands the view out again";
    EXPECT_FALSE(first->ActiveSelf()) << "a reused view keeps the face hidden";
    // Returned once more so that the amulet below gets this same view; the check that the face is
    // the same object depends on it.
    Items().DestroyItem(view, 0.0f);
    Frames(2);

    Queue(EnumItemType::Amulet, 7, {3, 0});
    Frames(2);
    ASSERT_EQ(ViewAt({3, 0}), view);
    EXPECT_EQ(face({3, 0}), first) << "one face per pooled view, shown again";
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(SpecialItemsTest, AnAmuletDestroyedAfterADelayKeepsItsFaceUntilItsViewGoesBackToItsPool) {
    Queue(EnumItemType::Amulet, 7, {1, 0});
    Frames(2);
    ItemRefs* view = ViewAt({1, 0});
    ASSERT_NE(view, nullptr);
    platform::GameObject* face = view->itemImage->GetGameObject().Find("AmuletFace");
    ASSERT_NE(face, nullptr);
    Items().DestroyItem(view, 0.5f);
    Frame();
    EXPECT_TRUE(face->ActiveSelf()) << "drawn while its view waits out the delay";
    // These frames have to outlast the 0.5 delay, so a frame must advance the clock by roughly
    // 0.0125 or more; a shorter step would need more frames.
    Frames(40);
    EXPECT_FALSE(face->ActiveSelf()) << "hidden once the view went back to its pool";
}

} // namespace

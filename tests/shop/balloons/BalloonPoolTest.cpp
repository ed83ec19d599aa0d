// The balloon pool in the game's shop scene: a shown balloon starts at the top of the flight zone, falls in
// its fall time while the board is visible and keeps its height while a window hides the board, lands at the
// bottom; one dragged below the bottom lands at release; a balloon hidden and shown again before its object is
// switched off stays visible; and the balloons and the item record survive a restart, a free slot saved as
// null.
#include "shop/ShopTestSupport.h"

#include "shop/balloons/BalloonsBuilder.h"
#include "shop/balloons/BalloonsCommonLogic.h"
#include "shop/balloons/BalloonsFeature.h"

#include "core/save/StoredData.h"
#include "meta/quests/QuestsStoredData.h"
#include "views/ViewsFeature.h"
#include "views/components/SpriteTapCatcher.h"

#include "platform/core/GameObject.h"
#include "platform/input/PointerEventData.h"
#include "platform/json/JsonText.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Balloons::BalloonRefs;
using Balloons::Data::EnumBalloonType;

class BalloonPool : public shoptest::ShopTest {
protected:
    void StartPool() {
        StartShop([](platform::Scene& scene) { Balloons::BuildBalloons(scene); });
    }
    void RestartPool() {
        RestartShop(60, [](platform::Scene& scene) { Balloons::BuildBalloons(scene); });
    }
    Balloons::BalloonsFeature& Pool() const { return Get<Balloons::BalloonsFeature>(); }
    Balloons::BalloonsCommonLogic& Common() const { return Get<Balloons::BalloonsCommonLogic>(); }
    BalloonRefs& ShowItem(Items::Data::ItemTypeAndLevel item) {
        auto data = std::make_shared<Balloons::Data::BalloonData>();
        data->type = EnumBalloonType::Item;
        data->resultItem = item;
        data->price = 100;
        data->discountPrice = 70;
        BalloonRefs* refs = Common().ShowBalloon(data);
        if (!refs)
            throw std::runtime_error("no free slot");
        return *refs;
    }
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.25)
            Frame(0.25);
    }
};

TEST_F(BalloonPool, ABalloonFallsFromTheTopWhileTheBoardIsVisibleAndLands) {
    StartPool();
    BalloonRefs& balloon = ShowItem({Items::Data::EnumItemType::Apple, 1});
    EXPECT_TRUE(balloon.isActive);
    EXPECT_EQ(balloon.data->heightPercent, 100);
    const float fall = Pool().settings.fallTime;
    Seconds(fall / 2);
    EXPECT_NEAR(balloon.data->heightPercent, 50, 3);
    const platform::Rect zone = platform::ui::RectTransform::WorldRect(*Pool().balloonMoveZone);
    const float x = balloon.toMove->GetTransform().localPosition.x;
    EXPECT_GE(x, 0);
    EXPECT_LE(x, zone.width);

    // A window over the board stops the fall.
    Get<Views::ViewsFeature>().isFieldVisible = false;
    const float height = balloon.data->heightPercent;
    Seconds(5);
    EXPECT_EQ(balloon.data->heightPercent, height);
    Get<Views::ViewsFeature>().isFieldVisible = true;

    Seconds(fall / 2 + 1);
    EXPECT_FALSE(balloon.isActive) << "landed";
    EXPECT_FALSE(balloon.data) << "its slot is free again";
    Seconds(Balloons::BalloonsCommonLogic::HideDelay + 1);
    EXPECT_FALSE(balloon.GetGameObject().ActiveSelf());
}

TEST_F(BalloonPool, ABalloonDraggedBelowTheBottomLandsWhenReleased) {
    StartPool();
    BalloonRefs& balloon = ShowItem({Items::Data::EnumItemType::Apple, 1});
    const platform::Rect zone = platform::ui::RectTransform::WorldRect(*Pool().balloonMoveZone);
    platform::input::PointerEventData pointer;
    pointer.position = {zone.x + 100, zone.y + 10};
    balloon.tapCatcher->OnBeginDragWithData.Invoke(pointer);
    pointer.position = {zone.x + 100, zone.y + zone.height + 300};
    balloon.tapCatcher->OnDragWithData.Invoke(pointer);
    Frames(2);
    EXPECT_TRUE(balloon.isActive) << "not while it is held";
    EXPECT_LT(balloon.data->heightPercent, 0);
    balloon.tapCatcher->OnEndDrag.Invoke();
    Frames(1);
    EXPECT_FALSE(balloon.isActive);
}

TEST_F(BalloonPool, ABalloonShownAgainBeforeItsSwitchOffStaysVisible) {
    StartPool();
    BalloonRefs& balloon = ShowItem({Items::Data::EnumItemType::Apple, 1});
    Frames(2);
    ASSERT_TRUE(Common().HideBalloon(balloon, true));
    EXPECT_FALSE(Common().HideBalloon(balloon, true)) << "not on show any more";
    Seconds(1);
    BalloonRefs& again = ShowItem({Items::Data::EnumItemType::Apple, 2});
    EXPECT_EQ(&again, &balloon) << "the first free slot";
    Seconds(Balloons::BalloonsCommonLogic::HideDelay + 1);
    EXPECT_TRUE(balloon.GetGameObject().ActiveSelf());
}

TEST_F(BalloonPool, BalloonsAndTheirRecordSurviveARestart) {
    StartPool();
    ShowItem({Items::Data::EnumItemType::Apple, 1});
    ShowItem({Items::Data::EnumItemType::Apple, 2});
    Common().HideBalloon(*Pool().balloons[0], false);
    Pool().boosterBalloonsQuests.push_back({"first", {Items::Data::EnumItemType::Apple, 2}});
    Seconds(2);
    RestartPool();
    ASSERT_EQ(Pool().balloons.size(), 3u);
    EXPECT_FALSE(Pool().balloons[0]->data) << "a free slot stays free";
    ASSERT_TRUE(Pool().balloons[1]->data);
    EXPECT_TRUE(Pool().balloons[1]->isActive);
    EXPECT_EQ(Pool().balloons[1]->data->resultItem,
              (Items::Data::ItemTypeAndLevel{Items::Data::EnumItemType::Apple, 2}));
    EXPECT_EQ(Pool().balloons[1]->data->discountPrice, 70);
    EXPECT_GE(Pool().balloons[1]->data->heightPercent, 99) << "shown again from the top";
    ASSERT_EQ(Pool().boosterBalloonsQuests.size(), 1u);
    EXPECT_EQ(Pool().boosterBalloonsQuests[0].questID, "first");
    const platform::json::Tree saved = platform::json::Tree::parse(engine->Prefs().GetString("StoredData"));
    ASSERT_TRUE(saved["quests"]["baloons"].is_array());
    EXPECT_TRUE(saved["quests"]["baloons"][0].is_null());
}

} // namespace

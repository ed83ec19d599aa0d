// The balloon pool in the game's shop scene: a shown balloon starts at the top of the flight zone, falls in
// its fall time while the board is visible and keeps its height while a window hides the board, lands at the
// bottom; one dragged below the bottom lands at release; a balloon hidden and shown again before its object is
// switched off stays visible; and the balloons and the item record survive a restart, a free slot saved as
// null. Balloons are lifted above the board only while no window covers it, pop in sparks when used, keep
// to the flight zone's own coordinates when the zone is scaled on screen, and hang their item by its top
// pixel.
#include "shop/ShopTestSupport.h"

#include "shop/balloons/BalloonsBuilder.h"
#include "shop/balloons/BalloonsCommonLogic.h"
#include "shop/balloons/BalloonsFeature.h"
#include "shop/balloons/BalloonsSavesLogic.h"
#include "shop/balloons/IBalloonsSavedPart.h"

#include "game/save/StoredDataRecords.h"
#include "meta/quests/QuestsStoredData.h"
#include "views/ViewsFeature.h"
#include "views/components/SpriteTapCatcher.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/PointerEventData.h"
#include "platform/json/JsonText.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using Balloons::BalloonRefs;
using Balloons::Data::EnumBalloonType;

// The quests' side of the balloons' record, answered as the quests' facade answers it: the balloons' part is
// the quests' own record in the save.
class QuestsRecordStandIn : public framework::SingleBehaviour, public Balloons::IBalloonsSavedPart {
public:
    // With create false and no quests' record this returns null, so a mere read does not add a
    // record to the save. The part returned is the record itself and stays owned by data; the
    // caller must not keep it longer than that.
    Balloons::Data::BalloonsSavedPart* BalloonsPart(SaveAndLoadData::Data::StoredData& data, bool create) override {
        if (!data.quests && create)
            data.quests = std::make_shared<Quests::Data::QuestsStoredData>();
        return data.quests.get();
    }
};

void BuildWithQuests(platform::Scene& scene) {
    scene.CreateRoot("Quests")->AddComponent<QuestsRecordStandIn>();
    Balloons::BuildBalloons(scene);
}

// Works on the balloons as the game's own builder makes them, with real slots, a canvas and
// particles, and goes through the pool's logic to show and hide them.
class BalloonPool : public shoptest::ShopTest {
protected:
    void StartPool() { StartShop(BuildWithQuests); }
    // Must use the same builder as the start: without the quests' record on the new scene there
    // would be nowhere to read the balloons back from.
    void RestartPool() { RestartShop(60, BuildWithQuests); }
    Balloons::BalloonsFeature& Pool() const { return Get<Balloons::BalloonsFeature>(); }
    Balloons::BalloonsCommonLogic& Common() const { return Get<Balloons::BalloonsCommonLogic>(); }
    // Takes the pool's first free slot. The pool returns null when none is left, and as a
    // reference cannot express that, the helper throws, which gtest reports as a failure of the
    // test.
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
    // Moves in quarter seconds and rounds up: 0.3 seconds becomes two frames, or 0.5. Checks made
    // after it need a tolerance for up to one extra step.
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
    // Half the fall time leaves half the height; the 3 percent take up the rounding of the steps.
    EXPECT_NEAR(balloon.data->heightPercent, 50, 3);
    const platform::Rect zone = platform::ui::RectTransform::WorldRect(*Pool().balloonMoveZone);
    const float x = balloon.toMove->GetTransform().localPosition.x;
    EXPECT_GE(x, 0);
    EXPECT_LE(x, zone.width);

    // A window over the board stops the fall.
    Get<Views::ViewsFeature>().isFieldVisible = false;
    const float height = balloon.data->heightPercent;
    Seconds(5);
    // Compared exactly: the height must not move by even one step while the board is hidden.
    EXPECT_EQ(balloon.data->heightPercent, height);
    Get<Views::ViewsFeature>().isFieldVisible = true;

    // The other half of the fall and a second more, which makes up for rounding. Landing frees the
    // slot's data at once, while the object stays switched on for the hide delay checked below.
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
    // Screen y grows downwards here, so adding the zone's height and 300 more puts the pointer
    // below the bottom, and the height percent becomes negative.
    pointer.position = {zone.x + 100, zone.y + zone.height + 300};
    balloon.tapCatcher->OnDragWithData.Invoke(pointer);
    Frames(2);
    EXPECT_TRUE(balloon.isActive) << "not while it is held";
    EXPECT_LT(balloon.data->heightPercent, 0);
    // The landing is held back only by the drag; with the height already below zero, one frame
    // after the release is enough.
    balloon.tapCatcher->OnEndDrag.Invoke();
    Frames(1);
    EXPECT_FALSE(balloon.isActive);
}

TEST_F(BalloonPool, ABalloonShownAgainBeforeItsSwitchOffStaysVisible) {
    StartPool();
    BalloonRefs& balloon = ShowItem({Items::Data::EnumItemType::Apple, 1});
    Frames(2);
    ASSERT_TRUE(Common().HideBalloon(balloon, true));
    // A second hide of the same balloon is refused and reports false, so a caller can tell whether
    // its call was the one that hid it.
    EXPECT_FALSE(Common().HideBalloon(balloon, true)) << "not on show any more";
    // The balloon is shown again while the switch-off of the first hide is still pending.
    Seconds(1);
    BalloonRefs& again = ShowItem({Items::Data::EnumItemType::Apple, 2});
    EXPECT_EQ(&again, &balloon) << "the first free slot";
    // Runs past the moment the first hide would have switched the object off; that pending step
    // must not touch the balloon now in the slot.
    Seconds(Balloons::BalloonsCommonLogic::HideDelay + 1);
    EXPECT_TRUE(balloon.GetGameObject().ActiveSelf());
}

TEST_F(BalloonPool, BalloonsAndTheirRecordSurviveARestart) {
    StartPool();
    ShowItem({Items::Data::EnumItemType::Apple, 1});
    ShowItem({Items::Data::EnumItemType::Apple, 2});
    // Empties the first slot while the second stays filled, so the save has a gap at its start. If
    // slots were packed together when saved, the second balloon would come back as the first.
    Common().HideBalloon(*Pool().balloons[0], false);
    Pool().boosterBalloonsQuests.push_back({"first", {Items::Data::EnumItemType::Apple, 2}});
    // Lets the remaining balloon fall a little, so that a height of 99 or more after the restart
    // means it started again from the top rather than from where it was.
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
    // Reads the stored text itself, since the feature alone would not show how a free slot is
    // written. The null keeps index 0 occupied in the array, so index 1 still belongs to the
    // second slot. The key is spelled as the save has it.
    const platform::json::Tree saved = platform::json::Tree::parse(engine->Prefs().GetString("StoredData"));
    ASSERT_TRUE(saved["quests"]["baloons"].is_array());
    EXPECT_TRUE(saved["quests"]["baloons"][0].is_null());
}

TEST_F(BalloonPool, BalloonsAreLiftedAboveTheBoardOnlyWhileNoWindowCoversIt) {
    StartPool();
    BalloonRefs& balloon = ShowItem({Items::Data::EnumItemType::Apple, 1});
    ASSERT_TRUE(balloon.canvas);
    Frames(2);
    EXPECT_TRUE(balloon.canvas->overrideSorting) << "only the board is open";
    // Opens a real window this time, because the lift depends on the views that are open; ten
    // frames let it appear, and the next check makes sure that it did.
    Shop().OpenShop(Shop::Data::EnumShopPart::EmeraldsPacks);
    Frames(10);
    ASSERT_FALSE(Get<Views::ViewsFeature>().ActiveViews().empty());
    EXPECT_FALSE(balloon.canvas->overrideSorting) << "behind the open window";

    // Held by the player, it stays lifted until it is let go.
    platform::input::PointerEventData pointer;
    pointer.position = platform::ui::RectTransform::WorldPosition(*balloon.toMove);
    // The drag begins with the shop still open, so holding the balloon is the only thing that can
    // lift it now.
    balloon.tapCatcher->OnBeginDragWithData.Invoke(pointer);
    Frames(2);
    EXPECT_TRUE(balloon.canvas->overrideSorting);
    balloon.tapCatcher->OnEndDrag.Invoke();
    // Checked without a frame in between: letting go has to lower the balloon itself, not wait for
    // the next update.
    EXPECT_FALSE(balloon.canvas->overrideSorting);
}

TEST_F(BalloonPool, ABalloonUsedPopsInSparksAndOneThatLandsDoesNot) {
    StartPool();
    BalloonRefs& used = ShowItem({Items::Data::EnumItemType::Apple, 1});
    BalloonRefs& landing = ShowItem({Items::Data::EnumItemType::Apple, 2});
    ASSERT_TRUE(used.ps && landing.ps);
    Frames(2);
    // The second argument tells a balloon that was used, which bursts, from one that merely
    // landed, which does not.
    Common().HideBalloon(used, true);
    Common().HideBalloon(landing, false);
    Frames(3);
    EXPECT_GT(used.ps->ParticleCount(), 0);
    EXPECT_EQ(landing.ps->ParticleCount(), 0);
    Seconds(2);
    EXPECT_EQ(used.ps->ParticleCount(), 0) << "the sparks are gone before the balloon is switched off";
}

TEST_F(BalloonPool, BalloonsKeepToTheZonesOwnCoordinatesWhenTheZoneIsScaledOnScreen) {
    StartPool();
    platform::GameObject& zone = *Pool().balloonMoveZone;
    platform::GameObject* board = zone.Parent();
    ASSERT_TRUE(board);
    // Scales the zone's parent, so the zone covers half its own size on screen. World and local
    // units now differ by a factor of two, and code that mixed them would put the balloon in the
    // wrong place.
    board->GetTransform().localScale = {0.5f, 0.5f};
    const platform::Vector2 size = platform::ui::RectTransform::RectSize(zone);
    BalloonRefs& balloon = ShowItem({Items::Data::EnumItemType::Apple, 1});
    Seconds(Pool().settings.fallTime / 2);
    const platform::Vector2 position = balloon.toMove->GetTransform().localPosition;
    // Local y runs from 0 at the top to the zone's height at the bottom: at 100 percent it is 0,
    // at 50 percent half the height.
    EXPECT_NEAR(position.y, size.y * (1 - balloon.data->heightPercent / 100), 1) << "in the zone's own units";
    EXPECT_GE(position.x, 0);
    EXPECT_LE(position.x, size.x);

    // Dragged on screen, it follows the pointer on screen.
    const platform::Vector2 start = platform::ui::RectTransform::WorldPosition(*balloon.toMove);
    platform::input::PointerEventData pointer;
    // Grabbed 10 pixels off its position and moved to 60 and 110, so the pointer travels 50 and
    // 100. The balloon has to move by the same on screen, keeping the offset of the grab, which is
    // 100 and 200 in the zone's own units.
    pointer.position = start + platform::Vector2{10, 10};
    balloon.tapCatcher->OnBeginDragWithData.Invoke(pointer);
    pointer.position = start + platform::Vector2{60, 110};
    balloon.tapCatcher->OnDragWithData.Invoke(pointer);
    Frames(1);
    const platform::Vector2 moved = platform::ui::RectTransform::WorldPosition(*balloon.toMove);
    EXPECT_NEAR(moved.x - start.x, 50, 0.5);
    EXPECT_NEAR(moved.y - start.y, 100, 0.5);
    // The drag also rewrites the height, so the fall can go on from where the balloon is released.
    // A local y of a quarter of the zone's height gives 75 percent.
    EXPECT_NEAR(balloon.data->heightPercent, (size.y - balloon.toMove->GetTransform().localPosition.y) * 100 / size.y,
                0.01);
    balloon.tapCatcher->OnEndDrag.Invoke();
}

TEST(BalloonItemImage, TheItemHangsByItsTopmostOpaquePixelNearTheMiddle) {
    using Balloons::BalloonsCommonLogic;
    // Offsets are measured from the middle, (40, 40). The top row therefore gives 79 - 40 = 39,
    // while 40, half the height, is the answer when no opaque pixel is found.
    const platform::Rect rect{0, 0, 80, 80}; // steps of 2 pixels; the top row is y = 79
    struct Case {
        const char* name;
        std::function<bool(int x, int y)> opaque;
        platform::Vector2 offset;
    };
    // Rows are searched from the top, and within a row from the middle outwards, left before
    // right: with 38 and 42 both opaque the result is -2. A pixel at (30, 70) gives (-10, 30)
    // although the middle is opaque from row 50 down. Twelve steps of two pixels reach columns 16
    // to 64, so the last two cases, opaque only outside them, fall back to (0, 40).
    const Case cases[] = {
        {"nothing opaque", [](int, int) { return false; }, {0, 40}},
        {"opaque to the top", [](int, int) { return true; }, {0, 39}},
        {"the middle first", [](int x, int y) { return y <= 60 && (x == 40 || x == 38 || x == 42); }, {0, 20}},
        {"then one step left", [](int x, int y) { return y <= 60 && (x == 38 || x == 42); }, {-2, 20}},
        {"then one step right", [](int x, int y) { return y <= 60 && x == 42; }, {2, 20}},
        {"a higher row wins over the middle", [](int x, int y) { return (x == 30 && y <= 70) || y <= 50; }, {-10, 30}},
        {"beyond twelve steps is not searched", [](int x, int) { return x < 16; }, {0, 40}},
        {"middle columns clear down to the bottom", [](int x, int) { return x < 14 || x > 64; }, {0, 40}},
    };
    for (const Case& c : cases) {
        // The clear pixels have an alpha of one half, not zero, so the test also requires that a
        // half-transparent pixel does not count as opaque.
        const auto alpha = [&](int x, int y) { return c.opaque(x, y) ? 1.0f : 0.5f; };
        const platform::Vector2 offset = BalloonsCommonLogic::GetItemImageOffset(alpha, rect);
        EXPECT_FLOAT_EQ(offset.x, c.offset.x) << c.name;
        EXPECT_FLOAT_EQ(offset.y, c.offset.y) << c.name;
    }
    // A sprite's rectangle inside a larger texture counts from the rectangle.
    const auto inner = [](int x, int y) { return x >= 100 && x < 140 && y >= 200 && y < 230 ? 1.0f : 0.0f; };
    // The alpha is asked for in the texture's coordinates, starting at (100, 200), so the middle
    // is (120, 220). A search that began at the texture's corner would find only clear pixels.
    const platform::Vector2 offset = BalloonsCommonLogic::GetItemImageOffset(inner, {100, 200, 40, 40});
    EXPECT_FLOAT_EQ(offset.x, 0);
    EXPECT_FLOAT_EQ(offset.y, 9) << "the row 229, nine above the middle at 220";
}

TEST_F(BalloonPool, AnItemBalloonHangsItsItemBelowTheEndOfItsString) {
    StartPool();
    BalloonRefs& balloon = ShowItem({Items::Data::EnumItemType::Apple, 1});
    const platform::Vector2 hang = balloon.itemImage->GetGameObject().GetTransform().localPosition;
    // However the picture is drawn, its top is at or below the string's end and its middle not far aside.
    EXPECT_GE(hang.y, 0);
    EXPECT_LE(hang.y, 40);
    // The limit of 24 is twelve steps of two pixels, the furthest the search goes to either side
    // in the 80-pixel rectangle of the test above.
    EXPECT_LE(std::abs(hang.x), 24);
}

} // namespace

TEST_F(BalloonPool, WithoutTheQuestsRecordTheBalloonsKeepNothingAndSaySoOnce) {
    // Created before the shop starts, so an error logged while the scene is being built or first
    // saved is counted too.
    platform::LogCapture log;
    StartShop([](platform::Scene& scene) { Balloons::BuildBalloons(scene); });
    ShowItem({Items::Data::EnumItemType::Apple, 1});
    Get<Balloons::BalloonsSavesLogic>().SaveData();
    // A save can run many times in a session; the second call must meet the same missing record
    // without logging it again.
    Get<Balloons::BalloonsSavesLogic>().SaveData();
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "BalloonsSavesLogic.SaveData: nothing on the scene implements"), 1);
    // Rebuilt without the quests' record as well, so a balloon found here could only have been
    // kept somewhere else.
    RestartShop(60, [](platform::Scene& scene) { Balloons::BuildBalloons(scene); });
    EXPECT_FALSE(Pool().balloons[0]->data) << "nothing was kept";
}

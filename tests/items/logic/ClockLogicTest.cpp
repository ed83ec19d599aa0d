/*
 * Drops a clock on other items of a board built with the special items and checks what it changes:
 * the cook time of a mortar or the last-use stamp of a kombucha. Items are queued first and get
 * their views in the frames run afterwards, so each drop stands between two runs of frames. A
 * clock that did its work is gone from its cell, while one that changed nothing stays.
 */
#include "items/SpecialsTestSupport.h"

#include "items/logic/ClockLogic.h"
#include "items/logic/SpecialItemsBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace specialstest;
using Items::Logic::ClockLogic;

constexpr int64_t Stamp = 638'000'000'000'000'000;

class ClockLogicTest : public SpecialsTest {
protected:
    void SetUp() override {
        StartWith(SpecialSettings(), [](platform::Scene& scene) { Items::BuildSpecialItems(scene); });
    }

    // The cook time is the value a clock shortens. A start stamp other than zero marks the mortar
    // as cooking, so a test stops it by setting the stamp to 0.
    std::shared_ptr<ItemData> CookingMortar(float cookSeconds, Common::Vec2Int cell) {
        auto mortar = Queue(EnumItemType::Mortar, 6, cell);
        mortar->cookingRecipe = std::make_shared<Items::Settings::RecipeSettings>();
        mortar->cookingRecipe->result = {EnumItemType::Apple, 3};
        mortar->cookingRecipe->cookTimeInSeconds = cookSeconds;
        mortar->startCookRecipeTicks = Stamp;
        return mortar;
    }
};

TEST_F(ClockLogicTest, ALevelThreeClockTakesFiveMinutesOffACookingMortar) {
    struct Case {
        const char* name;
        int32_t clockLevel;
        int32_t mortarLevel;
        bool cooking;
        float before;
        float after;
        bool used;
    };
    // Five minutes are 300 seconds: 500 becomes 200, while 200 stops at 0 instead of going to
    // -100.
    const Case cases[] = {
        {"level-3 clock on a cooking level-6 mortar", 3, 6, true, 500.0f, 200.0f, true},
        {"a recipe with less left completes", 3, 6, true, 200.0f, 0.0f, true},
        {"a level-2 clock changes nothing", 2, 6, true, 500.0f, 500.0f, false},
        {"a mortar below level 6 changes nothing", 3, 5, true, 500.0f, 500.0f, false},
        {"a mortar that does not cook changes nothing", 3, 6, false, 500.0f, 500.0f, false},
    };
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes a column of its own, since the mortars and the unused clocks of earlier
        // cases stay on the board.
        const Common::Vec2Int clockCell{x, 0};
        const Common::Vec2Int mortarCell{x, 1};
        ++x;
        auto clock = Queue(EnumItemType::Clock, c.clockLevel, clockCell);
        auto mortar = CookingMortar(c.before, mortarCell);
        mortar->typeAndLevel.level = c.mortarLevel;
        if (!c.cooking)
            mortar->startCookRecipeTicks = 0;
        Frames(2);
        auto result = Drop(clock, mortar);
        Frames(2);
        EXPECT_FLOAT_EQ(mortar->cookingRecipe->cookTimeInSeconds, c.after);
        EXPECT_EQ(ViewAt(clockCell) == nullptr, c.used);
        EXPECT_EQ(result->noNeedToSwap, c.used);
        EXPECT_NE(ViewAt(mortarCell), nullptr);
    }
}

TEST_F(ClockLogicTest, ALevelThreeClockMovesAKombuchasLastUseBackFiveMinutes) {
    auto clock = Queue(EnumItemType::Clock, 3, {0, 0});
    auto kombucha = Queue(EnumItemType::Bkombucha, 1, {1, 0});
    kombucha->lastUseTicks = Stamp;
    Frames(2);
    Drop(clock, kombucha);
    Frames(2);
    EXPECT_EQ(kombucha->lastUseTicks, Stamp - ClockLogic::TicksOffKombucha);
    EXPECT_EQ(ViewAt({0, 0}), nullptr);

    // The first clock was used up, so its cell is free for this one.
    auto second = Queue(EnumItemType::Clock, 3, {0, 0});
    Frames(2);
    Drop(kombucha, second);
    Frames(2);
    EXPECT_EQ(kombucha->lastUseTicks, Stamp - ClockLogic::TicksOffKombucha) << "the clock acts only when dragged";
    EXPECT_NE(ViewAt({0, 0}), nullptr);
}

} // namespace

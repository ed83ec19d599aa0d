// The room bubbles' pool: the per-kind limits, reuse of hidden bubbles, the pool's overall limit, and the
// priority rule that hides the bubbles of characters behind higher room objects.
#include "meta/room/RoomBubbles.h"
#include "meta/room/RoomPriorityBubbles.h"

#include "support/HeadlessEngine.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using Room::Data::EnumRoomObject;
using Room::Refs::BubbleWithItemRefs;
using Room::Refs::RoomBubbles;

// Bubble makes a small template for one kind of bubble, and the fixture hands five of them to the
// pool and counts its spawn announcements. One test asks for each kind until the pool answers
// null, then hides a bubble and asks again. The other test gives lists of present room objects to
// the priority component and checks which marker priorities may show bubbles. The fixture builds a
// new engine, scene and pool for each test, so the announcement count starts at zero.
platform::ObjectTemplate Bubble(int items, bool arrow) {
    platform::ObjectTemplate t;
    t.name = std::string(arrow ? "Arrow" : "Plain") + std::to_string(items);
    // The lambda takes both values by copy because it runs when a bubble is instantiated, after
    // Bubble has returned.
    t.build = [items, arrow](platform::GameObject& object) {
        auto* bubble = object.AddComponent<BubbleWithItemRefs>();
        bubble->withArrow = arrow;
        for (int i = 0; i < items; ++i)
            bubble->items.emplace_back(object.CreateChild("Item")->AddComponent<Room::Refs::ItemAtQuestAtRoomRefs>());
    };
    return t;
}

class RoomBubblesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.RegisterScene("Room", [](platform::Scene&) {});
        platform::Scene* scene = engine.LoadScene("Room");
        platform::GameObject* marker = scene->CreateRoot("Marker");
        priorities = scene->CreateRoot("Priorities")->AddComponent<Room::RoomPriorityBubbles>();
        pool = marker->AddComponent<RoomBubbles>();
        pool->containerForBubble = marker->CreateChild("Bubbles");
        pool->withArrowAnd1Item.bubbleTemplate = Bubble(1, true);
        pool->withArrowAnd2Item.bubbleTemplate = Bubble(2, true);
        pool->withArrowAnd3Item.bubbleTemplate = Bubble(3, true);
        pool->bubble1Item.bubbleTemplate = Bubble(1, false);
        pool->bubble2Item.bubbleTemplate = Bubble(2, false);
        spawned = pool->OnSpawned.Subscribe([this](BubbleWithItemRefs&) { ++announced; });
    }

    platform::Engine engine{testsupport::HeadlessEngineOptions()};
    RoomBubbles* pool = nullptr;
    Room::RoomPriorityBubbles* priorities = nullptr;
    int announced = 0;
    framework::Connection spawned;
};

TEST_F(RoomBubblesTest, EachKindSpawnsUpToItsLimitAndAHiddenBubbleIsReused) {
    struct Case {
        const char* name;
        int items;
        bool arrow;
        int limit;
    };
    for (const Case& c :
         {Case{"one item", 1, false, 3}, Case{"two items", 2, false, 1}, Case{"arrow, one item", 1, true, 1},
          Case{"arrow, two items", 2, true, 1}, Case{"arrow, three items", 3, true, 1},
          Case{"three items without arrow", 3, false, 0}, Case{"four items", 4, true, 0}}) {
        SCOPED_TRACE(c.name);
        std::vector<BubbleWithItemRefs*> got;
        // Asks once more than the limit, so the last answer is the refusal: limit 3 means four
        // requests with got[3] null, and limit 0 means a single request that is refused.
        for (int i = 0; i <= c.limit; ++i)
            got.push_back(pool->FindBubble(c.arrow, c.items));
        for (int i = 0; i < c.limit; ++i) {
            ASSERT_NE(got[static_cast<size_t>(i)], nullptr) << i;
            EXPECT_EQ(got[static_cast<size_t>(i)]->items.size(), static_cast<size_t>(c.items));
        }
        EXPECT_EQ(got.back(), nullptr) << "past the kind's limit";
        if (c.limit > 0) {
            // With the kind at its limit, hiding one bubble is what makes a further request
            // succeed; the same pointer coming back shows that nothing new was spawned.
            got.front()->GetGameObject().SetActive(false);
            EXPECT_EQ(pool->FindBubble(c.arrow, c.items), got.front()) << "the hidden one again";
        }
    }
    // The limits add up to 3 + 1 + 1 + 1 + 1 = 7. Refused requests and the reused bubbles add
    // nothing to the list and announce nothing.
    EXPECT_EQ(pool->SpawnedBubbles().size(), 7u);
    EXPECT_EQ(announced, 7);
}

TEST_F(RoomBubblesTest, MarkersBehindAHigherRoomObjectShowNoBubbles) {
    priorities->_config._priorities = {{static_cast<EnumRoomObject>(1), 5}, {static_cast<EnumRoomObject>(2), 2}};
    struct Case {
        const char* name;
        std::vector<EnumRoomObject> present;
        int current;
    };
    for (const Case& c :
         {Case{"nothing present", {}, 0}, Case{"an object without a priority", {EnumRoomObject::None}, 0},
          Case{"priority 2", {static_cast<EnumRoomObject>(2)}, 2},
          Case{"the highest wins", {static_cast<EnumRoomObject>(2), static_cast<EnumRoomObject>(1)}, 5}}) {
        SCOPED_TRACE(c.name);
        priorities->UpdatePriority(c.present);
        EXPECT_EQ(priorities->CurrentPriority, c.current);
        // A marker may show its bubbles when its own priority is at least the current one. At
        // current 2, priority 0 is refused while 4 and 5 pass; at current 5, both 0 and 4 are
        // refused and 5 still passes.
        EXPECT_EQ(priorities->CanShowBubbles(0), c.current == 0);
        EXPECT_TRUE(priorities->CanShowBubbles(5));
        EXPECT_EQ(priorities->CanShowBubbles(4), c.current <= 4);
    }
}

} // namespace

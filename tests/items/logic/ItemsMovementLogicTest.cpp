// Picking items up and putting them down: which items can be carried, what a release records, and the
// carried item drawn above the board's cover, and the trail that follows an item only while it is carried or flies.
#include "items/MatchTestSupport.h"

#include "items/logic/ItemsMovementLogic.h"
#include "items/refs/CellRefs.h"
#include "items/refs/FieldLayersRefs.h"

#include "platform/particles/ParticleSystem.h"

using namespace boardtest;

namespace {

// The tests call the movement logic directly instead of going through pointer events, so each one
// decides exactly which cell reports the start or the end of a drag.
class Dragging : public MergeTest {
protected:
    // The result of the search is dereferenced unchecked, so a test must call StartMerge before
    // using this.
    Items::Logic::ItemsMovementLogic& Movement() const {
        return *engine.FindObjectOfType<Items::Logic::ItemsMovementLogic>(true);
    }
    Items::Refs::CellRefs* Cell(Common::Vec2Int at) const { return Items().GetCell(EnumField::Main, at); }
};

} // namespace

TEST_F(Dragging, OnlyAnOpenedMovableItemThatIsNotBeingRepairedIsPickedUp) {
    StartMerge();
    auto opened = Queue(EnumItemType::Apple, 1, {0, 0});
    auto locked = Queue(EnumItemType::Apple, 1, {1, 0}, EnumItemAccessState::Locked);
    auto closed = Queue(EnumItemType::Apple, 1, {2, 0}, EnumItemAccessState::Closed);
    auto repairing = Queue(EnumItemType::Herb, 1, {3, 0});
    auto fixed = Queue(EnumItemType::Herb, 1, {4, 0});
    Frame();
    // The repair flag sits on the item's data, while movingDisabled sits on the record behind its
    // view. A view exists only once a frame has passed, so Frame has to come before both.
    repairing->isRepairing = true;
    View(fixed)->record->movingDisabled = true;
    struct Case {
        Common::Vec2Int cell;
        bool picked;
    };
    // The one cell that can be picked up comes last, because nothing here ends a drag: had it come
    // earlier, draggingItem would still be set for the later cases and their expected null would
    // fail. Nothing is queued at {5, 5}, so it covers a drag started on an empty cell.
    for (const Case& c : {Case{{1, 0}, false},
                          {{2, 0}, false},
                          {{3, 0}, false},
                          {{4, 0}, false},
                          {{5, 5}, false},
                          Case{{0, 0}, true}}) {
        Movement().CellBeginDrag(Cell(c.cell));
        EXPECT_EQ(Items().draggingItem != nullptr, c.picked) << c.cell.x << "," << c.cell.y;
    }
    EXPECT_EQ(Items().draggingItem, View(opened));
    Movement().CellBeginDrag(Cell({0, 0}));
    EXPECT_EQ(Items().draggingItem, View(opened)) << "a second drag start while carrying is ignored";
}

TEST_F(Dragging, AReleasePostsOneDropWithItsCellAndTheSameItemReleasedAgainIsAnotherDrop) {
    StartMerge();
    auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    // The addresses of the records are kept, not copies, so the comparison at the end proves that
    // both events told of the very same record.
    std::vector<const Items::Data::BoardItem*> begun, ended;
    auto b = Items().OnBeginDrag.Subscribe([&](const Items::Data::BoardItem& item) { begun.push_back(&item); });
    auto e = Items().OnEndDrag.Subscribe([&](const Items::Data::BoardItem& item) { ended.push_back(&item); });
    Movement().CellBeginDrag(Cell({0, 0}));
    Frame();
    const auto* layers = Items().fieldItemsLayers[0].Get();
    EXPECT_EQ(View(apple)->GetGameObject().Parent(), layers->carriedLayers[0].Get())
        << "carried above every screen of the board";
    EXPECT_GT(View(apple)->GetGameObject().GetTransform().localScale.x, 1.0f) << "and lifted";
    // No frame runs between here and the second release. The requests therefore stay in the queue
    // to be read, and the second one brings the count from 1 to 2.
    Movement().CellEndDrag(Cell({6, 8}));
    ASSERT_EQ(Items().dropRequests.size(), 1u);
    EXPECT_EQ(Items().dropRequests[0].item, View(apple));
    EXPECT_EQ(Items().dropRequests[0].data, apple);
    EXPECT_EQ(Items().dropRequests[0].cell, Cell({6, 8})) << "the cell that reported the release";
    EXPECT_EQ(Items().draggingItem, nullptr);
    Movement().CellBeginDrag(Cell({0, 0}));
    // A release that no cell reported is still posted, with a null cell, so whatever reads the
    // requests has to expect one.
    Movement().CellEndDrag(nullptr);
    ASSERT_EQ(Items().dropRequests.size(), 2u) << "the same item released again is a new drop";
    EXPECT_EQ(Items().dropRequests[1].cell, nullptr);
    // This builds a vector of two equal pointers, one for each of the two pickups.
    EXPECT_EQ(begun, (std::vector<const Items::Data::BoardItem*>(2, View(apple)->record.get())));
    EXPECT_EQ(ended, begun);
    // Both the layer and the scale return over time, so the test waits 40 frames before it expects
    // the board's own layer and a scale of exactly 1.
    Frames(40);
    EXPECT_EQ(View(apple)->GetGameObject().Parent(), layers->layers[0].Get()) << "back once it has settled";
    EXPECT_FLOAT_EQ(View(apple)->GetGameObject().GetTransform().localScale.x, 1.0f) << "at its own size";
}

TEST_F(Dragging, ATrailFollowsOnlyACarriedOrFlyingItemAndLeavesTheSparksAnAlwaysFollowingOneWould) {
    StartMerge();
    auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
    Frames(3);
    ItemRefs* view = View(apple);
    ASSERT_NE(view, nullptr);
    platform::particles::ParticleSystem& trail = *view->trailPs;
    // Resting is a state apart from stopped: a still item's trail goes on playing while it rests.
    EXPECT_TRUE(trail.IsPlaying());
    EXPECT_TRUE(trail.IsResting()) << "a still item's trail rests";

    // The same trail beside it that nobody rests.
    auto& always = *trail.GetGameObject().AddComponent<platform::particles::ParticleSystem>();
    always.looping = trail.looping;
    always.rateOverDistance = trail.rateOverDistance;
    always.maxParticles = trail.maxParticles;
    always.startLifetime = trail.startLifetime;
    always.startSpeed = trail.startSpeed;
    always.startSize = trail.startSize;
    always.shapeRadius = trail.shapeRadius;
    always.simulationSpace = trail.simulationSpace;
    always.customSimulationSpace = trail.customSimulationSpace;
    // With equal settings and the same seed both systems make the same random choices, so a
    // difference in count or position can come only from the resting.
    trail.Seed(11);
    always.Seed(11);
    always.Play();
    int compared = 0, flying = 0;
    // The count is asserted first because the loop indexes both particle lists with one bound. A
    // failed assertion leaves just this lambda, and the test goes on with the next frame.
    const auto same = [&](const char* when) {
        ++compared;
        ASSERT_EQ(trail.ParticleCount(), always.ParticleCount()) << when << ", frame " << compared;
        for (int i = 0; i < trail.ParticleCount(); ++i) {
            EXPECT_NEAR(trail.Particles()[i].position.x, always.Particles()[i].position.x, 1e-3) << when;
            EXPECT_NEAR(trail.Particles()[i].position.y, always.Particles()[i].position.y, 1e-3) << when;
        }
    };

    auto& input = engine.GetInput();
    // Carried to a point off a cell's centre, so that it flies the rest of the way.
    const platform::Vector2 start = CellCentre({0, 0}), end = CellCentre({4, 3}) + platform::Vector2{30, 20};
    input.QueuePointer({platform::PointerEvent::Type::Move, start});
    Movement().CellBeginDrag(Cell({0, 0}));
    EXPECT_FALSE(trail.IsResting()) << "picked up, it follows at once";
    // The float divisor matters: i / 12.0f moves the pointer by a twelfth each frame and reaches
    // end exactly at i = 12, whereas an integer division would give 0 until the last step.
    for (int i = 1; i <= 12; ++i) {
        input.QueuePointer({platform::PointerEvent::Type::Move, platform::Vector2::Lerp(start, end, i / 12.0f)});
        Frame();
        EXPECT_FALSE(trail.IsResting());
        same("carried");
    }
    EXPECT_GT(trail.ParticleCount(), 0) << "the carried item leaves sparks";
    Movement().CellEndDrag(nullptr);
    // The 120 frames cover the flight and the fading that follows. Comparing in all of them shows
    // that going back to rest does not cut short sparks already in the air. The counter proves
    // that the flying branch was entered at all.
    for (int i = 0; i < 120; ++i) {
        Frame();
        same("let go");
        if (view->record->IsReturning()) {
            ++flying;
            EXPECT_FALSE(trail.IsResting()) << "it follows while it flies";
        }
    }
    EXPECT_GT(flying, 0);
    EXPECT_TRUE(trail.IsResting()) << "settled, it rests";
    EXPECT_EQ(trail.ParticleCount(), 0) << "and its sparks have faded";

    // Moved while resting (not carried, not flying), it leaves nothing.
    PutAt(*view, CellCentre({6, 8}));
    // The frames after the jump give a following trail the chance to emit for the distance
    // covered, so a count of 0 shows that it really rested.
    Frames(2);
    EXPECT_EQ(trail.ParticleCount(), 0);
}

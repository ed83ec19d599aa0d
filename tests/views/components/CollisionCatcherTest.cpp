// The physics relay over overlapping rectangles: contacts announced once when they begin and once when they
// end, triggers apart from collisions, and nothing while the step is switched off.
#include "views/components/CollisionCatcher.h"

#include "views/ViewsTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"

#include <string>
#include <vector>

using Common::CollisionCatcher;
using platform::physics::Collider2D;
using platform::physics::Collision2D;
using platform::physics::Physics2D;

namespace {

// Mover covers x 0 to 100 and Wall x 300 to 400 in the same rows, so the mover's x alone decides
// whether they overlap. The catcher sits on the mover, and every notification becomes a string in
// `heard`, which lets a test compare kind, partner and order in one go.
class CollisionCatcherTest : public viewstest::ViewsTest {
protected:
    CollisionCatcherTest() {
        // With the automatic step on, each Frame() also runs physics; one test turns it off again
        // to step by hand.
        engine.Settings().physicsAutoSimulation = true;
        Physics2D::Of(engine);
        mover = Body("Mover", {0, 0, 100, 100});
        wall = Body("Wall", {300, 0, 100, 100});
        catcher = mover->AddComponent<CollisionCatcher>();
        catcher->OnTriggerEnter.AddListener([this](Collider2D& other) { Heard("trigger enter", other); });
        catcher->OnTriggerExit.AddListener([this](Collider2D& other) { Heard("trigger exit", other); });
        catcher->OnCollisionEnter.AddListener([this](const Collision2D& c) {
            // In the relayed contact, `collider` is the catcher's own side and `otherCollider` the
            // partner. Swapping them would make the log name Mover instead of Wall.
            EXPECT_EQ(&c.collider->GetGameObject(), mover);
            Heard("collision enter", *c.otherCollider);
        });
        catcher->OnCollisionExit.AddListener([this](const Collision2D& c) { Heard("collision exit", *c.otherCollider); });
    }
    platform::GameObject* Body(const std::string& name, platform::Rect r) {
        platform::GameObject* body = platform::test::MakeBox(canvas, name, r);
        body->AddComponent<Collider2D>();
        return body;
    }
    // Jumps to the x and runs one frame, so whatever the step announces is in `heard` on return.
    void MoveTo(float x) {
        mover->GetTransform().localPosition.x = x;
        Frame();
    }
    void Heard(const std::string& what, Collider2D& other) { heard.push_back(what + " " + other.GetGameObject().Name()); }

    platform::GameObject* mover = nullptr;
    platform::GameObject* wall = nullptr;
    CollisionCatcher* catcher = nullptr;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(CollisionCatcherTest, AnOverlapIsACollisionThatBeginsOnceAndEndsOnce) {
    MoveTo(200); // its right edge touches the wall: no overlap
    EXPECT_TRUE(heard.empty());
    // At 250 the mover reaches to 350, 50 pixels into the wall. At 260 the same contact goes on
    // and must add nothing to the log.
    MoveTo(250);
    MoveTo(260);
    MoveTo(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"collision enter Wall", "collision exit Wall"}));
}

TEST_F(CollisionCatcherTest, ATriggerOnEitherSideMakesATriggerContactAndBothSidesHearIt) {
    // Writes to the same log as the catcher, so the expected list also fixes the order of the two
    // sides: the mover's first, then the wall's.
    struct WallHears : platform::Component, platform::physics::ICollisionHandler2D {
        std::vector<std::string>* out = nullptr;
        void OnTriggerEnter2D(Collider2D& other) override { out->push_back("wall: enter " + other.GetGameObject().Name()); }
        void OnTriggerExit2D(Collider2D& other) override { out->push_back("wall: exit " + other.GetGameObject().Name()); }
    };
    // The mover's collider stays an ordinary one; a trigger on one side is enough to turn the pair
    // into a trigger contact.
    wall->GetComponent<Collider2D>()->isTrigger = true;
    wall->AddComponent<WallHears>()->out = &heard;
    MoveTo(250);
    MoveTo(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"trigger enter Wall", "wall: enter Mover", "trigger exit Wall",
                                                "wall: exit Mover"}));
}

TEST_F(CollisionCatcherTest, AnInactiveColliderEndsItsContactsAndADestroyedOneLeavesSilently) {
    MoveTo(250);
    wall->SetActive(false);
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"collision enter Wall", "collision exit Wall"}));

    // The mover still stands at 250, so showing the wall again begins a new contact. Clearing the
    // log afterwards leaves room for nothing but what the destruction announces.
    wall->SetActive(true);
    Frame();
    heard.clear();
    engine.DestroyImmediate(wall);
    Frame();
    EXPECT_TRUE(heard.empty());
    // The silent end must still drop the pair from the contact list, or it would keep referring to
    // a destroyed collider.
    EXPECT_EQ(Physics2D::Of(engine).ContactCount(), 0u);
}

TEST_F(CollisionCatcherTest, WithTheStepSwitchedOffNothingIsAnnouncedUntilItIsRunByHand) {
    engine.Settings().physicsAutoSimulation = false;
    MoveTo(250);
    EXPECT_TRUE(heard.empty());
    // The overlap has existed since MoveTo(250); a single manual step finds and announces it.
    Physics2D::Of(engine).Simulate();
    EXPECT_EQ(heard, (std::vector<std::string>{"collision enter Wall"}));
}

TEST_F(CollisionCatcherTest, ACatcherWithoutListenersTakesEveryNotification) {
    CollisionCatcher* silent = wall->AddComponent<CollisionCatcher>();
    MoveTo(250);
    MoveTo(0);
    EXPECT_EQ(silent->OnCollisionEnter.ListenerCount(), 0);
    EXPECT_EQ(heard.size(), 2u) << "the other side still heard both";
}

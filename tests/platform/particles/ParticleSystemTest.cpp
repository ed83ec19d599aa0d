// The particle emitter: how many particles bursts, rates and the cap let live, how long they live, how
// they move and change colour and size over life, the simulation spaces, the engine's frame step and the
// renderer's drawing of them.
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSimulation.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::particles;

namespace {

// Shared scene for the emitter tests: one engine with a canvas and one emitter on it. GoogleTest
// builds a new fixture for each test, so settings carry over between the cases of one test but not
// between tests. That is why the table loops below clear and reset the emitter themselves.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        canvas = test::MakeCanvas(engine);
        emitterObject = test::MakeBox(canvas, "Emitter", {500, 900, 80, 80});
        // With the pivot in the middle, localPosition names the centre of the 80 x 80 box: 500 +
        // 40 and 900 + 40 give (540, 940). Tests that check birth places or pixels rely on that
        // point.
        emitterObject->GetTransform().pivot = {0.5f, 0.5f};
        emitterObject->GetTransform().localPosition = {540, 940};
        ps = emitterObject->AddComponent<ParticleSystem>();
        // A fixed seed makes the random draws repeat from run to run. Zero speed keeps particles
        // where they were born, and a 10 second life outlasts the steps of the tests that keep it,
        // so a count shows births alone. Tests about motion or death set their own values.
        ps->Seed(7);
        ps->startSpeed = 0;
        ps->startLifetime = 10;
    }

    // The tests drive this engine by hand, through Tick or a renderer's Draw. The pointers below
    // are plain references into its scene, and the fixture deletes none of them.
    Engine engine;
    GameObject* canvas = nullptr;
    GameObject* emitterObject = nullptr;
    ParticleSystem* ps = nullptr;
};

// Steps each emitter six times by 0.25 s, half a second past its one second cycle, so the last two
// counts show what happens after the cycle's end: a single cycle adds nothing, a looping one
// starts again.
TEST_F(ParticleSystemTest, CountsFollowBurstsRatesCyclesAndTheCap) {
    struct Case {
        std::string name;
        float rate;
        std::vector<Burst> bursts;
        bool looping;
        int maxParticles;
        // With rate 6, a step owes 1.5 particles: 1 is born and the half is carried, so the totals
        // run 1, 3, 4, 6. In the looping case the fourth step ends exactly on 1.0 s and already
        // includes the next cycle's burst at 0, hence 5. In the capped case 3 + 2 gives 5, and the
        // next 2 births are cut to 1 by the cap of 6.
        std::vector<int> countAfterEachQuarterSecond; // the cycle lasts 1 second
    };
    const std::vector<Case> cases = {
        {"a burst at the start comes out on Play", 0, {{0, 5}}, false, 100, {5, 5, 5, 5, 5, 5}},
        {"a later burst comes out when its time passes", 0, {{0.5f, 3}}, false, 100, {0, 3, 3, 3, 3, 3}},
        {"a rate owes its fractions to the next step", 6, {}, false, 100, {1, 3, 4, 6, 6, 6}},
        {"a looping cycle repeats its bursts", 0, {{0, 2}, {0.5f, 1}}, true, 100, {2, 3, 3, 5, 5, 6}},
        {"the cap stops births", 8, {{0, 3}}, true, 6, {5, 6, 6, 6, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one emitter, and its particles live 10 seconds; without the clearing,
        // those of the last case would be counted in this one.
        ps->Stop(true);
        ps->rateOverTime = c.rate;
        ps->bursts = c.bursts;
        ps->looping = c.looping;
        ps->maxParticles = c.maxParticles;
        ps->Play();
        std::vector<int> counts;
        for (size_t i = 0; i < c.countAfterEachQuarterSecond.size(); ++i) {
            ps->Simulate(0.25f);
            counts.push_back(ps->ParticleCount());
        }
        EXPECT_EQ(counts, c.countAfterEachQuarterSecond);
        // After 1.5 s a single cycle has ended by itself, while a looping emitter still plays.
        EXPECT_EQ(ps->IsPlaying(), c.looping);
    }
}

// Separates the two ends of an emitter: IsPlaying ends with the 0.2 s cycle, IsAlive with the last
// particle. The steps bring the particles' age to 0.3, 0.49 and 0.51 s, close on both sides of
// their 0.5 s lifetime.
TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndTheEmitterGoesQuiet) {
    ps->startLifetime = 0.5f;
    ps->bursts = {{0, 4}};
    ps->duration = 0.2f;
    ps->Play();
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->ParticleCount(), 4);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    ps->Simulate(0.19f);
    EXPECT_EQ(ps->ParticleCount(), 4);
    ps->Simulate(0.02f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    // Stop keeps the living ones, Stop with clear removes them.
    ps->Play();
    // No Simulate runs between Play and Stop, so the 4 particles expected next show that Play
    // itself gives birth to a burst at time 0.
    ps->Stop();
    EXPECT_EQ(ps->ParticleCount(), 4);
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverLife) {
    ps->startLifetime = 2;
    ps->startSize = 20;
    ps->startColor = {1, 0.5f, 0, 0.8f};
    // Keys hold a fraction of life and a factor for the start value, taken channel by channel and
    // blended linearly between neighbouring keys. At a quarter of life the colour is halfway from
    // the first key to the second, so alpha is 0.75, and the size factor is also 0.75, which gives
    // 20 x 0.75 = 15.
    ps->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {0.5f, {0, 1, 1, 0.5f}}, {1, {0, 0, 0, 0}}};
    ps->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    ps->bursts = {{0, 1}};
    ps->Play();
    const Particle& born = ps->Particles().front();
    EXPECT_FLOAT_EQ(ps->SizeOf(born), 20);
    EXPECT_FLOAT_EQ(ps->ColorOf(born).a, 0.8f);

    ps->Simulate(0.5f); // a quarter of its life
    const Particle& p = ps->Particles().front();
    const Color c = ps->ColorOf(p);
    EXPECT_FLOAT_EQ(c.r, 0.5f); // 1 x halfway from 1 to 0
    EXPECT_FLOAT_EQ(c.g, 0.5f); // 0.5 x 1
    EXPECT_FLOAT_EQ(c.b, 0.0f); // 0 x anything
    EXPECT_FLOAT_EQ(c.a, 0.6f); // 0.8 x 0.75
    EXPECT_FLOAT_EQ(ps->SizeOf(p), 15);

    // No keys: the start values as they are.
    ps->colorOverLifetime.keys.clear();
    // The same particle is asked again without a step, so the curves must be applied when SizeOf
    // and ColorOf are called and not stored in the particle.
    ps->sizeOverLifetime.keys.clear();
    EXPECT_FLOAT_EQ(ps->ColorOf(p).g, 0.5f);
    EXPECT_FLOAT_EQ(ps->SizeOf(p), 20);
}

TEST_F(ParticleSystemTest, VelocitySpreadsInsideTheConeAndGravityBendsIt) {
    ps->startSpeed = 100;
    ps->direction = {1, 0};
    // The spread is the full opening of the cone: 60 degrees allow 30 to either side of the
    // direction. As the direction is along x, atan2 of a velocity is directly its angle from the
    // middle.
    ps->spreadDegrees = 60;
    ps->bursts = {{0, 50}};
    ps->Play();
    for (const Particle& p : ps->Particles()) {
        EXPECT_NEAR(std::hypot(p.velocity.x, p.velocity.y), 100, 1e-3);
        EXPECT_LE(std::fabs(std::atan2(p.velocity.y, p.velocity.x)), 30 * 3.14159265f / 180 + 1e-5f);
    }

    // Clears the 50 spread particles, so that front() below is one born without spread.
    ps->Stop(true);
    ps->spreadDegrees = 0;
    ps->gravity = {0, 200};
    ps->Play();
    // One step of 0.5 s with gravity 200 brings the vertical speed to 100. The position then moves
    // by the new speed, 100 x 0.5 = 50, where the exact curve would give 25. Splitting the step or
    // moving before accelerating would change this result. Positions count from the emitter here,
    // so x is 50 and not 590.
    ps->Simulate(0.5f);
    const Particle& p = ps->Particles().front();
    EXPECT_NEAR(p.velocity.x, 100, 1e-3);
    EXPECT_NEAR(p.velocity.y, 100, 1e-3);
    EXPECT_NEAR(p.position.x, 50, 1e-3);
    EXPECT_NEAR(p.position.y, 50, 1e-3);
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsTheSameParticles) {
    ps->startSpeed = 100;
    ps->shapeRadius = 30;
    ps->bursts = {{0, 10}};
    ParticleSystem* twin = test::MakeBox(canvas, "Twin", {0, 0, 10, 10})->AddComponent<ParticleSystem>();
    twin->startSpeed = 100;
    twin->shapeRadius = 30;
    twin->bursts = {{0, 10}};
    twin->simulationSpace = ps->simulationSpace;
    // Seeding has to come before Play, because Play gives birth to the burst at time 0 and so uses
    // up random numbers. The values are then compared exactly, with no tolerance: the same seed
    // must give the same sequence of draws.
    ps->Seed(42);
    twin->Seed(42);
    ps->Play();
    twin->Play();
    ASSERT_EQ(twin->ParticleCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ps->Particles()[i].velocity.x, twin->Particles()[i].velocity.x);
        EXPECT_EQ(ps->Particles()[i].position.y, twin->Particles()[i].position.y);
    }
}

// Checks where particles are seen after their emitter moves, by taking their stored position
// through SimulationToWorld. No step runs after the move, so the change must come from the
// transform itself and not from the simulation.
TEST_F(ParticleSystemTest, WorldAndCustomParticlesStayBehindAMovingEmitterLocalOnesFollowIt) {
    GameObject* layer = test::MakeBox(canvas, "Layer", {100, 100, 800, 800});
    struct Case {
        SimulationSpace space;
        bool followsEmitter;
    };
    for (const Case c : {Case{SimulationSpace::Local, true}, Case{SimulationSpace::World, false},
                         Case{SimulationSpace::Custom, false}}) {
        SCOPED_TRACE(static_cast<int>(c.space));
        // The case before left the emitter at 740; it must be back before Play, which fixes the
        // place of birth.
        emitterObject->GetTransform().localPosition = {540, 940};
        ps->simulationSpace = c.space;
        ps->customSimulationSpace = layer;
        ps->bursts = {{0, 1}};
        ps->Stop(true);
        ps->Play();
        const Vector2 start = ui::RectTransform::WorldPosition(*emitterObject);
        const Vector2 born = ps->SimulationToWorld().Apply(ps->Particles().front().position);
        EXPECT_NEAR(born.x, start.x, 1e-3);
        EXPECT_NEAR(born.y, start.y, 1e-3);

        emitterObject->GetTransform().localPosition = {740, 940};
        const Vector2 now = ps->SimulationToWorld().Apply(ps->Particles().front().position);
        // A local particle is carried the emitter's 200 units to the right; in the world and in
        // the layer, which has not moved, it stays at the start.
        EXPECT_NEAR(now.x, c.followsEmitter ? start.x + 200 : start.x, 1e-3);
    }
}

TEST_F(ParticleSystemTest, ATrailIsBornAlongThePathTheEmitterMovedAndNotWhileItStands) {
    ps->simulationSpace = SimulationSpace::World;
    // One particle for each 10 units travelled, so a way of 100 units gives 10. Time alone gives
    // none, as the first step of 0.5 s checks.
    ps->rateOverDistance = 0.1f;
    ps->looping = true;
    ps->Play();
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 0);

    const Vector2 start = ui::RectTransform::WorldPosition(*emitterObject);
    emitterObject->GetTransform().localPosition = {540 + 100, 940};
    ps->Simulate(0.1f);
    // The births lie along the way and not all at its end: the first 10 units from the start, the
    // tenth at 100, where the emitter now stands. With no start speed the particles are still at
    // those places after the step.
    ASSERT_EQ(ps->ParticleCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(ps->Particles()[i].position.x, start.x + 10 * (i + 1), 1e-3);

    // Local particles move with the emitter, so a local trail never grows.
    ps->Stop(true);
    ps->simulationSpace = SimulationSpace::Local;
    ps->Play();
    emitterObject->GetTransform().localPosition = {540, 940};
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

// Rest and Wake suspend only the following of the path: the emitter goes on playing, and the
// fraction of a particle still owed survives. Waking takes the present place as the new start of
// the path, so the 300 units moved at rest are never made up.
TEST_F(ParticleSystemTest, ARestingTrailIgnoresMovesAndWakesWhereItStandsKeepingWhatItOwes) {
    ps->simulationSpace = SimulationSpace::World;
    ps->rateOverDistance = 0.1f;
    ps->looping = true;
    ps->Play();
    emitterObject->GetTransform().localPosition.x += 25; // 2.5 particles owed: two born, half of one kept
    ps->Simulate(0.1f);
    ASSERT_EQ(ps->ParticleCount(), 2);

    ps->Rest();
    emitterObject->GetTransform().localPosition.x += 300;
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 2) << "nothing is born along a move while resting";
    EXPECT_TRUE(ps->IsPlaying());

    const Vector2 woken = ui::RectTransform::WorldPosition(*emitterObject);
    ps->Wake();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 2) << "waking is no move";
    // 5 units owe half a particle, and the half kept from before the rest completes it. It falls
    // due at the end of this move, 5 units from where the emitter woke.
    emitterObject->GetTransform().localPosition.x += 5; // with the half kept, one more
    ps->Simulate(0.1f);
    ASSERT_EQ(ps->ParticleCount(), 3);
    EXPECT_NEAR(ps->Particles().back().position.x, woken.x + 5, 1e-3) << "born on the way from where it woke";

    // A fresh start follows at once.
    ps->Rest();
    ps->Stop(true);
    ps->Play();
    // The rest does not outlast a Stop and Play, so a caller who wants a resting trail must call
    // Rest after Play.
    EXPECT_FALSE(ps->IsResting());
}

TEST_F(ParticleSystemTest, AQuietEmitterOnlyMovesItsClockAndSeesWhatGivesItWorkAgain) {
    // Playing with nothing alive and nothing to be born, a step only moves the cycle's clock on; each case
    // then changes one thing between two steps of 0.3 s and expects what a full step makes of it.
    struct Case {
        // One change made to a quiet emitter. It runs after three steps have taken the clock to
        // 0.9 s; the last step then covers 0.9 to 1.2 s and passes the end of the one second
        // cycle, which leaves a looping clock at 0.2 s.
        const char* what;
        std::function<void()> change;
        int particles;
        bool playing;
        float time; // seconds into the cycle after the last step
    };
    const Case cases[] = {
        {"nothing: the looping clock goes round", [] {}, 0, true, 0.2f},
        {"a rate set", [&] { ps->rateOverTime = 10; }, 3, true, 0.2f},
        {"a burst added that falls in the step",
         [&] {
             // Met at 1.1 s of play, which is 0.1 s into the second cycle and so inside the last
             // step.
             ps->bursts = {{0.1f, 2}};
         },
         2, true, 0.2f},
        {"a burst at the cycle's start, met as the cycle comes round",
         [&] {
             // Falls due at 1.0 s, the moment the cycle comes round in the middle of the last
             // step.
             ps->bursts = {{0, 4}};
         },
         4, true, 0.2f},
        {"the loop turned off: it stops at the cycle's end", [&] { ps->looping = false; }, 0, false, 1.0f},
        {"the resting trail woken and moved",
         [&] {
             // Wake must come before the move, or the move would be ignored like the one made at
             // rest. The 50 units after it give 5 particles; the 100 moved earlier add nothing.
             ps->Wake();
             emitterObject->GetTransform().localPosition.x += 50;
         },
         5, true, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emitterObject->GetTransform().localPosition = {540, 940};
        ps->Stop(true);
        ps->simulationSpace = SimulationSpace::World;
        ps->rateOverTime = 0;
        ps->rateOverDistance = 0.1f;
        ps->bursts.clear();
        ps->looping = true;
        ps->Play();
        // Has to follow Play, which would end the rest. It keeps the emitter quiet although its
        // rate over distance is set and it is moved next.
        ps->Rest();
        emitterObject->GetTransform().localPosition.x += 100; // ignored while resting
        for (int i = 0; i < 3; ++i)
            ps->Simulate(0.3f);
        ASSERT_EQ(ps->ParticleCount(), 0);
        EXPECT_NEAR(ps->Time(), 0.9f, 1e-5);
        c.change();
        ps->Simulate(0.3f);
        EXPECT_EQ(ps->ParticleCount(), c.particles);
        EXPECT_EQ(ps->IsPlaying(), c.playing);
        EXPECT_NEAR(ps->Time(), c.time, 1e-5);
    }
}

// What counts for a trail is the emitter's move relative to its simulation space, whichever object
// caused it. A parent that carries emitter and layer together leaves that relation as it was,
// while moving the layer alone changes it as much as moving the emitter.
TEST_F(ParticleSystemTest, ATrailFollowsWhateverMovesItsEmitterInItsSpace) {
    // In the world, or in a layer beside the emitter under the same parent; each case moves one thing between
    // two steps.
    GameObject* layer = test::MakeBox(canvas, "Layer", {0, 0, 1080, 1920});
    struct Case {
        const char* what;
        SimulationSpace space;
        std::function<void()> move;
        bool grows;
    };
    const auto moveEmitter = [&] { emitterObject->GetTransform().localPosition.x += 100; };
    const auto moveParent = [&] { canvas->GetTransform().localPosition.y += 100; };
    // The emitter stands away from the point the canvas turns about, so the turn also shifts its
    // place in the world.
    const auto turnParent = [&] { canvas->GetTransform().localRotation += 30; };
    const Case cases[] = {
        {"nothing, in the world", SimulationSpace::World, [] {}, false},
        {"nothing, in the layer", SimulationSpace::Custom, [] {}, false},
        {"the emitter, in the world", SimulationSpace::World, moveEmitter, true},
        {"the emitter, in the layer", SimulationSpace::Custom, moveEmitter, true},
        {"the parent, in the world", SimulationSpace::World, moveParent, true},
        {"the parent's turn, in the world", SimulationSpace::World, turnParent, true},
        {"the parent, which carries the layer too", SimulationSpace::Custom, moveParent, false},
        {"the parent's turn, which turns the layer too", SimulationSpace::Custom, turnParent, false},
        {"the layer", SimulationSpace::Custom, [&] { layer->GetTransform().localPosition.x -= 100; }, true},
    };
    for (const Case& c : cases) {
        // The moves add to the present transforms, so canvas, layer and emitter all go back to
        // their places before each case.
        canvas->GetTransform().localPosition = {};
        canvas->GetTransform().localRotation = 0;
        layer->GetTransform().localPosition = {};
        emitterObject->GetTransform().localPosition = {540, 940};
        ps->Stop(true);
        ps->simulationSpace = c.space;
        ps->customSimulationSpace = layer;
        ps->rateOverDistance = 0.1f;
        ps->looping = true;
        ps->Play();
        // Two steps at rest before the move let the emitter settle; a birth in them would show up
        // in the cases that expect none.
        ps->Simulate(0.1f);
        ps->Simulate(0.1f);
        c.move();
        ps->Simulate(0.1f);
        const int count = ps->ParticleCount();
        EXPECT_EQ(count > 0, c.grows) << c.what;
        ps->Simulate(0.1f);
        // A move is paid for once: the next step starts from the new place and must add nothing.
        EXPECT_EQ(ps->ParticleCount(), count) << c.what << ": standing again, nothing more";
    }

    // Moved while stopped and back before the next step: the way from where it started again still counts.
    ps->Stop(true);
    ps->simulationSpace = SimulationSpace::World;
    ps->Play();
    ps->Simulate(0.1f);
    ps->Stop(true);
    emitterObject->GetTransform().localPosition = {640, 940};
    // Play takes 640 as the start of the path, so the way back to 540 is 100 units and gives 10
    // particles. Were the start still the 540 of the earlier run, or read first in the next step,
    // no move would be seen.
    ps->Play();
    emitterObject->GetTransform().localPosition = {540, 940};
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 10);
}

// Here the engine's Tick does the stepping instead of direct calls to Simulate. At a rate of 60 a
// frame of 0.25 s adds 15 particles, so each count tells how many frames an emitter was stepped.
TEST_F(ParticleSystemTest, TheEngineStepsEnabledEmittersEachFrameAndLeavesInactiveOnesStill) {
    ps->rateOverTime = 60;
    ps->looping = true;
    ps->Play();
    engine.Tick(0.25);
    EXPECT_EQ(ps->ParticleCount(), 15);

    emitterObject->SetActive(false);
    engine.Tick(0.25);
    EXPECT_EQ(ps->ParticleCount(), 15);
    // Count covers enabled emitters, so switching the object off takes its emitter off the list,
    // though its particles are kept.
    EXPECT_EQ(ParticleSimulation::Of(engine).Count(), 0);

    emitterObject->SetActive(true);
    engine.Tick(0.25);
    // 15 more and not 30: the frame missed while inactive is not made up, and the emitter goes on
    // without a new Play.
    EXPECT_EQ(ps->ParticleCount(), 30);

    // An emitter disabled by another one's step is skipped in that step and the rest are still stepped.
    GameObject* second = test::MakeBox(canvas, "Second", {0, 0, 80, 80});
    auto* other = second->AddComponent<ParticleSystem>();
    other->Seed(3);
    other->startLifetime = 10;
    other->rateOverTime = 60;
    other->looping = true;
    other->Play();
    EXPECT_EQ(ParticleSimulation::Of(engine).Count(), 2);
    engine.Tick(0.25);
    EXPECT_EQ(ps->ParticleCount(), 45);
    EXPECT_EQ(other->ParticleCount(), 15);
    emitterObject->SetActive(false);
    engine.Tick(0.25);
    EXPECT_EQ(ps->ParticleCount(), 45);
    EXPECT_EQ(other->ParticleCount(), 30);
    emitterObject->SetActive(true);
    engine.Tick(0.25);
    EXPECT_EQ(ps->ParticleCount(), 60);
    EXPECT_EQ(other->ParticleCount(), 45);

    // A destroyed emitter leaves the step.
    engine.Destroy(emitterObject);
    engine.Tick(0.25);
    EXPECT_EQ(ParticleSimulation::Of(engine).Count(), 1);
    EXPECT_EQ(other->ParticleCount(), 60);
}

// Draws the scene before and after a single red particle is born at (540, 940). No step is needed
// between Play and Draw, because the burst at time 0 is alive as soon as Play returns.
TEST_F(ParticleSystemTest, TheRendererDrawsLiveParticlesAsDiscsAndQuadsOfTheirColour) {
    ps->startSize = 40;
    ps->startColor = {1, 0, 0, 1};
    ps->bursts = {{0, 1}};
    render::HeadlessRenderer renderer;
    std::string error;
    for (const ParticleShape shape : {ParticleShape::Disc, ParticleShape::Quad}) {
        SCOPED_TRACE(static_cast<int>(shape));
        ps->shape = shape;
        ps->Stop(true);
        ASSERT_TRUE(renderer.Draw(engine, error)) << error;
        // Taken with the particles cleared, so it is the colour of the background, used again
        // below for a pixel beyond the particle.
        const Color before = renderer.PixelAt(540, 940);
        ps->Play();
        ASSERT_TRUE(renderer.Draw(engine, error)) << error;
        const Color centre = renderer.PixelAt(540, 940);
        EXPECT_GT(centre.r, 0.95f);
        EXPECT_LT(centre.g, 0.05f);
        EXPECT_NE(before.r, centre.r);
        // A disc leaves its square's corner out; a quad fills it.
        const Color corner = renderer.PixelAt(540 - 19, 940 - 19);
        // Size 40 reaches 20 to each side. The pixel at 19 left and 19 up is inside the square,
        // but about 26.9 from the centre and so outside a disc of radius 20.
        EXPECT_EQ(corner.r > 0.95f, shape == ParticleShape::Quad);
        EXPECT_EQ(renderer.PixelAt(540 + 40, 940).r, before.r); // nothing beyond its size
    }
}

} // namespace

namespace {

// Count holds the enabled emitters and AwakeCount those the engine's step still works on. The test
// checks that a finished emitter leaves the second but stays in the first, and that Play is what
// brings it back: new field values or switching the object off and on do not.
TEST_F(ParticleSystemTest, AFinishedEmitterLeavesTheStepAndEachWayBackToLifeBringsItBack) {
    // A burst of one cycle: alive while it plays and while its particles live, then out of the engine's step.
    // Each case puts the emitter to sleep that way, does one thing, and expects whether the next frames step
    // it (its particles appear and age) as the whole list of enabled emitters would.
    struct Case {
        const char* what;
        std::function<void()> change;
        // Awake and alive are not the same: the last case is still awake right after Stop(true),
        // with no particles left. The emitter played and then disabled is the reverse, with 4
        // particles kept but no step to age them.
        bool awake;   // in the step after the change
        int particles; // after one more frame of 0.25 s
    };
    const Case cases[] = {
        {"nothing", [] {}, false, 0},
        {"played again", [&] { ps->Play(); }, true, 4},
        {"its fields changed without a play", [&] { ps->rateOverTime = 60; ps->bursts = {{0, 9}}; }, false, 0},
        {"disabled and enabled", [&] { emitterObject->SetActive(false); emitterObject->SetActive(true); }, false, 0},
        {"played while disabled, then enabled",
         [&] {
             emitterObject->SetActive(false);
             ps->Play();
             emitterObject->SetActive(true);
         },
         true, 4},
        {"played, then disabled", [&] { ps->Play(); emitterObject->SetActive(false); }, false, 4},
        {"played and stopped with its particles cleared", [&] { ps->Play(); ps->Stop(true); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One case leaves the object disabled, and Play would not put it among the awake emitters
        // in that state.
        emitterObject->SetActive(true);
        ps->Stop(true);
        ps->rateOverTime = 0;
        ps->looping = false;
        ps->duration = 0.5f;
        ps->startLifetime = 0.5f;
        ps->bursts = {{0, 4}};
        ps->Play();
        EXPECT_EQ(ParticleSimulation::Of(engine).AwakeCount(), 1);
        // 1.25 s in all, well past the 0.5 s cycle and the 0.5 s lives, so the emitter has ended
        // and the step has dropped it.
        for (int i = 0; i < 5; ++i)
            engine.Tick(0.25);
        ASSERT_FALSE(ps->IsAlive());
        ASSERT_EQ(ParticleSimulation::Of(engine).AwakeCount(), 0);
        ASSERT_EQ(ParticleSimulation::Of(engine).Count(), 1);

        c.change();
        // Read before the next Tick, so the change itself must have woken the emitter, without
        // waiting for a frame.
        EXPECT_EQ(ParticleSimulation::Of(engine).AwakeCount(), c.awake ? 1 : 0);
        engine.Tick(0.25);
        EXPECT_EQ(ps->ParticleCount(), c.particles);
        // Leaves out the disabled case, whose 4 particles are not stepped and would never die
        // here.
        if (c.particles > 0 && ps->IsPlaying() && emitterObject->ActiveSelf()) {
            // Stepped: the burst's particles aged a frame and die with the cycle's end.
            engine.Tick(0.25);
            // With the Tick after the change this makes 0.75 s since Play, beyond the 0.5 s the
            // particles live.
            engine.Tick(0.25);
            EXPECT_FALSE(ps->IsAlive());
            EXPECT_EQ(ParticleSimulation::Of(engine).AwakeCount(), 0);
        }
    }
}

} // namespace

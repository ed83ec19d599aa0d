/*
 * Drives a real engine through object creation, frames, scene loads and destruction, and compares
 * what its components heard with an exact expected sequence. The recording components append
 * tagged hook names to one list that the fixture owns and reaches them through a file-wide
 * pointer. Most of the rules checked are about timing: which hooks run inside the call that causes
 * them, which wait for the next frame, and which wait for the end of the current one. Lookups,
 * scene changes and frame time are checked through the engine's own queries.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Points at the running test's list between SetUp and TearDown and is null otherwise, so hooks
// that run while the fixture's engine is being destroyed write nothing.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    std::string tag() const { return _tag; }
    bool throwInAwake = false;

protected:
    void Awake() override {
        // Noted before the throw, so the journal shows the hook was entered even when it fails.
        Note("Awake");
        if (throwInAwake)
            throw std::runtime_error("boom");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) {
        if (journal)
            journal->push_back(_tag + "." + what);
    }
    std::string _tag;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> calls;
    // Declared after the list, so it is destroyed first.
    Engine engine;
};

} // namespace

TEST_F(EngineTest, CallsLifecycleHooksInEngineOrder) {
    GameObject* go = engine.CreateGameObject("A");
    auto* r = go->AddComponent<Recorder>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Tick(1.0 / 60);
    engine.Tick(1.0 / 60);
    r->SetEnabled(false);
    r->SetEnabled(true);
    engine.Destroy(go);
    EXPECT_FALSE(go->IsDestroyed()) << "destruction waits for the end of the frame";
    engine.Tick(1.0 / 60);
    // The first frame gives Start and Update, the second only Update. Switching off and on calls
    // its hooks at once and brings no second Start. The object marked for destruction still gets
    // its Update in the third frame, then OnDisable and OnDestroy as that frame ends.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                               "a.OnDisable", "a.OnEnable", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineTest, InactiveObjectsWakeOnFirstActivationOnly) {
    GameObject* root = engine.CreateGameObject("Root", false);
    GameObject* child = root->CreateChild("Child");
    child->AddComponent<Recorder>("c");
    // Adding a component under an inactive root wakes nothing, even though the child itself was
    // created active.
    EXPECT_TRUE(calls.empty());
    root->SetActive(true);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(EngineTest, ThrowingHookIsLoggedAndTheComponentGoesOn) {
    LogCapture log;
    GameObject* go = engine.CreateGameObject("A", false);
    auto* r = go->AddComponent<Recorder>("a");
    r->throwInAwake = true;
    go->SetActive(true);
    engine.Tick(0.016);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "boom"));
    EXPECT_EQ(log.Entries()[0].contextName, "A (Recorder)");
    // An exception costs only the rest of the hook that threw: OnEnable follows in the same
    // activation, Start and Update in the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(EngineTest, RefsReadAsNoneOnceDestroyed) {
    GameObject* go = engine.CreateGameObject("A");
    GameObject* child = go->CreateChild("B");
    Ref<Recorder> comp = child->AddComponent<Recorder>("b");
    Ref<GameObject> childRef = child;
    ASSERT_TRUE(comp);
    // Takes the child and its component along without waiting for a frame, which is why both
    // references are checked with no Tick between.
    engine.DestroyImmediate(go);
    EXPECT_FALSE(comp);
    EXPECT_EQ(comp.Get(), nullptr);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(calls.back(), "b.OnDestroy");
}

TEST_F(EngineTest, FindsByPathIndexAndTypeIncludingInactive) {
    GameObject* canvas = engine.CreateGameObject("Canvas");
    GameObject* bar = canvas->CreateChild("TopBar");
    bar->CreateChild("Coins");
    GameObject* energy = bar->CreateChild("Energy", false);
    energy->AddComponent<Recorder>("e");
    EXPECT_EQ(engine.FindByPath("Canvas/TopBar/Energy"), energy);
    // A "#n" step picks a child by position, counted from zero with inactive siblings included: #0
    // is TopBar, and under it Coins is #0 and Energy #1.
    EXPECT_EQ(engine.FindByPath("Canvas/#0/#1"), energy);
    EXPECT_EQ(engine.FindByPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(engine.FindActive("Energy"), nullptr);
    EXPECT_EQ(engine.FindActive("Coins"), bar->Child(0));
    EXPECT_TRUE(engine.FindObjectsOfType<Recorder>().empty());
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(EngineTest, SceneLoadKeepsPersistentObjectsOnly) {
    engine.RegisterScene("Game", [](Scene& s) { s.CreateRoot("Board")->AddComponent<Recorder>("board"); });
    GameObject* keep = engine.CreateGameObject("Handlers");
    keep->AddComponent<Recorder>("keep");
    engine.DontDestroyOnLoad(keep);
    // Held as a Ref because the load destroys the object; a raw pointer could not be asked
    // afterwards whether it is still there.
    Ref<GameObject> lose = engine.CreateGameObject("Old");
    engine.LoadScene("Game");
    EXPECT_FALSE(lose);
    EXPECT_NE(engine.FindByPath("Handlers"), nullptr);
    EXPECT_NE(engine.FindByPath("Board"), nullptr);
    EXPECT_EQ(engine.ActiveScene().Name(), "Game");
}

TEST_F(EngineTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    engine.RegisterScene("Game", [](Scene& s) { s.CreateRoot("Board")->AddComponent<Recorder>("board"); });
    auto op = engine.LoadSceneAsync("Game");
    // Has to be cleared before the first Tick, or the load could finish during the frames below.
    op->allowSceneActivation = false;
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    for (int i = 0; i < 5; ++i)
        engine.Tick(0.016);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(calls.empty()) << "a scene still loading stays asleep";
    // Objects of the waiting scene cannot be found by path either, so other code doesn't meet a
    // half-loaded scene.
    EXPECT_EQ(engine.FindByPath("Board"), nullptr);
    op->allowSceneActivation = true;
    // One frame after permission is enough to activate the scene, wake its components and run the
    // completion callback.
    engine.Tick(0.016);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(calls.front(), "board.Awake");
}

TEST_F(EngineTest, AppEventsReachActiveComponents) {
    engine.CreateGameObject("A")->AddComponent<Recorder>("a");
    engine.CreateGameObject("B", false)->AddComponent<Recorder>("b");
    engine.SendPause(true);
    engine.SendPause(false);
    engine.Quit();
    EXPECT_TRUE(engine.QuitRequested());
    // No frame runs here, so Start is missing: the events reach a component that is awake and
    // enabled but not yet started. The inactive object's component hears nothing, not even Awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Pause", "a.Resume", "a.Quit"}));
}

TEST_F(EngineTest, FrameTimeScalesCapsAndFollowsTheManualClock) {
    const int64_t start = engine.Clock().UtcNowTicks();
    engine.SetTimeScale(0.5f);
    engine.Tick(0.1);
    EXPECT_DOUBLE_EQ(engine.GetTime().deltaTime, 0.05);
    EXPECT_DOUBLE_EQ(engine.GetTime().unscaledDeltaTime, 0.1);
    engine.SetTimeScale(1);
    engine.Tick(10.0);
    // A 10 second frame counts as a third of a second of game time, so one long stall cannot throw
    // the game far ahead.
    EXPECT_NEAR(engine.GetTime().deltaTime, 1.0 / 3.0, 1e-9);
    // The clock gets the full 0.1 + 10 = 10.1 seconds, or 101 tenths. Neither the time scale nor
    // the cap applies to it.
    EXPECT_EQ(engine.Clock().UtcNowTicks() - start, 101 * TicksPerSecond / 10);
    EXPECT_EQ(engine.GetTime().frameCount, 2);
}

TEST_F(EngineTest, InstantiatedObjectsWakeTogetherAndKeepTheTemplatesActiveState) {
    GameObject* parent = engine.CreateGameObject("Parent");
    // The builder adds the label's component between the two on the object itself, so that build
    // order and wake order differ.
    ObjectTemplate tile{"Tile", true, [](GameObject& go) {
                            go.AddComponent<Recorder>("first");
                            go.CreateChild("Label")->AddComponent<Recorder>("label");
                            go.AddComponent<Recorder>("second");
                        }};
    GameObject* made = parent->Instantiate(tile);
    EXPECT_EQ(made->Parent(), parent);
    // Waking starts only after the builder has returned, and takes an object's own components
    // before its children's. Woken as they were added, "label" would come before "second".
    EXPECT_EQ(calls, (std::vector<std::string>{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable",
                                               "label.Awake", "label.OnEnable"}));
    calls.clear();
    GameObject* hidden = parent->Instantiate({"Hidden", false, [](GameObject& go) { go.AddComponent<Recorder>("h"); }});
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(calls.empty());
}

namespace {

// Enables or disables another component from its Update, once.
class Switcher : public Component {
public:
    Component* target = nullptr;
    bool enable = true;

protected:
    void Update() override {
        if (target) {
            target->SetEnabled(enable);
            // Cleared so that later frames leave the component alone; a test arms the switcher
            // again by setting a new target.
            target = nullptr;
        }
    }
};

// A component with only a Start: the frame's loop starts it once and then leaves it out.
class StartsOnly : public Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

} // namespace

TEST_F(EngineTest, TheFrameUpdatesComponentsInCreationOrderAsTheyAreEnabledDuringIt) {
    GameObject* go = engine.CreateGameObject("A");
    // The order of these four calls is the point of the test: one recorder lies before the
    // switcher in creation order and one after it.
    auto* early = go->AddComponent<Recorder>("early");
    auto* switcher = go->AddComponent<Switcher>();
    auto* late = go->AddComponent<Recorder>("late");
    auto* startsOnly = go->AddComponent<StartsOnly>();
    early->SetEnabled(false);
    late->SetEnabled(false);
    // Both recorders are already disabled, so this frame neither starts nor updates them, and
    // their Start is still due below.
    engine.Tick(1.0 / 60);

    // Enabled during the frame: the one created after the switcher updates in that frame, the one before
    // waits for the next, as a walk over every component in creation order would do.
    calls.clear();
    switcher->target = late;
    engine.Tick(1.0 / 60);
    // The walk has not yet reached this component when the switcher enables it, so OnEnable, Start
    // and Update all fall in one frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.OnEnable", "late.Start", "late.Update"}));
    calls.clear();
    switcher->target = early;
    engine.Tick(1.0 / 60);
    // The walk has already passed this one: it is enabled at once, but its Start and first Update
    // come in the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.OnEnable", "late.Update"}));
    calls.clear();
    engine.Tick(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Start", "early.Update", "late.Update"}));

    // Disabled and enabled again, or its object deactivated and activated again: updated again, started once.
    calls.clear();
    late->SetEnabled(false);
    engine.Tick(1.0 / 60);
    go->SetActive(false);
    engine.Tick(1.0 / 60);
    go->SetActive(true);
    late->SetEnabled(true);
    engine.Tick(1.0 / 60);
    // Deactivating the object calls OnDisable only on "early", since "late" was already off.
    // Activating it again enables only "early" too; "late" returns with its own SetEnabled. The
    // frame between runs no hook at all, and neither recorder gets a second Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.OnDisable", "early.Update", "early.OnDisable", "early.OnEnable",
                                               "late.OnEnable", "early.Update", "late.Update"}));
    EXPECT_EQ(startsOnly->starts, 1);

    // A component created during the frame waits for the next one.
    calls.clear();
    engine.Tick(1.0 / 60);
    auto* added = go->AddComponent<Recorder>("added");
    engine.Tick(1.0 / 60);
    // Awake and OnEnable run inside AddComponent, between the two frames. Start and Update follow
    // in the second frame, after the older components have updated.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "late.Update", "added.Awake", "added.OnEnable",
                                               "early.Update", "late.Update", "added.Start", "added.Update"}));
    EXPECT_NE(added, nullptr);
}

TEST_F(EngineTest, DestructionInAnyOrderLeavesExactlyTheLivingComponentsFound) {
    // Destroyed out of creation order, at once and at the frame's end, alone and with their object, across
    // the registry's compaction and with components made after it: each lookup still finds its own.
    std::vector<GameObject*> objects;
    std::vector<Recorder*> components;
    for (int i = 0; i < 12; ++i) {
        objects.push_back(engine.CreateGameObject("o" + std::to_string(i)));
        components.push_back(objects.back()->AddComponent<Recorder>("r" + std::to_string(i)));
    }
    engine.Tick(1.0 / 60);
    engine.DestroyImmediate(components[7]);
    engine.DestroyImmediate(objects[0]);
    // This and the next call only mark their targets; both are removed by the Tick below, after
    // the immediate removals around them.
    engine.Destroy(components[11]);
    engine.Destroy(objects[4]);
    engine.DestroyImmediate(components[5]);
    engine.Tick(1.0 / 60);
    GameObject* late = engine.CreateGameObject("late");
    Recorder* lateRecorder = late->AddComponent<Recorder>("late");
    // Removes an old entry after a new one was added, so the lookup must cope with a gap ahead of
    // the newest component.
    engine.DestroyImmediate(components[9]);
    engine.Tick(1.0 / 60);

    std::vector<std::string> found;
    for (Recorder* r : engine.FindObjectsOfType<Recorder>())
        found.push_back(r->tag());
    // Numbers 0, 4, 5, 7, 9 and 11 are gone, which leaves six of the twelve plus the late one. The
    // result keeps creation order.
    EXPECT_EQ(found, (std::vector<std::string>{"r1", "r2", "r3", "r6", "r8", "r10", "late"}));
    EXPECT_EQ(engine.LiveComponentCount(), 7u);
    engine.DestroyImmediate(lateRecorder);
    EXPECT_EQ(engine.LiveComponentCount(), 6u);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>()->tag(), "r1");
}

// The room on the screen: the busy flag of a time change in every world, object changes that wait for the
// end of a busy period and come with their build effect, and the quest bubbles over the markers with the
// room's bubble priority, and the change effects' clips.
#include "meta/StoryTestSupport.h"

#include "meta/quests/QuestsBuilder.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/BubbleWithItemRefs.h"
#include "meta/room/RoomAnimations.h"
#include "meta/room/RoomObjects.h"
#include "meta/room/RoomPriorityBubbles.h"
#include "meta/room/RoomQuestsLogic.h"
#include "meta/room/RoomRefs.h"
#include "meta/room/RoomViewLogic.h"
#include "meta/room/views/RoomScreenBuilder.h"
#include "meta/room/views/RoomScreenLogic.h"

#include "core/audio/AudioBuilder.h"
#include "core/audio/AudioFeature.h"
#include "core/worlds/World.h"
#include "core/worlds/WorldsCaretaker.h"
#include "items/logic/ItemsFeature.h"
#include "items/metal/MetalFeature.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Room::Data::EnumCharacter;
using Room::Data::EnumRoomObject;
using Room::Data::EnumTime;
using Worlds::Data::EnumWorld;

// Every test here follows one path: StartRoom builds the scene, the test changes the room through
// RoomFeature or the worlds caretaker, frames or seconds are let pass, and the result is read back
// as active flags of scene objects found by path. Time matters because the room queues object
// changes while it is busy, so a check made a frame too early or too late sees another state.
// Waits are therefore taken from the room's own settings plus a small margin, and stay right when
// a setting changes.
class RoomViewTest : public storytest::StoryTest {
protected:
    // Runs after a failed ASSERT too, so a test that stops halfway in DarkForest still hands Main
    // on to the next one. A derived destructor runs before its base's, so engine can still be used
    // here; the null checks cover a test that ended before it had an engine or a caretaker.
    ~RoomViewTest() override {
        // The world registry is shared by every run of the app.
        if (engine)
            if (Worlds::WorldsCaretaker* worlds = RoomF().WorldsCaretaker())
                worlds->SetCurrent(worlds->GetWorld(EnumWorld::Main));
    }

    // The lambda fills the scene before the first frame. Events is looked up and used without a
    // check, so the scene passed in must already hold that object with its EventsFeature; its
    // packs are emptied, while Metal, quests, audio and the room screen are added here.
    void StartRoom() {
        Start([](platform::Scene& scene) {
            scene.Find("Events")->GetComponent<Events::EventsFeature>()->settings.packs.clear();
            scene.CreateRoot("Metal")->AddComponent<Items::Metal::MetalFeature>();
            Quests::BuildQuests(scene);
            Audio::BuildAudio(scene);
            Room::Views::BuildRoomScreen(scene);
        });
        // The tests count on the first draw being over when StartRoom returns: the main backdrop
        // is already shown, and the windows part, which has no shown object, is already hidden.
        Frames(2);
    }

    // The room on the screen: its effects play only there.
    void ShowRoomScreen() { engine->FindObjectOfType<Room::Views::RoomScreenLogic>(true)->SetScreenShown(true); }
    // The strict lookup, for objects that must exist: a wrong path fails the test and prints the
    // path. ADD_FAILURE does not end the test, so the caller still gets the null.
    platform::GameObject* Node(const std::string& path) {
        platform::GameObject* found = engine->FindByPath("RoomScreen/Scene/Room/" + path);
        if (!found)
            ADD_FAILURE() << "no " << path;
        return found;
    }
    // False for an object not created yet.
    bool Shown(const std::string& path) {
        // A path that does not exist answers false with no failure, so EXPECT_FALSE(Shown(...))
        // cannot tell a hidden object from an absent one. Use Node where that difference matters.
        platform::GameObject* node = engine->FindByPath("RoomScreen/Scene/Room/" + path);
        return node && node->ActiveSelf();
    }
    // Sets the current world with SetCurrent, not with ChangeWorld as the backdrop test does. The
    // time test needs this: one frame after the switch to DarkForest the room must not be busy.
    void SetWorld(EnumWorld world) {
        Worlds::WorldsCaretaker& worlds = *RoomF().WorldsCaretaker();
        worlds.SetCurrent(worlds.GetWorld(world));
    }
};

TEST_F(RoomViewTest, ATimeChangeKeepsTheRoomBusyOnlyWhileItsEffectPlays) {
    const struct {
        EnumWorld world;
        bool effect;
    } cases[] = {{EnumWorld::Main, true}, {EnumWorld::DarkForest, false}, {EnumWorld::LightForest, false}};
    // Only Main is expected to play the effect, so the effect column decides which half of the
    // loop's checks runs.
    StartRoom();
    Room::RoomFeature& room = RoomF();
    // Sets a starting time, so that each change in the loop goes from one known time to another.
    room.ChangeTime(EnumTime::Day);
    Frames(2);
    ASSERT_FALSE(room.isBusy) << "the first time set plays no effect";
    // next flips at the end of each round and so always differs from the current time: Main goes
    // from Day to Evening, DarkForest from Evening to Night, LightForest from Night to Evening.
    EnumTime next = EnumTime::Evening;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.world));
        SetWorld(c.world);
        // Read before ChangeTime, because the check after the effect needs the time that was left.
        // In Main that is Day, so Times/Day must be hidden and Times/Evening shown.
        const EnumTime before = room.currentTime;
        room.ChangeTime(next);
        Frame();
        EXPECT_EQ(room.isBusy, c.effect);
        EXPECT_EQ(room.timeChangeView->ActiveSelf(), c.effect);
        // In Main this request arrives while the effect plays and has to wait; in the two forests
        // the room is free and the plant's own build period can start at once.
        room.SetActiveObject(EnumRoomObject::Plant, true);
        Frame();
        if (c.effect) {
            // Changes wait for the end of the effect; the new decorations come under its cover.
            EXPECT_FALSE(Shown("Spawned/Plant")) << "nothing is drawn while the room is busy";
            // Ends the time effect only. The plant's build period comes after it and is waited for
            // separately below.
            Seconds(room.settings.timeChangeEffectDuration + 0.1);
            EXPECT_FALSE(room.timeChangeView->ActiveSelf());
            EXPECT_TRUE(Shown(next == EnumTime::Evening ? "Times/Evening" : "Times/Night"));
            EXPECT_FALSE(Shown(before == EnumTime::Day ? "Times/Day" : "Times/Evening"));
        }
        // The object change that waited is drawn now, with its build effect and its own busy period.
        Seconds(room.settings.buildBusyTime + 0.1);
        EXPECT_FALSE(room.isBusy);
        EXPECT_TRUE(Shown("Spawned/Plant"));
        // Takes the plant away again and waits out that change as well, so the next world starts
        // with a free room and a hidden plant. Otherwise the checks on isBusy and Spawned/Plant
        // would read leftovers of this round.
        room.SetActiveObject(EnumRoomObject::Plant, false);
        Seconds(room.settings.buildBusyTime + 0.1);
        EXPECT_FALSE(Shown("Spawned/Plant"));
        next = next == EnumTime::Evening ? EnumTime::Night : EnumTime::Evening;
    }
}

TEST_F(RoomViewTest, AnObjectChangeShowsItsBuildEffectAndKeepsTheRoomBusyForTheBuildTime) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    EXPECT_TRUE(Shown("Backdrops/Main")) << "the first draw after loading shows the world's backdrop at once";
    EXPECT_FALSE(room.isBusy);
    // Dust is put in place and left to settle first, so that the next step has one object to
    // remove and one to add at the same time.
    room.SetActiveObject(EnumRoomObject::Dust, true);
    Seconds(room.settings.buildBusyTime + 0.1);
    ASSERT_TRUE(Shown("Objects/Dust"));
    ASSERT_FALSE(room.isBusy);
    // Both changes are made before a frame runs, so they are drawn as one batch: two build effects
    // under a single busy period.
    room.SetActiveObject(EnumRoomObject::Plant, true);
    room.SetActiveObject(EnumRoomObject::Dust, false);
    Frame();
    EXPECT_TRUE(room.isBusy);
    EXPECT_TRUE(room.roomBusyCover->ActiveSelf());
    // An exact count, so the effect from the dust's first appearance must already be gone from
    // Effects by now.
    EXPECT_EQ(Node("Effects")->ChildCount(), 2) << "one build effect for each changed object";
    EXPECT_TRUE(Shown("CleanEffect")) << "the dust is swept away";
    EXPECT_TRUE(Shown("Objects/Dust")) << "shown and hidden only after the effect's delay";
    // Just past the delay, the point where the objects really swap. The room is still busy here,
    // as the build effect goes on after the swap.
    Seconds(room.settings.destroyBuildEffectDelay + 0.05);
    EXPECT_FALSE(Shown("Objects/Dust"));
    EXPECT_TRUE(Shown("Spawned/Plant"));
    // Waits for the rest of the busy period. The two waits, delay + 0.05 and busy time - delay +
    // 0.05, add up to the busy time + 0.1.
    Seconds(room.settings.buildBusyTime - room.settings.destroyBuildEffectDelay + 0.05);
    EXPECT_FALSE(room.isBusy);
    EXPECT_FALSE(room.roomBusyCover->ActiveSelf());
}

// The rule under test: the bubble is drawn when the marker's priority is at least the highest
// priority among the present objects, and an object without an entry does not count. With Plant 1
// and Web 3 both present the highest is 3, so a marker of 2 stays hidden, while a marker of 3
// against the web alone is drawn.
TEST_F(RoomViewTest, QuestBubblesShowOverTheirCharacterWhileNoObjectOfHigherPriorityIsShown) {
    const struct {
        const char* name;
        std::vector<EnumRoomObject> present;
        int markerPriority;
        bool drawn;
    } cases[] = {
        {"no object with a priority", {EnumRoomObject::Dust}, 0, true},
        {"an object of a low priority", {EnumRoomObject::Plant}, 0, false},
        {"the web above the girl's place", {EnumRoomObject::Web}, 0, false},
        {"the web at the girl's own priority", {EnumRoomObject::Web}, 3, true},
        {"the highest present object counts", {EnumRoomObject::Plant, EnumRoomObject::Web}, 2, false},
    };
    StartRoom();
    Room::RoomFeature& room = RoomF();
    // The test sets its own table, so the cases do not depend on the room's configured priorities.
    // Dust is left out on purpose: it is the object without a priority.
    room.PriorityBubble->_config._priorities = {{EnumRoomObject::Plant, 1}, {EnumRoomObject::Web, 3}};
    room.SetActiveCharacter(EnumCharacter::Girl, true);
    // Puts the quest in progress directly; the bubble on the girl's marker follows within the next
    // frames.
    Get<Quests::QuestsFeature>().PostQuestChange({"d001_dust", Quests::Data::EnumQuestState::InProgress});
    Frames(3);
    const std::string bubble = "Places/GirlPlace/Girl/Quest/Bubbles/ArrowBubble1";
    ASSERT_TRUE(Shown(bubble)) << "the girl's quest asks for one item: the bubble with the arrow";
    // A reference to the marker's own component, so that setting PriorityShow in the loop changes
    // the very marker that DrawQuests reads.
    Room::Refs::RoomBubbles& pool = *Node("Places/GirlPlace/Girl/Quest")->GetComponent<Room::Refs::RoomBubbles>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears all three objects first, because the case before has left its own ones present.
        for (EnumRoomObject o : {EnumRoomObject::Dust, EnumRoomObject::Plant, EnumRoomObject::Web})
            room.SetActiveObject(o, false);
        for (EnumRoomObject o : c.present)
            room.SetActiveObject(o, true);
        pool.PriorityShow = c.markerPriority;
        // No frame runs between the object changes and this call, so the answer comes from the
        // objects the room has been told about, not from what its build effects have already
        // drawn.
        Get<Room::RoomQuestsLogic>().DrawQuests();
        EXPECT_EQ(Shown(bubble), c.drawn);
    }
}

TEST_F(RoomViewTest, AQuestBubbleTurnsReadyOnlyOnceTheGeneratorItWaitsForIsRestored) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    room.SetActiveCharacter(EnumCharacter::Girl, true);
    // The girl's first quest asks for a level-2 elixir; the one on the board waits for its repair.
    Get<Quests::QuestsFeature>().PostQuestChange({"d001_dust", Quests::Data::EnumQuestState::InProgress});
    Items::Logic::ItemsFeature& board = Get<Items::Logic::ItemsFeature>();
    Items::Refs::CellRefs* cell = board.GetFreeCell(Items::Data::EnumField::Main);
    // The cell's position is used both to place the item and to find it again later, so the test
    // stops here if the board has no room.
    ASSERT_NE(cell, nullptr);
    auto elixir = std::make_shared<Items::Data::ItemData>(
        Items::Data::ItemTypeAndLevel{Items::Data::EnumItemType::Elixir, 2}, Items::Data::EnumField::Main,
        cell->position, Items::Data::EnumItemAccessState::Opened);
    // Set before the item goes on the board, so that the bubble's first count already sees an item
    // under repair. The test keeps its own pointer to the item and can clear the flag later
    // without going through the board.
    elixir->needRepair = true;
    board.AddItemInSpawnOrder(
        std::make_shared<Items::Data::ItemSpawnData>(elixir, Items::Data::EnumItemSpawnReason::Generator, 0.0f));
    Frames(3);
    const std::string bubble = "Places/GirlPlace/Girl/Quest/Bubbles/ArrowBubble1";
    ASSERT_TRUE(Shown(bubble));
    auto& drawn = *Node(bubble)->GetComponent<Room::Refs::BubbleWithItemRefs>();
    // Both lambdas read the buttons anew at each call. The two buttons exclude each other: before
    // the repair only the waiting one is active, after it only the ready one.
    auto ready = [&] { return drawn.completeGreenBtn->GetGameObject().ActiveSelf(); };
    auto waiting = [&] { return drawn.inProgressBtn->GetGameObject().ActiveSelf(); };
    EXPECT_FALSE(ready()) << "an item waiting for repair counts for no quest";
    EXPECT_TRUE(waiting());

    // Changes the flag and nothing else. The bubble stays as it was for two frames, which shows
    // that it is not worked out again each frame but waits for a signal.
    elixir->needRepair = false;
    Frames(2);
    EXPECT_FALSE(ready()) << "nothing told the room yet, and the board's item list is the same";
    // Raised by hand in place of a real repair, with the item the board holds at that cell. This
    // event is what makes the room count the quest's items again.
    Get<Items::Metal::MetalFeature>().OnRestored.Invoke(board.GetItem(Items::Data::EnumField::Main, cell->position));
    Frame();
    EXPECT_TRUE(ready()) << "the restored generator is the elixir the quest asks for";
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(drawn.items.at(0)->greenCheckMark->ActiveSelf());
}

// A part is shown when at least one of its objects is: left or right. The steps run in order on
// the same room, so the third one hides a part that was shown and the fourth brings it back.
TEST_F(RoomViewTest, ALocationPartShowsWhileOneOfItsObjectsIsShown) {
    const struct {
        const char* name;
        bool left, right;
        bool part;
    } steps[] = {
        {"both windows boarded up", true, true, true},
        {"one mended", false, true, true},
        {"both mended", false, false, false},
        {"one boarded up again", true, false, true},
    };
    StartRoom();
    Room::RoomFeature& room = RoomF();
    ASSERT_FALSE(Shown("Objects/Windows")) << "the first draw hides a part without shown objects";
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        room.SetActiveObject(EnumRoomObject::BrokenWindowLeft, step.left);
        room.SetActiveObject(EnumRoomObject::BrokenWindowRight, step.right);
        // Both window changes share one busy period, so a single wait covers them, and the next
        // step finds a free room.
        Seconds(room.settings.buildBusyTime + 0.1);
        EXPECT_EQ(Shown("Objects/Windows"), step.part);
        EXPECT_EQ(Node("Objects/Windows/BrokenWindowLeft")->ActiveSelf(), step.left);
    }
    // A part that comes later (with a container) is drawn as soon as it is registered.
    platform::GameObject* corner = Node("Objects")->CreateChild("Corner");
    auto* part = corner->AddComponent<Room::Refs::LocationPartRefs>();
    // The corner borrows the dust's refs instead of having an object of its own. Dust was never
    // set active in this test, so the new part has to come out hidden.
    part->roomObjects.emplace_back(Node("Objects/Dust")->GetComponent<Room::Refs::RoomObjectRefs>());
    room.AddLocationPart(*part);
    // No frame has run since AddLocationPart, so the part was drawn inside that call.
    EXPECT_FALSE(corner->ActiveSelf()) << "no dust is shown";
    // Registering the same part again must change nothing: the count stays 3 instead of growing to
    // 4.
    room.AddLocationPart(*part);
    EXPECT_EQ(room.LocationPartRefs().size(), 3u) << "the windows, the hearth and the corner, each once";
}

// A raised sub-canvas overrides sorting and gets the room's layer plus its own order; lowered, it
// gets back exactly its own order. Three sub-canvases are followed: one built with the screen, one
// added before the effect and one added during it.
TEST_F(RoomViewTest, AChangeEffectRaisesTheRoomCanvasAndItsSubCanvasesUntilAMomentAfterTheBusyPeriod) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    Room::Refs::RoomRefs& refs = *room.RoomRef;
    ASSERT_TRUE(refs._canvas);
    // There must be exactly one sub-canvas at the start, since front() below is taken to be it.
    ASSERT_EQ(refs._roomCanvases.size(), 1u);
    platform::ui::Canvas& effects = *refs._roomCanvases.front()->_canvas;
    const int own = refs._roomCanvases.front()->_defaultNumberLayer;
    // One more sub-canvas of the room's, with an order of its own, as a container brings it.
    auto* laterCanvas = Node("Places")->AddComponent<platform::ui::Canvas>();
    // The order is given before Bind and AddRoomCanvas, so that 7 is known as this canvas's own
    // when the room raises it. The checks expect the layer + 7 while raised and 7 again
    // afterwards.
    laterCanvas->sortingOrder = 7;
    auto* later = Node("Places")->AddComponent<Room::Refs::RoomCanvasRefs>();
    later->Bind(*laterCanvas);
    room.AddRoomCanvas(*later);
    // Compares the flag and the order together, so a canvas that got its order back but still
    // overrides sorting fails too.
    const auto sorting = [&](const platform::ui::Canvas& c) { return std::pair{c.overrideSorting, c.sortingOrder}; };
    EXPECT_FALSE(refs.CanvasRoomOverrideSorting());
    EXPECT_EQ(sorting(*laterCanvas), (std::pair{false, 7})) << "not raised: it keeps its own order";

    room.SetActiveObject(EnumRoomObject::Plant, true);
    Frame();
    ASSERT_TRUE(room.isBusy);
    EXPECT_TRUE(refs.CanvasRoomOverrideSorting()) << "the build effect raises the room";
    EXPECT_EQ(sorting(effects), (std::pair{true, refs.CanvasRoomLayer() + own}));
    EXPECT_EQ(sorting(*laterCanvas), (std::pair{true, refs.CanvasRoomLayer() + 7}));
    // A sub-canvas that comes while the room is raised is raised at once.
    auto* raisedCanvas = Node("Times")->AddComponent<platform::ui::Canvas>();
    raisedCanvas->sortingOrder = 3;
    auto* raised = Node("Times")->AddComponent<Room::Refs::RoomCanvasRefs>();
    raised->Bind(*raisedCanvas);
    room.AddRoomCanvas(*raised);
    // Checked without a frame in between: AddRoomCanvas itself raises a newcomer while the room is
    // raised.
    EXPECT_EQ(sorting(*raisedCanvas), (std::pair{true, refs.CanvasRoomLayer() + 3}));

    Seconds(room.settings.buildBusyTime + 0.1);
    EXPECT_FALSE(room.isBusy);
    // About 0.1 seconds have passed since the busy period ended, so this holds only while
    // OverrideSortingOffDelay is longer than that.
    EXPECT_TRUE(refs.CanvasRoomOverrideSorting()) << "still raised just after the busy period";
    Seconds(Room::RoomViewLogic::OverrideSortingOffDelay + 0.05);
    EXPECT_FALSE(refs.CanvasRoomOverrideSorting());
    EXPECT_EQ(sorting(effects), (std::pair{false, own}));
    EXPECT_EQ(sorting(*laterCanvas), (std::pair{false, 7}));
    // This canvas was raised from the moment it was added, yet it falls back to its own 3, not to
    // the raised order.
    EXPECT_EQ(sorting(*raisedCanvas), (std::pair{false, 3}));
}

TEST_F(RoomViewTest, AWorldChangeSwapsTheBackdropsUnderItsEffectOrAtOnceWhileAnotherBoardIsShown) {
    StartRoom();
    ShowRoomScreen();
    Room::RoomFeature& room = RoomF();
    Worlds::WorldsCaretaker& worlds = *room.WorldsCaretaker();
    ASSERT_TRUE(Shown("Backdrops/Main"));
    // ChangeWorld is the call that brings the effect; the fixture's SetWorld would not do here.
    worlds.ChangeWorld(EnumWorld::DarkForest);
    Frame();
    EXPECT_TRUE(room.isBusy);
    EXPECT_TRUE(room.worldChangeView->ActiveSelf());
    EXPECT_TRUE(Shown("Backdrops/Main")) << "the old backdrop stays until the effect covers the room";
    Seconds(room.SecondsAnimationChangeWorld + 0.1);
    EXPECT_FALSE(room.worldChangeView->ActiveSelf());
    // The animator is asked after its view was hidden and still names the last clip, the one for
    // leaving Main.
    EXPECT_EQ(room.worldChangeAnimator->CurrentState(), "ToParallelWorld");
    // The room may stay busy after the effect's view is gone, so the new backdrop is checked only
    // after a build period as well.
    Seconds(room.settings.buildBusyTime + 0.1);
    EXPECT_FALSE(room.isBusy);
    EXPECT_TRUE(Shown("Backdrops/DarkForest"));
    EXPECT_FALSE(Shown("Backdrops/Main"));

    // Another board on the screen: the backdrops swap without the effect.
    Get<Items::Logic::ItemsFeature>().field = Items::Data::EnumField::Bakery;
    // The board's field is now Bakery, so the way back to Main must skip the effect. The backdrops
    // still need a busy period before they are checked.
    worlds.ChangeWorld(EnumWorld::Main);
    Frame();
    EXPECT_FALSE(room.worldChangeView->ActiveSelf());
    Seconds(room.settings.buildBusyTime + 0.1);
    EXPECT_TRUE(Shown("Backdrops/Main"));
    EXPECT_FALSE(Shown("Backdrops/DarkForest"));
    Get<Items::Logic::ItemsFeature>().field = Items::Data::EnumField::Main;
}

TEST_F(RoomViewTest, TheTimeChangeDipsTheMusicWithoutTouchingThePlayersVolume) {
    StartRoom();
    Room::RoomFeature& room = RoomF();
    Audio::AudioFeature& audio = Get<Audio::AudioFeature>();
    // The player's own setting. It has to read 80 at the end as well, whatever the dips do to the
    // volume that is played.
    audio.trackVolumeInPercent = 80;
    room.ChangeTime(EnumTime::Day);
    Frames(2);
    // Two changes in a row: their dips overlap, and the music comes back to the player's volume after both.
    room.ChangeTime(EnumTime::Evening);
    Frame();
    EXPECT_EQ(audio.MusicDucks(), 1);
    // The dip is applied when the played volume is worked out, as 80 times the multiplier, and is
    // never written into trackVolumeInPercent.
    EXPECT_FLOAT_EQ(audio.PlayedTrackVolumeInPercent(), 80 * Audio::AudioFeature::MusicDuckMultiplier);
    Seconds(room.settings.timeChangeEffectDuration + 0.1);
    room.ChangeTime(EnumTime::Night);
    Frame();
    // One or two dips are possible: the wait above covered the picture's effect, and the first
    // change's sound may still be playing.
    EXPECT_GE(audio.MusicDucks(), 1);
    EXPECT_FLOAT_EQ(audio.trackVolumeInPercent, 80);
    // The lengths of both sounds together, which is enough even if they were played one after the
    // other. Only when the count of dips is back to 0 does the full volume return.
    Seconds(audio.SoundLength(Audio::Data::EnumSound::DayToEvening) +
            audio.SoundLength(Audio::Data::EnumSound::NewEveningNight) + 0.2);
    EXPECT_EQ(audio.MusicDucks(), 0);
    EXPECT_FLOAT_EQ(audio.PlayedTrackVolumeInPercent(), 80);
}

} // namespace

TEST_F(RoomViewTest, TheChangeEffectsPlayTheirClipsOnTheirPictures) {
    StartRoom();
    // The clips need the screen to be shown. The tests that look only at busy times and active
    // flags do without it.
    ShowRoomScreen();
    Room::RoomFeature& room = RoomF();
    room.ChangeTime(EnumTime::Day);
    Frames(2);
    room.ChangeTime(EnumTime::Evening);
    Frames(2);
    ASSERT_TRUE(room.timeChangeView->ActiveSelf());
    EXPECT_EQ(room.timeChangeAnimator->CurrentState(), "DayToEvening");
    platform::GameObject* sign = room.timeChangeView->Find(Room::RoomAnimations::SignPath);
    ASSERT_NE(sign, nullptr);
    // Half the clip is a point where the fade-in is over and the turning is not, so both can be
    // checked in one place.
    Seconds(Room::RoomAnimations::TimeChangeSeconds / 2);
    EXPECT_FLOAT_EQ(sign->GetComponent<platform::ui::Image>()->color.a, 1.0f) << "the sign has faded in";
    const float turned = sign->GetTransform().localRotation;
    EXPECT_GT(turned, 0.0f);
    // One more frame must increase the angle. A single value above zero would also fit a sign that
    // had been set at an angle and stood still.
    Frame();
    EXPECT_GT(sign->GetTransform().localRotation, turned) << "and turns on";
    // The whole duration on top of the half already played, so the effect has surely ended before
    // the object changes start.
    Seconds(room.settings.timeChangeEffectDuration);
    ASSERT_FALSE(room.isBusy);

    // The broom belongs to dust being removed, so the dust has to be put in the room and settled
    // first.
    room.SetActiveObject(EnumRoomObject::Dust, true);
    Seconds(room.settings.buildBusyTime + 0.1);
    room.SetActiveObject(EnumRoomObject::Dust, false);
    Frames(2);
    platform::GameObject* effects = Node("Effects");
    ASSERT_GE(effects->ChildCount(), 1);
    // New effects are added at the end, so the last child is the cloud of the change just made,
    // even if an older effect is still there.
    platform::GameObject* cloud = effects->Child(effects->ChildCount() - 1)->Find("Cloud");
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->GetComponent<platform::animation::Animator>()->CurrentState(), "Build");
    auto* broom = Node("CleanEffect")->GetComponent<platform::animation::Animator>();
    EXPECT_EQ(broom->CurrentState(), "Show");
    // Scale and angle are sampled once and compared 0.1 seconds later. Any difference will do, as
    // either may be growing or shrinking at that moment.
    const float cloudScale = cloud->GetTransform().localScale.x;
    const float broomAngle = Node("CleanEffect")->GetTransform().localRotation;
    Seconds(0.1);
    EXPECT_NE(cloud->GetTransform().localScale.x, cloudScale) << "the cloud swells";
    EXPECT_NE(Node("CleanEffect")->GetTransform().localRotation, broomAngle) << "the broom swings";
}

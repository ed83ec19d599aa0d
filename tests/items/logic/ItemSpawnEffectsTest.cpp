// How a spawned item looks: hidden in its spawn frame, flying in from another cell or placed in its own,
// shown after its delay, the effects of its type and those attached to its view, the pictures of each
// access state on each board, and the pointer over an event door.
#include "items/BoardTestSupport.h"
#include "items/logic/BoardFeaturesTestSupport.h"

#include "core/audio/AudioFeature.h"

#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemSpawnEffects.h"
#include "items/refs/ArrowTipRefs.h"
#include "items/refs/FieldLayersRefs.h"
#include "items/refs/ItemLayer1Refs.h"
#include "items/refs/MonthlyEventItemHighlighter.h"

#include "meta/dialogs/DialogsFeature.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"

using namespace boardtest;
using platform::ui::RectTransform;

namespace {

// Two boards of three by three, the main one and the Christmas one, so that a test can put items
// in the same access state on both and compare their pictures.
class SpawnLook : public BoardTest {
protected:
    void SetUp() override {
        auto settings = SmallSettings(3, 3);
        settings.activeFields = {EnumField::Main, EnumField::Xmas};
        settings.fields[EnumField::Xmas].field = EnumField::Xmas;
        settings.fields[EnumField::Xmas].closedItemSprites = {"item_fog_cloud"};
        Start(settings);
    }
    // Queues a level-1 item with the generator as its reason. The cell it comes from decides how
    // it arrives: another cell makes it fly, its own cell has it placed at once. The item has no
    // view until a frame has run.
    void QueueRequest(EnumItemType type, Common::Vec2Int cell, Common::Vec2Int from, float showDelay,
                      EnumItemAccessState state = EnumItemAccessState::Opened, EnumField field = EnumField::Main) {
        auto data = std::make_shared<ItemData>(ItemTypeAndLevel(type, 1), field, cell, state);
        Items().AddItemInSpawnOrder(
            std::make_shared<Items::Data::ItemSpawnData>(data, EnumItemSpawnReason::Generator, from, showDelay));
    }
    platform::Vector2 CellCentre(Common::Vec2Int cell, EnumField field = EnumField::Main) {
        return RectTransform::WorldPosition(Items().GetCell(field, cell)->GetGameObject());
    }
    // Reads the view's own active flag, so a hidden parent, such as a board that is not on screen,
    // does not make an item count as hidden.
    static bool Shown(const ItemRefs* view) { return view->GetGameObject().ActiveSelf(); }
};

} // namespace

TEST_F(SpawnLook, AGeneratorsItemIsHiddenInItsSpawnFrameThenFliesFromTheGeneratorsCell) {
    QueueRequest(EnumItemType::Apple, {2, 2}, {0, 0}, 0.0f);
    Frame();
    ItemRefs* view = ViewAt({2, 2});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view));
    EXPECT_FALSE(view->record->IsShown());

    Frame();
    EXPECT_TRUE(Shown(view));
    EXPECT_TRUE(view->record->IsReturning());
    const platform::Vector2 start = RectTransform::WorldPosition(view->GetGameObject());
    // One frame into the flight the item must already be nearer its target than the generator's
    // cell is, which shows that it has left the start.
    EXPECT_LT(platform::Vector2::Distance(start, CellCentre({2, 2})),
              platform::Vector2::Distance(CellCentre({0, 0}), CellCentre({2, 2})));
    // The limit of 60 frames turns a flight that does not end into a failed check below instead of
    // an endless loop.
    for (int i = 0; i < 60 && view->record->IsReturning(); ++i)
        Frame();
    EXPECT_FALSE(view->record->IsReturning());
    EXPECT_EQ(RectTransform::WorldPosition(view->GetGameObject()), CellCentre({2, 2}));
    EXPECT_EQ(RectTransform::WorldPosition(view->layer1Refs->GetGameObject()), CellCentre({2, 2}))
        << "its upper layer moves with it";
}

TEST_F(SpawnLook, AnItemWithADelayIsPlacedAtOnceButShownOneFrameAndTheDelayLater) {
    QueueRequest(EnumItemType::Herb, {1, 1}, {1, 1}, 1.0f);
    Frame();
    ItemRefs* view = ViewAt({1, 1});
    EXPECT_EQ(RectTransform::WorldPosition(view->GetGameObject()), CellCentre({1, 1}));
    // The delay of one second is 60 frames. 30 frames after the spawn frame the item is still
    // hidden; after 70 the delay and the one extra frame have both passed.
    Frames(30);
    EXPECT_FALSE(Shown(view));
    Frames(40);
    EXPECT_TRUE(Shown(view));
    EXPECT_TRUE(view->record->IsShown());
    EXPECT_FALSE(view->record->IsReturning()) << "it did not fly";
}

TEST_F(SpawnLook, EachAccessStateHasItsPicturesAndTheChristmasBoardItsIce) {
    QueueRequest(EnumItemType::Apple, {0, 0}, {0, 0}, 0.0f);
    QueueRequest(EnumItemType::Apple, {1, 0}, {1, 0}, 0.0f, EnumItemAccessState::Locked);
    QueueRequest(EnumItemType::Apple, {2, 0}, {2, 0}, 0.0f, EnumItemAccessState::Closed);
    // The same cell as the first request, but on the other board, so the two do not compete for a
    // place.
    QueueRequest(EnumItemType::Apple, {0, 0}, {0, 0}, 0.0f, EnumItemAccessState::Locked, EnumField::Xmas);
    Frames(2);
    const ItemsFeature& items = Items();
    struct Case {
        // The picture, lock, ice and fog flags say which image objects are active. The tint is
        // compared where the picture is shown, so the value given for the closed item is not
        // checked.
        const char* name;
        ItemRefs* view;
        bool picture, lock, ice, fog;
        platform::Color tint;
    };
    // A lock shows as a lock on the main board and as ice on the Christmas one, each with its own
    // tint from the settings. Fog hides the picture and the level text together.
    const platform::Color white = platform::Color::White();
    const Case cases[] = {
        {"opened", ViewAt({0, 0}), true, false, false, false, white},
        {"locked", ViewAt({1, 0}), true, true, false, false, items.settings.lockedItemColor.ToColor()},
        {"closed", ViewAt({2, 0}), false, false, false, true, white},
        {"locked on the Christmas board", ViewAt({0, 0}, EnumField::Xmas), true, false, true, false,
         items.settings.lockedItemIceColor.ToColor()},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.view, nullptr) << c.name;
        EXPECT_EQ(c.view->itemImage->GetGameObject().ActiveSelf(), c.picture) << c.name;
        EXPECT_EQ(c.view->lockedImage->GetGameObject().ActiveSelf(), c.lock) << c.name;
        EXPECT_EQ(c.view->lockedIceImage->GetGameObject().ActiveSelf(), c.ice) << c.name;
        EXPECT_EQ(c.view->closedImage->GetGameObject().ActiveSelf(), c.fog) << c.name;
        EXPECT_EQ(c.view->levelText->GetGameObject().ActiveSelf(), !c.fog) << c.name;
        if (c.picture) {
            EXPECT_EQ(c.view->itemImage->color, c.tint) << c.name;
        }
    }
    EXPECT_EQ(ViewAt({0, 0})->itemImage->sprite, "item_apple");
    EXPECT_EQ(ViewAt({0, 0})->levelText->text, "1");
    EXPECT_TRUE(ViewAt({0, 0})->expEffect->ActiveSelf()) << "an apple shows its experience glow";
    const int32_t fog = ViewAt({2, 0})->record->data->closedSpriteId;
    EXPECT_TRUE(fog == 1 || fog == 2) << "drawn once from the board's fog pictures and kept in the item";
}

namespace {

// Records the sounds that spawns ask for. The coin chain is added because coins have a merge sound
// of their own, and the queue is emptied at the end of the set-up so that sounds from building the
// scene are not counted.
class SpawnSound : public boardtest::BoardFeaturesTest {
protected:
    void SetUp() override {
        auto settings = SmallSettings(3, 3);
        settings.items.push_back(Chain(EnumItemType::MetalCoin, "coin", 5));
        boardtest::FeaturesSceneOptions options;
        options.withAudioQueue = true;
        StartFeatures(settings, options);
        Sounds().clear();
    }
};

} // namespace

TEST_F(SpawnSound, AMergeSoundsHigherWithEachLevelAndADropPlaysTheDropSound) {
    using Audio::Data::EnumSound;
    using Audio::Data::SoundData;
    // One spawn and the exact list of sounds it must queue; an empty list means that the spawn is
    // silent.
    struct Case {
        EnumItemType type;
        int32_t level;
        EnumItemSpawnReason reason;
        std::vector<SoundData> expected;
    };
    // The pitch step as the packaged audio settings give it.
    const float step = engine.FindObjectOfType<Audio::AudioFeature>(true)->settings.pitchPerItemLevel;
    // With a step of zero all merge levels would share one pitch and the cases below could not
    // tell them apart.
    ASSERT_GT(step, 0.0f);
    // A merge sounds at 1 plus one step for each level above 2: level 2 gives 1.0, level 3 gives 1
    // + step and level 5 gives 1 + 3 steps. Drops keep the pitch 1.0, whether from a generator or
    // a monthly event, and spawns by a booster or at game start make no sound.
    const Case cases[] = {
        {EnumItemType::Apple, 2, EnumItemSpawnReason::Match, {{EnumSound::Match, 1.0f}}},
        {EnumItemType::Apple, 5, EnumItemSpawnReason::Match, {{EnumSound::Match, 1.0f + 3 * step}}},
        {EnumItemType::MetalCoin, 3, EnumItemSpawnReason::Match, {{EnumSound::MatchCoins, 1.0f + step}}},
        {EnumItemType::Herb, 1, EnumItemSpawnReason::Generator, {{EnumSound::ItemDrop, 1.0f}}},
        {EnumItemType::Herb, 1, EnumItemSpawnReason::MonthlyEvent, {{EnumSound::ItemDrop, 1.0f}}},
        {EnumItemType::Apple, 3, EnumItemSpawnReason::Booster, {}},
        {EnumItemType::Apple, 3, EnumItemSpawnReason::GameStart, {}},
    };
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.type) << " level " << c.level << " reason " << static_cast<int>(c.reason));
        // Items of earlier cases stay on the board, but their sounds must not count for this case.
        Sounds().clear();
        // The running number becomes a cell row by row: case 4 lands in {1, 1} and case 6 in {0,
        // 2}, so the seven cases fit the nine cells.
        Queue(c.type, c.level, {column % 3, column / 3}, EnumItemAccessState::Opened, c.reason);
        ++column;
        Frame();
        // Stops the test when the sizes differ, since the loop below indexes both lists.
        ASSERT_EQ(Sounds().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(Sounds()[i].type, c.expected[i].type);
            EXPECT_FLOAT_EQ(Sounds()[i].pitch, c.expected[i].pitch);
        }
    }
}

TEST_F(SpawnLook, AShownItemPlaysItsTrailAlwaysTheMergeSparksForAMergeAndTheFlakesForANewLock) {
    struct Case {
        const char* name;
        EnumItemSpawnReason reason;
        EnumItemAccessState state;
        bool merge, unlock;
    };
    // The flakes need both the change of state as the reason and the locked state: an item opened
    // by such a change shows none, and neither does a locked one from a generator.
    const Case cases[] = {
        {"a merge", EnumItemSpawnReason::Match, EnumItemAccessState::Opened, true, false},
        {"an item locked by a change of state", EnumItemSpawnReason::AccessStateChanged, EnumItemAccessState::Locked,
         false, true},
        {"an item opened by a change of state", EnumItemSpawnReason::AccessStateChanged, EnumItemAccessState::Opened,
         false, false},
        {"a locked item from a generator", EnumItemSpawnReason::Generator, EnumItemAccessState::Locked, false, false},
    };
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Common::Vec2Int cell{column % 3, column / 3};
        ++column;
        // Built by hand because the fixture's request fixes the level at 1 and the reason to the
        // generator. The item comes from its own cell without a delay, so it is spawned hidden in
        // the first frame and shown in the second.
        auto data =
            std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 2), EnumField::Main, cell, c.state);
        Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(data, c.reason, cell, 0.0f));
        Frame();
        ItemRefs* view = ViewAt(cell);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->trailPs->IsPlaying()) << "nothing plays before the view is shown";
        Frame();
        EXPECT_TRUE(view->trailPs->IsPlaying());
        EXPECT_EQ(view->mergeEffectPs->IsPlaying(), c.merge);
        // A system can be playing without having given off anything, so the count shows that a
        // merge really made sparks.
        EXPECT_EQ(view->mergeEffectPs->ParticleCount() > 0, c.merge);
        EXPECT_EQ(view->unlockPs->IsPlaying(), c.unlock);
    }
}

TEST_F(SpawnLook, TheTrailLivesInTheBoardsItemLayerInItsTypesColourAndStaysBehindAFlyingItem) {
    using Items::Logic::ItemSpawnEffects;
    struct Case {
        EnumItemType type;
        platform::Color colour;
    };
    for (const Case& c : {Case{EnumItemType::DragonIce, {0.1f, 0.5f, 0.5f, 0.1f}},
                          Case{EnumItemType::DragonFruit, {0.1f, 1.0f, 0.1f, 0.1f}},
                          Case{EnumItemType::DragonFire, {1.0f, 0.1f, 0.1f, 0.1f}},
                          Case{EnumItemType::Apple, {1.0f, 0.95f, 0.0f, 0.2f}}})
        EXPECT_EQ(ItemSpawnEffects::TrailColor(c.type), c.colour) << static_cast<int>(c.type);

    QueueRequest(EnumItemType::Apple, {2, 2}, {0, 0}, 0.0f);
    Frame();
    ItemRefs* view = ViewAt({2, 2});
    ASSERT_NE(view, nullptr);
    platform::particles::ParticleSystem& trail = *view->trailPs;
    // Particles are kept in the space of the board's item layer instead of the view's own. If they
    // lived in the view's space, the sparks would travel along with the flying item and there
    // would be no trail.
    EXPECT_EQ(trail.simulationSpace, platform::particles::SimulationSpace::Custom);
    EXPECT_EQ(trail.customSimulationSpace.Get(),
              ItemSpawnEffects::ItemLayers(Items(), EnumField::Main)->layers[0].Get());
    EXPECT_EQ(trail.startColor, ItemSpawnEffects::TrailColor(EnumItemType::Apple));

    // Few enough frames that the item has moved on while the sparks it left are still alive.
    Frames(4);
    ASSERT_GT(trail.ParticleCount(), 0) << "the flight leaves sparks";
    // A particle's position is given in the simulation space, so it has to be turned into world
    // coordinates before it is compared with the cell and the item.
    const platform::Vector2 spark = trail.SimulationToWorld().Apply(trail.Particles().front().position);
    EXPECT_LT(platform::Vector2::Distance(spark, CellCentre({0, 0})),
              platform::Vector2::Distance(RectTransform::WorldPosition(view->GetGameObject()), CellCentre({0, 0})))
        << "the first spark stays nearer the start than the item";
}

namespace {

// Adds an emerald chain of three levels, so that level 3 is the top and level 2 lies just below
// it.
class ShineLook : public BoardTest {
protected:
    void SetUp() override {
        auto settings = SmallSettings(3, 3);
        settings.items.push_back(Chain(EnumItemType::Emerald, "emerald", 3));
        BoardSceneOptions options;
        options.withPools = true; // so that a view goes back to its pool instead of being destroyed
        Start(settings, options);
    }
    // Reads the picture's material without a check, so the caller must have made sure that there
    // is one; a picture without the glow has none. The fallback of -1 lies outside the range of
    // the glow and so cannot pass for a real value.
    static float Glow(const ItemRefs* view) { return view->itemImage->material->GetFloat("_Glow", -1); }
};

} // namespace

TEST_F(ShineLook, ATopLevelEmeraldsPictureGlowsOnItsOwnMaterialUntilTheViewGoesBack) {
    Queue(EnumItemType::Emerald, 2, {0, 0});
    Queue(EnumItemType::Emerald, 3, {1, 0});
    Frames(2);
    ASSERT_NE(ViewAt({0, 0}), nullptr);
    ASSERT_NE(ViewAt({1, 0}), nullptr);
    EXPECT_EQ(ViewAt({0, 0})->itemImage->material, nullptr) << "below the top level: no glow";
    ItemRefs* view = ViewAt({1, 0});
    ASSERT_NE(view->itemImage->material, nullptr);
    EXPECT_TRUE(view->itemImage->material->IsKeywordEnabled("_Glow"));

    // Up to 0.3 in 0.7 seconds, back down in as long, and up again.
    float highest = 0, lowest = 1;
    // 42 frames are 0.7 seconds, one way of the pulse. The first loop catches the peak and the
    // second the low point. Tracking the extremes instead of reading the last frame keeps the
    // checks independent of the exact frame on which the pulse turns.
    for (int frame = 0; frame < 42; ++frame) {
        Frame();
        highest = std::max(highest, Glow(view));
    }
    EXPECT_FLOAT_EQ(highest, Items::Logic::ItemSpawnEffects::GlowMax);
    for (int frame = 0; frame < 42; ++frame) {
        Frame();
        lowest = std::min(lowest, Glow(view));
    }
    EXPECT_LT(lowest, 0.02f);
    Frames(10);
    EXPECT_GT(Glow(view), lowest) << "rising again";

    // A weak pointer watches the material without keeping it alive, so it expires once the picture
    // and whatever drives the pulse have both let go. A shared pointer here would make the last
    // check fail by itself.
    const std::weak_ptr<platform::ui::Material> glow = view->itemImage->material;
    // Tells after the destruction whether the view still exists. It must, because with pools a
    // view is put away for reuse, and its picture can then be inspected.
    const platform::Ref<ItemRefs> pooled(view);
    Items().DestroyItem(view, 0.0f);
    Frames(2);
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->itemImage->material, nullptr) << "the pooled view has its plain picture back";
    EXPECT_TRUE(glow.expired()) << "and nothing keeps pulsing the old material";
}

namespace {

// Adds a honey chain of five levels and uses pools, because the test also follows the highlighted
// view into its next use by another item.
class MonthlyLook : public BoardTest {
protected:
    void SetUp() override {
        auto settings = SmallSettings(3, 3);
        settings.items.push_back(Chain(EnumItemType::Honey, "honey", 5));
        BoardSceneOptions options;
        options.withPools = true;
        Start(settings, options);
    }
    // Needs a picture that has a material, as a highlighted item's does; the fallback of -1 lies
    // below all the ranges the test accepts.
    static float Emission(const ItemRefs* view) { return view->itemImage->material->GetFloat("_Emission", -1); }
};

} // namespace

TEST_F(MonthlyLook, ALevelFourHoneyPulsesWithYellowSparksAndItsReusedViewShowsNoHighlight) {
    Queue(EnumItemType::Honey, 4, {0, 0});
    Frames(2);
    ItemRefs* view = ViewAt({0, 0});
    ASSERT_NE(view, nullptr);
    Items::Refs::MonthlyEventItemHighlighter* highlighter = view->monthlyEventItemHighlighter.Get();
    ASSERT_NE(highlighter, nullptr);
    EXPECT_TRUE(highlighter->_root->ActiveSelf());
    EXPECT_EQ(highlighter->_sparksRootImage->color, (platform::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(highlighter->_sparcksRectTransform->GetTransform().localPosition, (platform::Vector2{0, 70}));
    ASSERT_NE(view->itemImage->material, nullptr);
    // The pulse changes the material it runs on. On the shared highlight material it would show on
    // every picture that uses it, so the view must have a copy.
    EXPECT_NE(view->itemImage->material, highlighter->_highlightMaterial) << "its own copy";

    // Up to 1.5 in a second, back to 1 in the next, a second at rest, and again.
    struct Probe {
        int frames;
        float low, high;
    };
    // The frames add up over a cycle of 180: 30 is halfway up, 59 just before the peak, 89 halfway
    // down, 118 almost back at 1 and 173 still at rest. 213 is 33 frames into the second cycle, so
    // the value is about halfway up again. The ranges leave room for a frame or two of offset.
    const Probe probes[] = {{30, 1.2f, 1.3f},  {29, 1.45f, 1.5f}, {30, 1.2f, 1.3f},
                            {29, 1.0f, 1.05f}, {55, 1.0f, 1.05f}, {40, 1.2f, 1.3f}};
    for (const Probe& p : probes) {
        Frames(p.frames);
        EXPECT_GE(Emission(view), p.low);
        EXPECT_LE(Emission(view), p.high);
    }

    const platform::Ref<ItemRefs> pooled(view);
    Items().DestroyItem(view, 0.0f);
    Frames(2);
    // The honey's view is back in the pool by now, so the apple is given that same view, and
    // anything the honey left on it would show here.
    Queue(EnumItemType::Apple, 1, {1, 1});
    Frames(2);
    ItemRefs* apple = ViewAt({1, 1});
    ASSERT_NE(apple, nullptr);
    EXPECT_FALSE(apple->monthlyEventItemHighlighter->_root->ActiveSelf());
    EXPECT_EQ(apple->itemImage->material, nullptr);
    EXPECT_EQ(apple, pooled.Get()) << "the same view, taken from its pool again";
}

TEST_F(SpawnLook, OnlyAMillTurnsItsSailsAndOnlyTheInfiniteEnergyItemsGlint) {
    struct Case {
        EnumItemType type;
        bool mill, glint;
    };
    // The mill uses the view's own animator, the glint the one of the upper layer. The apple needs
    // neither, so both must be switched off for it.
    const Case cases[] = {
        {EnumItemType::Mill, true, false},
        {EnumItemType::InfiniteEnergy, false, true},
        {EnumItemType::InfiniteEnergy5Minutes, false, true},
        {EnumItemType::Apple, false, false},
    };
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const Common::Vec2Int cell{column % 3, column / 3};
        ++column;
        QueueRequest(c.type, cell, cell, 0.0f);
        Frames(2);
        ItemRefs* view = ViewAt(cell);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->animator && view->itemAnimator);
        EXPECT_EQ(view->animator->IsEnabled(), c.mill);
        EXPECT_EQ(view->animator->GetBool("Mill"), c.mill);
        EXPECT_EQ(view->itemAnimator->IsEnabled(), c.glint);
        EXPECT_EQ(view->layer1Refs->itemAnimator.Get(), view->itemAnimator.Get()) << "taken from the upper layer";
    }

    // The mill was the first case, so it stands in {0, 0}.
    ItemRefs* mill = ViewAt({0, 0});
    platform::GameObject* sails = mill->GetGameObject().Find("Scale/MillSails");
    ASSERT_NE(sails, nullptr);
    // One long step of half a second. The rotation goes below zero and the next step must take it
    // lower still, which shows that the sails keep turning and were not just set to an angle once.
    Frame(0.5);
    EXPECT_TRUE(sails->ActiveSelf());
    EXPECT_EQ(mill->animator->CurrentState(), "Mill");
    const float turned = sails->GetTransform().localRotation;
    EXPECT_LT(turned, 0.0f) << "the sails turn";
    Frame(0.5);
    EXPECT_LT(sails->GetTransform().localRotation, turned);
}

namespace {

// The same small board as in the other look tests, but with pools, so that a destroyed item's view
// is handed to a later item together with whatever was changed on it.
class PooledSpawnLook : public BoardTest {
protected:
    void SetUp() override { Start(SmallSettings(3, 3), {.withPools = true}); }
};

} // namespace

TEST_F(PooledSpawnLook, AMillsViewComesBackFromItsPoolWithoutItsSails) {
    Queue(EnumItemType::Mill, 1, {1, 1});
    Frames(3);
    ItemRefs* view = ViewAt({1, 1});
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsInitialized()) << "taken from the pool";
    platform::GameObject* sails = view->GetGameObject().Find("Scale/MillSails");
    ASSERT_TRUE(sails && sails->ActiveSelf());

    // The mill is destroyed while its sails are showing, and two frames let its view reach the
    // pool before the next item asks for one.
    Items().DestroyItem(view, 0.0f);
    Frames(2);
    EXPECT_FALSE(sails->ActiveSelf()) << "hidden with its view";
    Queue(EnumItemType::Apple, 1, {2, 0});
    Frames(3);
    // The checks after this mean something only if the apple really got the mill's view, so
    // another view ends the test here.
    ASSERT_EQ(ViewAt({2, 0}), view) << "the pool hands the view out again";
    EXPECT_FALSE(view->animator->IsEnabled());
    EXPECT_FALSE(sails->ActiveSelf()) << "a disabled animator would leave them on the apple";
}

TEST_F(SpawnLook, ABoosterMergeMakesItsBurstAtTheItemForFiveSecondsOfGameTime) {
    // Bursts are made in the lowest item layer of the board, not inside the item's view, so they
    // are looked for among that layer's children.
    platform::GameObject* layer = Items::Logic::ItemSpawnEffects::ItemLayers(Items(), EnumField::Main)->layers[0].Get();
    auto bursts = [&] {
        std::vector<platform::GameObject*> found;
        // A child that is already marked as destroyed does not count, even if the layer still
        // lists it.
        for (int i = 0; i < layer->ChildCount(); ++i)
            if (layer->Child(i)->Name() == "BoosterEffect" && !layer->Child(i)->IsDestroyed())
                found.push_back(layer->Child(i));
        return found;
    };
    // The merge comes first and must make no burst. Its item is then destroyed to free the cell,
    // so that the booster's item can be placed at the same spot.
    for (const EnumItemSpawnReason reason : {EnumItemSpawnReason::Match, EnumItemSpawnReason::Booster}) {
        auto data = std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 3), EnumField::Main,
                                               Common::Vec2Int{1, 1}, EnumItemAccessState::Opened);
        Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(data, reason, data->position, 0.0f));
        Frame();
        EXPECT_EQ(bursts().size(), reason == EnumItemSpawnReason::Booster ? 1u : 0u) << static_cast<int>(reason);
        if (reason == EnumItemSpawnReason::Match) {
            Items().DestroyItem(data, 0.0f);
            Frames(2);
        }
    }
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(RectTransform::WorldPosition(*bursts().front()), CellCentre({1, 1}));
    // 240 frames are four seconds and the burst must still be there. 70 more make 310, past the
    // 300 frames of its five seconds.
    Frames(4 * 60);
    EXPECT_EQ(bursts().size(), 1u) << "still there after four seconds";
    Frames(70);
    EXPECT_TRUE(bursts().empty());
}

TEST_F(PooledSpawnLook, AnItemAMidasHandMadeSparklesAndItsViewKeepsTheSparkleHiddenForItsNextItems) {
    // The sparkle counts as visible when it exists, is active along with all its parents and has
    // living particles. An active object that gives off nothing does not count, nor does a running
    // one under a hidden view.
    const auto sparklesIn = [](ItemRefs* view) {
        platform::GameObject* sparkle = view->midasHandEffectObj.Get();
        auto* particles = sparkle ? sparkle->GetComponent<platform::particles::ParticleSystem>() : nullptr;
        return sparkle && sparkle->ActiveInHierarchy() && particles && particles->ParticleCount() > 0;
    };
    Queue(EnumItemType::Herb, 3, {1, 1}, EnumItemAccessState::Opened, EnumItemSpawnReason::MidasHand);
    // An item of the same type and level with the default reason serves as the comparison: its
    // view must not get a sparkle at all.
    Queue(EnumItemType::Herb, 3, {0, 0});
    Frames(3);
    ItemRefs* view = ViewAt({1, 1});
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->midasHandEffectObj.Get(), nullptr);
    EXPECT_TRUE(view->midasHandEffectObj->IsChildOf(view->midasHandEffectParent.Get()));
    EXPECT_TRUE(sparklesIn(view));
    EXPECT_EQ(ViewAt({0, 0})->midasHandEffectObj.Get(), nullptr) << "only the reason brings it";

    // Kept to show later that the view reuses this one object. The pointer stays good while the
    // view goes through the pool, because the view is hidden there and not destroyed.
    platform::GameObject* sparkle = view->midasHandEffectObj.Get();
    struct Step {
        EnumItemSpawnReason reason;
        Common::Vec2Int cell;
        bool sparkles;
    };
    Common::Vec2Int at{1, 1};
    // The view is used twice more, first for an ordinary item, which must not sparkle although the
    // object is still attached, then for a Midas hand's item, which must wake the same object
    // again.
    for (const Step& step :
         {Step{EnumItemSpawnReason::Generator, {2, 0}, false}, Step{EnumItemSpawnReason::MidasHand, {2, 2}, true}}) {
        SCOPED_TRACE(static_cast<int>(step.reason));
        Items().DestroyItem(ViewAt(at), 0.0f);
        Frames(2);
        EXPECT_FALSE(sparkle->ActiveSelf()) << "hidden with its view";
        Queue(EnumItemType::Herb, 3, step.cell, EnumItemAccessState::Opened, step.reason);
        Frames(3);
        ASSERT_EQ(ViewAt(step.cell), view) << "the pool hands the view out again";
        EXPECT_EQ(view->midasHandEffectObj.Get(), sparkle) << "made once per view";
        EXPECT_EQ(sparklesIn(view), step.sparkles);
        // The view has moved, and the next round destroys it by its cell.
        at = step.cell;
    }
}

namespace {

// Event doors on a board whose scene has the dialogs.
class DoorPointerLook : public BoardTest {
protected:
    void SetUp() override {
        auto settings = SmallSettings(3, 3);
        settings.items.push_back(Chain(EnumItemType::AstronomyDoor, "astronomy_door", 1));
        // The hook creates the dialogs in the scene before the board starts and keeps the pointer,
        // through which the test later plays the part of a dialog on screen.
        Start(settings, {.before = [this](platform::Scene& scene) {
                  dialogs = scene.CreateRoot("Dialogs")->AddComponent<Dialogs::DialogsFeature>();
              }});
    }
    // Follows the view without a check; the test asserts first that the arrow, the view and their
    // holder exist.
    Views::ViewRefs& Pointer() const { return *Items().arrowTipView->view; }
    platform::GameObject& Arrow() const { return Items().arrowTipView->arrow->GetGameObject(); }

    Dialogs::DialogsFeature* dialogs = nullptr;
};

} // namespace

TEST_F(DoorPointerLook, ADoorPlacedAtGameStartGetsNoPointerAndOneComingLaterGetsItAfterTheDialogs) {
    // The helpers used below read through all three of these.
    ASSERT_TRUE(Items().arrowTipView && Items().arrowTipView->view && Items().arrowTipView->arrow);
    Queue(EnumItemType::AstronomyDoor, 1, {0, 0}, EnumItemAccessState::Opened, EnumItemSpawnReason::GameStart);
    Frames(60);
    EXPECT_FALSE(Pointer().isActive) << "placed at the start of the game";

    // An id that is not empty stands for a dialog on screen. The door arrives while it is set, so
    // its pointer has to wait and must not be dropped.
    dialogs->currentDialogId = "astronomy-000-01";
    Queue(EnumItemType::AstronomyDoor, 1, {2, 2});
    Frames(60);
    EXPECT_FALSE(Pointer().isActive) << "a dialog is on screen";
    dialogs->currentDialogId.clear();
    // Set before the next frame runs. With a frame between clearing the id and raising this flag
    // nothing would hold the pointer back, and it would open too early.
    dialogs->dialogIsTryingToShow = true;
    Frames(5);
    EXPECT_FALSE(Pointer().isActive) << "a dialog is coming";
    dialogs->dialogIsTryingToShow = false;
    // With both conditions gone a single frame is enough for the waiting pointer to open.
    Frame();
    ASSERT_TRUE(Pointer().isActive);
    EXPECT_EQ(RectTransform::WorldPosition(*Arrow().Parent()),
              RectTransform::WorldPosition(ViewAt({2, 2})->GetGameObject()))
        << "the pointer stands at the door";
    // The arrow starts at its high end, is at the low end after 30 frames and is high again after
    // 60, so each way takes half a second. The tolerance of 8 allows for the frames being slightly
    // off the turning points.
    EXPECT_NEAR(Arrow().GetTransform().localPosition.y, Items::Logic::ItemSpawnEffects::PointerArrowHighY, 8.0f);

    Frames(30);
    EXPECT_NEAR(Arrow().GetTransform().localPosition.y, Items::Logic::ItemSpawnEffects::PointerArrowLowY, 8.0f);
    Frames(30);
    EXPECT_NEAR(Arrow().GetTransform().localPosition.y, Items::Logic::ItemSpawnEffects::PointerArrowHighY, 8.0f);
    // 30 + 30 + 110 are 170 frames since the opening, just under the 180 of three seconds; 15 more
    // make 185, just over.
    Frames(110);
    EXPECT_TRUE(Pointer().isActive);
    Frames(15);
    EXPECT_FALSE(Pointer().isActive) << "closed three seconds after it opened";
}

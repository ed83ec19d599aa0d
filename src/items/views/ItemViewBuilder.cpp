/*
 * Assembles the object trees of an item's two views, the main one and the layer above it, and
 * supplies templates for the effects shown on items. Small helpers create centred children,
 * pictures and particle emitters; the two large methods call them in drawing order, later children
 * over earlier ones, and store the results in a refs component through which other code reaches
 * the parts. Parts that only some items need are created hidden, so showing them is a matter of
 * activating an object. Child names matter where an animation controller looks them up by path.
 */
#include "items/views/ItemViewBuilder.h"

#include "items/refs/ItemLayer1Refs.h"
#include "items/refs/ItemRefs.h"
#include "items/refs/MonthlyEventItemHighlighter.h"
#include "items/refs/SplitterEffectRefs.h"
#include "items/views/ItemAnimations.h"

#include "items/refs/BuildEffectRefs.h"
#include "views/ScreenWidgets.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Text.h"

#include <string>

namespace Items::Views {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

namespace {

// A child centred on its parent's centre, offset by `offset`, of the given size.
GameObject* Node(GameObject& parent, const std::string& name, Vector2 size, Vector2 offset = {}, bool active = true) {
    GameObject* child = parent.CreateChild(name, active);
    // Only size and position are set. Anchors and pivot stay as CreateChild leaves them, and the
    // centring of every offset in the views rests on that.
    platform::Transform& t = child->GetTransform();
    t.size = size;
    t.localPosition = offset;
    return child;
}

// Offsets count from the parent's centre with y growing downwards, so {40, -40} is up and to the
// right.
ui::Image* Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 size,
                   Vector2 offset = {}, bool active = true, Color color = Color::White()) {
    auto* image = Node(parent, name, size, offset, active)->AddComponent<ui::Image>();
    image->sprite = sprite;
    image->color = color;
    // Only the cell's tap catcher takes the pointer; pictures above it let taps through.
    image->raycastTarget = false;
    return image;
}

// A soft disc behind the item, the glow an item type shows.
GameObject* Glow(GameObject& parent, const std::string& name, Color color) {
    // The glow starts hidden, and its object is returned instead of its image because showing it
    // takes no more than activating that object.
    return &Picture(parent, name, "item_glow", {126, 126}, {}, false, color)->GetGameObject();
}

// A small hidden badge, 40 by 40. Several badges may be given the same offset when they stand for
// alternatives; if two of them are active, the one created later covers the other.
GameObject* Marker(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 offset,
                   Color color = Color::White()) {
    return &Picture(parent, name, sprite, {40, 40}, offset, false, color)->GetGameObject();
}

namespace particles = platform::particles;

// The common base of most effects here: a disc-shaped source whose particles shrink from full size
// to nothing over their life. It neither emits nor starts anything by itself; the caller adds the
// bursts or the rate and, where the effect should run at once, calls Play.
particles::ParticleSystem* Emitter(GameObject& parent, const std::string& name) {
    auto* system = Node(parent, name, {ItemViewBuilder::TileSize, ItemViewBuilder::TileSize})
                       ->AddComponent<particles::ParticleSystem>();
    system->shape = particles::ParticleShape::Disc;
    system->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    return system;
}

// Soft sparks left along the way while the item flies; their colour is set per item type at spawn.
particles::ParticleSystem* Trail(GameObject& parent) {
    particles::ParticleSystem* trail = Emitter(parent, "Trail");
    trail->looping = true;
    // Emission follows the distance covered, so an item at rest leaves no sparks and 100 units of
    // flight leave 12. The cap of 60 equals 500 units of trail; with sparks living 0.45 s it is
    // reached only above about 1100 units a second.
    trail->rateOverDistance = 0.12f;
    trail->maxParticles = 60;
    trail->startLifetime = 0.45f;
    trail->startSpeed = 25;
    trail->startSize = 30;
    trail->shapeRadius = 18;
    // The sparks must not be simulated in the view's own space, or they would travel along with
    // the item and leave no trail.
    trail->simulationSpace = particles::SimulationSpace::Custom;
    trail->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    return trail;
}

// A ring of warm sparks thrown out and falling when two items merge into this one.
particles::ParticleSystem* MergeSparks(GameObject& parent) {
    // All 18 sparks leave at time 0, so the cap equals the burst; raising the burst alone would
    // drop the surplus. A spark thrown straight up at 300 against a gravity of 500 turns after 0.6
    // s, 90 units up, and fades at 0.7 s; one thrown sideways drops about 122 units in that time.
    particles::ParticleSystem* sparks = Emitter(parent, "MergeEffect");
    sparks->duration = 0.7f;
    sparks->bursts = {{0, 18}};
    sparks->maxParticles = 18;
    sparks->startLifetime = 0.7f;
    sparks->startSpeed = 300;
    sparks->startSize = 16;
    sparks->shapeRadius = 20;
    sparks->gravity = {0, 500};
    sparks->startColor = {1.0f, 0.9f, 0.45f, 1.0f};
    sparks->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {0.6f, {1, 0.8f, 0.6f, 0.9f}}, {1, {1, 0.6f, 0.4f, 0}}};
    return sparks;
}

// A short green twinkle around a generator whose rest has just ended.
particles::ParticleSystem* CooldownPassed(GameObject& parent) {
    // Particles start within 46 units of the centre and cover 54 more (90 for 0.6 s), so the
    // twinkle shows around the item's picture instead of staying behind it.
    particles::ParticleSystem* twinkle = Emitter(parent, "CooldownPassedEffect");
    twinkle->duration = 0.6f;
    twinkle->bursts = {{0, 10}};
    twinkle->maxParticles = 10;
    twinkle->startLifetime = 0.6f;
    twinkle->startSpeed = 90;
    twinkle->startSize = 18;
    twinkle->shapeRadius = 46;
    twinkle->startColor = {0.7f, 1.0f, 0.6f, 1.0f};
    twinkle->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    return twinkle;
}

// Pale flakes drifting up from a lock that opens.
particles::ParticleSystem* UnlockFlakes(GameObject& parent) {
    particles::ParticleSystem* flakes = Emitter(parent, "UnlockEffect");
    flakes->duration = 0.9f;
    flakes->bursts = {{0, 12}};
    flakes->maxParticles = 12;
    flakes->startLifetime = 0.9f;
    flakes->startSpeed = 120;
    // The spread narrows the directions to a fan of 120 degrees. No gravity is set, so the flakes
    // keep their course and cover about 108 units in 0.9 s.
    flakes->spreadDegrees = 120;
    flakes->startSize = 14;
    flakes->shapeRadius = 40;
    flakes->startColor = {0.85f, 0.95f, 1.0f, 0.9f};
    flakes->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    return flakes;
}

// Pale blue shards thrown out to both sides when the splitter cuts the item in two.
particles::ParticleSystem* SplitterShards(GameObject& parent) {
    // Faster than the merge sparks but with weaker gravity: in 0.6 s a shard flies 228 units and
    // drops only 54, so the burst reads as a sideways cut and not as a fountain.
    particles::ParticleSystem* shards = Emitter(parent, "Shards");
    shards->duration = 0.6f;
    shards->bursts = {{0, 16}};
    shards->maxParticles = 16;
    shards->startLifetime = 0.6f;
    shards->startSpeed = 380;
    shards->startSize = 18;
    shards->shapeRadius = 30;
    shards->gravity = {0, 300};
    shards->startColor = {0.75f, 0.9f, 1.0f, 1.0f};
    shards->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {0.6f, 0.8f, 1, 0}}};
    return shards;
}

// A white flash along the cut, under the shards.
particles::ParticleSystem* SplitterFlash(GameObject& parent) {
    // Few, large and almost still particles: each is 60 wide and moves 12 units in its 0.3 s, so
    // together they look like one blot of light.
    particles::ParticleSystem* flash = Emitter(parent, "Flash");
    flash->duration = 0.3f;
    flash->bursts = {{0, 6}};
    flash->maxParticles = 6;
    flash->startLifetime = 0.3f;
    flash->startSpeed = 40;
    flash->startSize = 60;
    flash->shapeRadius = 10;
    flash->startColor = {1.0f, 1.0f, 1.0f, 0.9f};
    flash->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {0.8f, 0.9f, 1, 0}}};
    return flash;
}

} // namespace

// Call it once per object, since each call adds another set of children and components. The order
// of the calls is the drawing order, so moving a block changes what covers what.
Refs::ItemRefs* ItemViewBuilder::BuildItemView(GameObject& object) {
    object.GetTransform().size = {TileSize, TileSize};
    auto* view = object.AddComponent<Refs::ItemRefs>();
    // The trail lies under the item's pictures, the merge and unlock effects over them.
    view->trailPs = Trail(object);
    // The item's pictures hang under this one node, so scaling it scales them all together. The
    // particle effects are children of the object itself and keep their size.
    GameObject* scale = Node(object, "Scale", {TileSize, TileSize});
    view->toScaleLayer0 = scale;
    view->light = Picture(*scale, "Light", "item_light", {TileSize, TileSize}, {}, false);
    view->expEffect = Glow(*scale, "ExpEffect", {1.0f, 0.85f, 0.2f, 0.35f});
    view->energyEffect = Glow(*scale, "EnergyEffect", {0.2f, 0.8f, 1.0f, 0.35f});
    view->energyEffectWhite = Glow(*scale, "EnergyEffectWhite", {1.0f, 1.0f, 1.0f, 0.4f});
    view->boosterEffect = Glow(*scale, "BoosterEffect", {0.75f, 0.35f, 1.0f, 0.35f});
    view->xmasBoosterEffect = Glow(*scale, "XmasBoosterEffect", {0.3f, 0.9f, 0.5f, 0.35f});
    GameObject* highlight = Node(*scale, "MonthlyHighlight", {TileSize, TileSize}, {}, false);
    // The sparks are active inside a hidden parent, so switching the parent alone shows or hides
    // them.
    ui::Image* sparks = Picture(*highlight, "Sparks", "item_glow", {TileSize, TileSize}, {}, true, {1, 1, 1, 0.6f});
    view->itemImage = Picture(*scale, "Item", "", {104, 104});
    // A cooking mortar shows its own picture, which its animator rocks and steams, in place of the item's.
    GameObject* mortar = Node(*scale, "MortarAnimator", {TileSize, TileSize}, {}, false);
    Picture(*mortar, ItemAnimations::MortarSteamPath, "item_glow", {70, 70}, {0, -30}, false, {1, 1, 1, 0.2f});
    Picture(*mortar, ItemAnimations::MortarBowlPath, "", {104, 104});
    // This animator sits on the mortar's own node, not on the view, because the controller's paths
    // for steam and bowl are relative to it. It is separate from the mill's animator on the view's
    // object, so the two controllers cannot disturb each other.
    auto* mortarAnimator = mortar->AddComponent<platform::animation::Animator>();
    mortarAnimator->controller = ItemAnimations::Mortar();
    view->mortarAnimator = mortarAnimator;
    auto* highlighter = object.AddComponent<Refs::MonthlyEventItemHighlighter>();
    highlighter->_targetImage = view->itemImage;
    // Each view gets a material of its own, so a change made to one item's highlight does not show
    // on the others.
    highlighter->_highlightMaterial = std::make_shared<ui::Material>("MonthlyHighlight");
    highlighter->_sparksRootImage = sparks;
    highlighter->_sparcksRectTransform = &sparks->GetGameObject();
    highlighter->_root = highlight;
    view->monthlyEventItemHighlighter = highlighter;
    // The mill's sails turn over its picture while its animator runs.
    Picture(*scale, "MillSails", "item_light", {96, 96}, {0, 18}, false, {1.0f, 0.97f, 0.85f, 0.9f});
    // The covers come after the item, mortar and sails and so hide them when shown; the lock and
    // the half-transparent ice follow and are drawn over the closed picture.
    view->closedImage = Picture(*scale, "Closed", "", {128, 128}, {}, false);
    view->lockedImage = Picture(*scale, "Locked", "item_lock", {44, 44}, {40, -40}, false);
    view->lockedIceImage =
        Picture(*scale, "LockedIce", "item_ice", {TileSize, TileSize}, {}, false, {1.0f, 1.0f, 1.0f, 0.5f});
    // The box is centred at {38, 44} and the text aligned to its lower right, so a longer number
    // grows to the left and keeps its right edge at x 66.
    auto* level = Node(*scale, "Level", {56, 40}, {38, 44})->AddComponent<ui::Text>();
    level->fontSize = 30;
    level->color = {0.25f, 0.2f, 0.15f, 1.0f};
    level->alignment = ui::TextAnchor::LowerRight;
    level->raycastTarget = false;
    view->levelText = level;
    view->mergeEffectPs = MergeSparks(object);
    view->unlockPs = UnlockFlakes(object);
    // The refs hold a list of these effects; this view contributes one.
    view->cooldownPassedPss.emplace_back(CooldownPassed(object));
    // Over the item's pictures: the effects attached to the view when an item first needs them.
    GameObject* attached = Node(object, "AttachedEffects", {TileSize, TileSize});
    // These calls return templates, not objects: storing them costs the view no children. What is
    // built from them belongs under `attached`, which is created after the pictures and particles
    // and so lies over them.
    view->midasHandEffectPrefab = MidasHandEffect();
    view->midasHandEffectParent = attached;
    view->splitterEffectPrefab = SplitterEffect();
    view->splitterEffectParent = attached;
    view->buildEffectPrefab = BuildEffect();
    view->buildEffectParent = attached;
    // The animator goes on the view's root because the sails' path, "Scale/MillSails", starts
    // there. Renaming or moving either node would leave the clips without a target.
    auto* mill = object.AddComponent<platform::animation::Animator>();
    mill->controller = ItemAnimations::Mill();
    view->animator = mill;
    return view;
}

// The counterpart of BuildItemView for the upper layer. It has a scale node of its own, so an
// animation that scales the item has to scale both nodes for badges and picture to stay together.
Refs::ItemLayer1Refs* ItemViewBuilder::BuildItemLayer1View(GameObject& object) {
    object.GetTransform().size = {TileSize, TileSize};
    auto* layer = object.AddComponent<Refs::ItemLayer1Refs>();
    GameObject* scale = Node(object, "Scale", {TileSize, TileSize});
    layer->toScale = scale;

    // The text is a child of the panel, so hiding the panel hides the time as well.
    GameObject* cooldown = &Picture(*scale, "Cooldown", "item_timer_panel", {120, 36}, {0, 46}, false)->GetGameObject();
    auto* cooldownText = Node(*cooldown, "Text", {120, 36})->AddComponent<ui::Text>();
    cooldownText->fontSize = 24;
    cooldownText->alignment = ui::TextAnchor::MiddleCenter;
    cooldownText->raycastTarget = false;
    layer->cooldownObj = cooldown;
    layer->cooldownText = cooldownText;
    // The three markers share one place in the upper left corner and are meant as alternatives.
    // The energy picture lies there too, two units further out.
    layer->forAdObj = Marker(*scale, "ForAd", "item_ad", {-44, -44});
    layer->forFreeObj = Marker(*scale, "ForFree", "gift", {-44, -44});
    layer->forSubscriptionObj = Marker(*scale, "ForSubscription", "star", {-44, -44});
    layer->energyImage = Picture(*scale, "Energy", "energy", {36, 36}, {-46, -46}, false);

    // Builds a hidden bar and passes its parts back through the two references. The fill itself is
    // active and as large as its background, so the holder alone switches the bar, and the
    // horizontal fill amount shows the progress.
    auto bar = [&](const char* name, platform::Ref<GameObject>& holder, platform::Ref<ui::Image>& fill) {
        GameObject* back = &Picture(*scale, name, "bar", {110, 14}, {0, 58}, false)->GetGameObject();
        ui::Image* fillImage = Picture(*back, "Fill", "bar_fill", {110, 14});
        fillImage->type = ui::ImageType::Filled;
        fillImage->fillMethod = ui::FillMethod::Horizontal;
        holder = back;
        fill = fillImage;
    };
    // Both bars take the same rectangle below the item's centre; with both shown, the recipe
    // progress would cover the boost.
    bar("Boost", layer->boostObj, layer->boostFillImage);
    bar("RecipeProgress", layer->recipeProgressObj, layer->recipeProgressFillImage);
    ui::Image* ready = Picture(*scale, "RecipeReady", "panel_small", {64, 64}, {40, -40}, false);
    // The badge takes the pointer itself: a tap on it collects the recipe.
    ready->raycastTarget = true;
    auto* readyRefs = ready->GetGameObject().AddComponent<Refs::CellRecipeReadyRefs>();
    // The button shares the badge's object, whose image catches the pointer for it. With the
    // image's raycastTarget off, as Picture leaves it, taps would pass through to the cell.
    readyRefs->btn = ready->GetGameObject().AddComponent<ui::Button>();
    readyRefs->itemImage = Picture(ready->GetGameObject(), "Result", "", {52, 52});
    readyRefs->itemImage->raycastTarget = false;
    layer->recipeReady = readyRefs;
    // The quest marks of a ready recipe sit on the corner of its badge, drawn over it.
    layer->readyGreenObj = Marker(*scale, "ReadyGreen", "circle", {62, -62}, {0.3f, 0.8f, 0.3f, 1.0f});
    layer->readyYellowObj = Marker(*scale, "ReadyYellow", "circle", {62, -62}, {1.0f, 0.8f, 0.2f, 1.0f});
    layer->readyBlueObj = Marker(*scale, "ReadyBlue", "circle", {62, -62}, {0.3f, 0.6f, 1.0f, 1.0f});

    // The holder is active and only the glint in it is hidden: the animator has to sit on an
    // active object to run, and its clip then switches the glint on. The holder must be the
    // glint's direct parent for the path to match.
    GameObject* glintHolder = Node(*scale, "ItemAnimator", {TileSize, TileSize});
    Picture(*glintHolder, ItemAnimations::GlintPath, "star", {44, 44}, {40, 40}, false);
    auto* glint = glintHolder->AddComponent<platform::animation::Animator>();
    glint->controller = ItemAnimations::InfiniteEnergyGlint();
    layer->itemAnimator = glint;
    return layer;
}

// The builder function runs on each object made from the template. It captures nothing, so the
// template can be stored and outlive this call.
platform::ObjectTemplate ItemViewBuilder::BoosterEffect() {
    return {"BoosterEffect", true, [](GameObject& object) {
                object.GetTransform().size = {TileSize, TileSize};
                particles::ParticleSystem* burst = Emitter(object, "Burst");
                burst->duration = 1.0f;
                burst->bursts = {{0, 24}};
                burst->maxParticles = 24;
                burst->startLifetime = 0.9f;
                burst->startSpeed = 260;
                burst->startSize = 20;
                burst->shapeRadius = 30;
                burst->startColor = {0.75f, 0.4f, 1.0f, 1.0f};
                burst->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
                // Starts the burst as part of building, so whoever creates the effect need not
                // know its particle system. The particles live 0.9 s and are gone before the
                // duration of 1 s ends.
                burst->Play();
            }};
}

// Cloud and dust are siblings, so the swelling and turning of the cloud does not distort the dust.
// The animator sits on the cloud, the object its controller scales and turns.
platform::ObjectTemplate ItemViewBuilder::BuildEffect() {
    platform::ObjectTemplate effect;
    effect.name = "BuildEffect";
    effect.build = [](GameObject& object) {
        object.GetTransform().size = {220, 220};
        auto* refs = object.AddComponent<Room::Refs::RoomBuildEffectRefs>();
        GameObject* cloud = object.CreateChild("Cloud");
        cloud->GetTransform().size = {220, 220};
        ::Views::ScreenWidgets::AddImage(*cloud, "room_build_effect")->raycastTarget = false;
        auto* animator = cloud->AddComponent<platform::animation::Animator>();
        animator->controller = ItemAnimations::BuildEffect();
        refs->animator = animator;
        // Dust thrown out once the work is done.
        auto* dust = object.CreateChild("Dust")->AddComponent<platform::particles::ParticleSystem>();
        dust->GetGameObject().GetTransform().size = {220, 220};
        dust->shape = platform::particles::ParticleShape::Disc;
        dust->shapeRadius = 60;
        dust->duration = 0.8f;
        dust->bursts = {{0, 16}};
        dust->maxParticles = 16;
        dust->startLifetime = 0.8f;
        dust->startSpeed = 180;
        dust->startSize = 26;
        dust->startColor = {0.85f, 0.78f, 0.65f, 0.9f};
        // Dust shrinks to 30 per cent, from 26 to about 8 units, and not to nothing as in Emitter;
        // the alpha curve makes it vanish.
        dust->sizeOverLifetime.keys = {{0, 1}, {1, 0.3f}};
        dust->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
        // The dust is handed over through the refs and not played here, because it belongs to the
        // end of the work and not to the moment the effect is created.
        refs->effectPs = dust;
    };
    return effect;
}

// Both systems go into one list, so the owner can treat the cut as a single effect. The flash is
// created first and therefore lies under the shards.
platform::ObjectTemplate ItemViewBuilder::SplitterEffect() {
    return {"SplitterEffect", true, [](GameObject& object) {
                object.GetTransform().size = {TileSize, TileSize};
                auto* refs = object.AddComponent<Refs::SplitterEffectRefs>();
                refs->pss.emplace_back(SplitterFlash(object));
                refs->pss.emplace_back(SplitterShards(object));
            }};
}

platform::ObjectTemplate ItemViewBuilder::MidasHandEffect() {
    return {"MidasHandEffect", true, [](GameObject& object) {
                object.GetTransform().size = {TileSize, TileSize};
                // The system sits on the effect's root object, not on a child made by Emitter, so
                // the disc shape and the shrinking size curve are set here by hand.
                particles::ParticleSystem* sparkle = object.AddComponent<particles::ParticleSystem>();
                sparkle->shape = particles::ParticleShape::Disc;
                sparkle->duration = 1.2f;
                sparkle->bursts = {{0, 20}, {0.3f, 10}};
                // The second burst comes at 0.3 s, while the first 20 particles, which live 1 s,
                // are still there. The cap must therefore hold both, 20 + 10; with 20 the second
                // burst would have no room.
                sparkle->maxParticles = 30;
                sparkle->startLifetime = 1.0f;
                sparkle->startSpeed = 90;
                sparkle->startSize = 18;
                sparkle->shapeRadius = 45;
                sparkle->startColor = {1.0f, 0.84f, 0.2f, 1.0f};
                sparkle->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
                sparkle->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 0.9f, 0.6f, 0}}};
                sparkle->Play();
            }};
}

platform::ObjectTemplate ItemViewBuilder::MortarEffect() {
    return {"MortarEffect", true, [](GameObject& object) {
                object.GetTransform().size = {TileSize, TileSize};
                particles::ParticleSystem* puff = Emitter(object, "Puff");
                puff->duration = 1.0f;
                puff->bursts = {{0, 16}};
                puff->maxParticles = 16;
                puff->startLifetime = 1.0f;
                puff->startSpeed = 140;
                // Limits the puff to a fan of 100 degrees, a little narrower than the unlock
                // flakes; at 140 units a second for 1 s it travels about 140 units.
                puff->spreadDegrees = 100;
                puff->startSize = 30;
                puff->shapeRadius = 25;
                puff->startColor = {1.0f, 0.7f, 0.85f, 0.9f};
                puff->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
                puff->Play();
            }};
}

// Builds a fresh view and reads nothing from the source, so sprites, visibility and running
// effects are not carried over; the caller has to set the copy up for its item.
Refs::ItemRefs* ItemViewBuilder::CopyItemView(const Refs::ItemRefs&, GameObject& object) {
    return BuildItemView(object);
}

// Works like CopyItemView: the new layer starts with its badges, bars and timer hidden, whatever
// the source shows.
Refs::ItemLayer1Refs* ItemViewBuilder::CopyItemLayer1View(const Refs::ItemLayer1Refs&, GameObject& object) {
    return BuildItemLayer1View(object);
}

} // namespace Items::Views

/*
 * Assembles the balloons' part of the scene in code: game objects with pictures, texts and
 * buttons, whose pointers go into record components for the balloon logics to read. BuildBalloons
 * is the entry; it builds the slots inside the flight zone, then the purchase window, and stores
 * both in a BalloonsFeature before adding the logics to the same root. The board view must already
 * be in the scene, and so must the adverts if energy balloons are wanted, because both are looked
 * up by name. Without the board view nothing is built.
 */
#include "shop/balloons/BalloonsBuilder.h"

#include "shop/ads/AdsFeature.h"
#include "shop/balloons/BalloonsCommonLogic.h"
#include "shop/balloons/BalloonsFeature.h"
#include "shop/balloons/BalloonsSavesLogic.h"
#include "shop/balloons/BalloonsWithEnergyLogic.h"
#include "shop/balloons/BalloonsWithItemLogic.h"
#include "shop/balloons/BuyBalloonItemRefs.h"

#include "core/localization/LocalizedText.h"
#include "items/views/BoardWidgets.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"
#include "views/components/SpriteTapCatcher.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Balloons {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;

namespace {

// The limit of balloons on show at once: with all three slots taken,
// BalloonsCommonLogic::ShowBalloon finds no place and returns nullptr.
constexpr int PoolSize = 3;
// Lifted balloons draw above the board and its overlays, below the tutorial's cover and every window.
constexpr int LiftedSortingOrder = 40;
constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// The sideways drifts a balloon may take: a slow sway one way, then the other, and a steady lean.
std::vector<platform::tween::AnimationCurve> Drifts() {
    using platform::tween::AnimationCurve;
    using platform::tween::Keyframe;
    // Key times are height fractions, so a falling balloon reads its curve from 1 (top) down to 0
    // (bottom). Values are multiplied by horizontalSpeed: at the default 40, 0.6 means 24 units
    // per second to the right and -0.6 the same to the left, while the steady 0.3 gives 12 units
    // per second all the way down.
    return {AnimationCurve({{0, 0.6f, 0, 0}, {0.5f, -0.6f, 0, 0}, {1, 0.6f, 0, 0}}),
            AnimationCurve({{0, -0.6f, 0, 0}, {0.5f, 0.6f, 0, 0}, {1, -0.6f, 0, 0}}),
            AnimationCurve({{0, 0.3f, 0, 0}, {1, 0.3f, 0, 0}})};
}

// A puff of pale rubber scraps and a few sparks thrown out when a balloon pops.
platform::particles::ParticleSystem* PopEffect(GameObject& slot) {
    // A box without size at the middle of the balloon picture: that picture starts at x 15 and is
    // 120 by 140, so its centre is 15 + 60 = 75 across and 70 down.
    GameObject* object = Items::Widgets::Box(slot, "PopEffect", {75, 70, 0, 0});
    auto* pop = object->AddComponent<platform::particles::ParticleSystem>();
    pop->shape = platform::particles::ParticleShape::Disc;
    pop->duration = 0.6f;
    // The burst and maxParticles are both 16; a bigger burst needs the limit raised with it.
    pop->bursts = {{0, 16}};
    pop->maxParticles = 16;
    pop->startLifetime = 0.6f;
    pop->startSpeed = 380;
    pop->startSize = 18;
    pop->shapeRadius = 40;
    pop->gravity = {0, 600};
    pop->startColor = {1.0f, 0.55f, 0.5f, 1.0f};
    pop->sizeOverLifetime.keys = {{0, 1}, {1, 0.2f}};
    pop->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {0.5f, {1, 0.9f, 0.8f, 0.9f}}, {1, {1, 1, 1, 0}}};
    return pop;
}

// A slot carries the graphics of both kinds in the same 120 by 140 box. ShowBalloon in
// BalloonsCommonLogic switches on the set that fits the balloon's type, so a slot can be reused
// for either kind without rebuilding.
BalloonRefs* BuildSlot(GameObject& zone, int index) {
    GameObject* slot = Items::Widgets::Box(zone, "Balloon" + std::to_string(index), {0, 0, 150, 230});
    auto* refs = slot->AddComponent<BalloonRefs>();
    refs->toMove = slot;
    refs->canvas = slot->AddComponent<platform::ui::Canvas>();
    refs->canvas->sortingOrder = LiftedSortingOrder;
    // This nearly transparent picture spans the whole slot, whichever kind is shown. SetAlpha in
    // BalloonsCommonLogic does not touch it, so its 0.01 stays through the fades.
    Items::Widgets::Picture(*slot, "white", true)->color = {1, 1, 1, 0.01f};
    refs->btn = slot->AddComponent<platform::ui::Button>();
    refs->tapCatcher = slot->AddComponent<Common::SpriteTapCatcher>();
    GameObject* balloon = Items::Widgets::Box(*slot, "ItemBalloon", {15, 0, 120, 140});
    Items::Widgets::Picture(*balloon, "circle");
    refs->balloon = balloon;
    GameObject* shadow = Items::Widgets::Box(*slot, "Shadow", {35, 200, 80, 24});
    Items::Widgets::Picture(*shadow, "white")->color = {0, 0, 0, 0.2f};
    refs->shadowObject = shadow;
    // The item hangs by its top pixel from the end of the string, under the balloon.
    GameObject* hang = Items::Widgets::Box(*slot, "ItemHang", {75, 135, 0, 0});
    // The item is a child of the anchor because BalloonsCommonLogic::HangItem overwrites its local
    // position for each sprite; the anchor itself stays put. The 80 by 80 size is also the box in
    // which HangItem looks for the top pixel.
    GameObject* item = hang->CreateChild("Item");
    item->GetTransform().size = {80, 80};
    refs->itemImage = Items::Widgets::Picture(*item, "white");
    GameObject* energy = Items::Widgets::Box(*slot, "EnergyBalloon", {15, 0, 120, 140});
    Items::Widgets::Picture(*energy, "energy");
    refs->energyBaloon = energy;
    GameObject* amount = Items::Widgets::Box(*energy, "Amount", {0, 40, 120, 60});
    refs->energyText = AddText(*amount, 40, Ink);
    refs->energySpawnZone = energy;
    refs->ps = PopEffect(*slot);
    // The amount text needs no entry here: it is a child of the energy graphics and goes on and
    // off with them.
    for (GameObject* part : {balloon, shadow, &refs->itemImage->GetGameObject(), energy})
        part->SetActive(false);
    slot->SetActive(false);
    return refs;
}

BuyBalloonItemRefs* BuildBuyWindow(platform::Scene& scene) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* window = Stretched(canvas, "BalloonItemWindow", false);
    auto* record = window->AddComponent<::Views::ViewRefs>();
    record->type = ::Views::Data::EnumView::BalloonItem;
    record->settings = ::Views::Data::ViewSettings{
        ::Views::Data::EnumView::BalloonItem, 20, {::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*window));
    GameObject* shade = Stretched(*window, "Shade");
    AddImage(*shade, "shade");
    // The shade is a close button too, registered in the same list as the panel's own Close
    // button.
    record->closeBtns.emplace_back(shade->AddComponent<platform::ui::Button>());
    GameObject* panel = Centered(*window, "Panel", {820, 700});
    AddImage(*panel, "panel");
    auto* refs = window->AddComponent<BuyBalloonItemRefs>();
    refs->view = record;
    // Offsets count from the panel's middle, y down: 340 + 48 leaves 22 units to the right edge at
    // 410, and 290 + 48 leaves 12 to the top edge at 350.
    record->closeBtns.emplace_back(AddButton(*Centered(*panel, "Close", {96, 96}, {340, -290}), "close"));
    refs->itemImages.push_back(AddImage(*Centered(*panel, "Item", {180, 180}, {-200, -100}), "white"));
    refs->resultItemImage = AddImage(*Centered(*panel, "Result", {180, 180}, {200, -100}), "white");
    refs->discountPercentage = AddText(*Centered(*panel, "Discount", {200, 120}, {0, -100}), 34, Ink);
    refs->actualPrice = AddText(*Centered(*panel, "FullPrice", {300, 70}, {0, 60}), 36, Ink);
    GameObject* buy = Centered(*panel, "Buy", {360, 120}, {0, 200});
    refs->buyButton = AddButton(*buy, "button", 0);
    // The icon ends at 40 + 70 = 110 and the price box starts at 120, so a longer price does not
    // begin under the gem.
    Items::Widgets::Picture(*Items::Widgets::Box(*buy, "Icon", {40, 25, 70, 70}), "gem");
    refs->priceWithDiscount =
        AddText(*Items::Widgets::Box(*buy, "Price", {120, 0, 220, 120}), 48, platform::Color::White());
    return refs;
}

} // namespace

void BuildBalloons(platform::Scene& scene) {
    GameObject* view = scene.Find("Board/MainView");
    if (!view) {
        platform::Log::Error("The balloons found no main board view; they are left out of the scene");
        return;
    }
    // The flight zone covers the main board, above its items.
    GameObject* zone = Items::Widgets::Layer(*view, "Balloons");
    GameObject* root = scene.CreateRoot("Balloons");
    auto* feature = root->AddComponent<BalloonsFeature>();
    feature->settings.horizontalCurves = Drifts();
    feature->balloonMoveZone = zone;
    // The pool has to be complete before BalloonsCommonLogic wakes: its OnAwake sizes the per-slot
    // arrays and connects the drag listeners once, so a slot added later would neither fade nor be
    // draggable.
    for (int i = 0; i < PoolSize; ++i)
        feature->balloons.push_back(BuildSlot(*zone, i));
    feature->buyBalloonItemView = BuildBuyWindow(scene);
    root->AddComponent<BalloonsCommonLogic>();
    root->AddComponent<BalloonsSavesLogic>();
    root->AddComponent<BalloonsWithItemLogic>();
    // The energy balloons are paid with an advert: only with the ads built before, on their root "Ads".
    platform::GameObject* ads = scene.Find("Ads");
    // A root with the right name is not enough; it must also carry the AdsFeature. Otherwise the
    // item balloons still work and the energy graphics in the slots are simply left without this
    // logic.
    if (ads && ads->GetComponent<Ads::AdsFeature>())
        root->AddComponent<BalloonsWithEnergyLogic>();
}

} // namespace Balloons

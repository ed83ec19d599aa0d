/*
 * Puts a spawned item on the board as a pair of pooled objects, one in each of the field's two
 * item layers, and gives it its look, flight, effects and sound. TakeViews hands out the hidden
 * pair with an empty record. The record must hold the item's data before PrepareWidgets and Dress
 * run, as both read it unchecked, while Place works from the request and shows the item a frame
 * later or after its delay. Much of the work outlives the call that starts it, so delayed calls
 * and routines keep the view's spawnId and give up once the view serves another item. Running
 * flights are kept in _tweenList, which Place fills and CompleteFlyIns empties.
 */
#include "items/logic/ItemSpawnEffects.h"

#include "common/DelayedCallUtil.h"
#include "common/RandomHelper.h"
#include "core/audio/AudioFeature.h"
#include "items/data/EnumItemsTypeHelper.h"
#include "items/logic/IDialogsState.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/ArrowTipRefs.h"
#include "items/refs/BuildEffectRefs.h"
#include "items/refs/FieldLayersRefs.h"
#include "items/refs/ItemLayer1Refs.h"
#include "items/refs/ItemRefs.h"
#include "items/refs/MonthlyEventItemHighlighter.h"
#include "items/views/ItemViewBuilder.h"

#include "framework/ObjectPoolFeature.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace Items::Logic {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemSpawnReason;
using Data::EnumItemType;
using platform::GameObject;
using platform::tween::Tweens;
namespace ui = platform::ui;

namespace {

// An object of the pool of T (or, without one, a new copy of the template) under the layer, at scale 1.
template <class T, class Copy>
T* TakeFromPool(framework::ObjectPoolFeature* pools, T* templ, GameObject& layer, Copy copy) {
    // The template must not be none, since the copy path dereferences it; TakeViews checks that
    // before calling. The pool is asked only once it has been initialized for this template, and
    // an empty answer also falls through to the copy.
    T* instance = nullptr;
    if (pools && templ && pools->IsPoolInitialized(templ))
        instance = pools->GetObject<T>(true);
    if (!instance) {
        GameObject* object = layer.CreateChild(templ ? templ->GetGameObject().Name() : "Item", false);
        instance = copy(*templ, *object);
    }
    // Both are reset on each take, because a pooled object may last have stood in another field's
    // layer or been left at the scale of a pulse.
    instance->GetGameObject().SetParent(&layer);
    instance->GetGameObject().GetTransform().localScale = {1, 1};
    return instance;
}

// A missing object is skipped, so callers can pass widgets a view may not have.
void SetActive(const platform::Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get())
        go->SetActive(active);
}

} // namespace

// The entry returned has at least two layers and both of the first two exist, so callers index
// layers 0 and 1 without checking again. None means the field has no usable pair.
const Refs::FieldLayersRefs* ItemSpawnEffects::ItemLayers(const ItemsFeature& items, EnumField field) {
    for (const auto& entry : items.fieldItemsLayers)
        if (entry && entry->field == field && entry->layers.size() >= 2 && entry->layers[0] && entry->layers[1])
            return entry.Get();
    return nullptr;
}

// Everything needed is checked before the first take, so a failed call returns none without having
// drawn anything from a pool.
Refs::ItemRefs* ItemSpawnEffects::TakeViews(ItemsFeature& items, framework::ObjectPoolFeature* pools, EnumField field) {
    const Refs::FieldLayersRefs* layers = ItemLayers(items, field);
    Refs::ItemRefs* templ = items.settings.itemPrefab.Get();
    Refs::ItemLayer1Refs* layerTempl = items.settings.itemLayer1Prefab.Get();
    if (!layers || !templ || !layerTempl)
        return nullptr;
    Refs::ItemRefs* view = TakeFromPool(pools, templ, *layers->layers[0], Views::ItemViewBuilder::CopyItemView);
    Refs::ItemLayer1Refs* companion =
        TakeFromPool(pools, layerTempl, *layers->layers[1], Views::ItemViewBuilder::CopyItemLayer1View);

    // The lists join the two objects into one item: code that moves, scales or hides it loops over
    // them and need not know about the companion.
    view->toScale = {view->toScaleLayer0, companion->toScale};
    view->toMove = {&view->GetGameObject(), &companion->GetGameObject()};
    view->toSetActive = {&view->GetGameObject(), &companion->GetGameObject()};
    view->layer1Refs = companion;
    companion->CopyFields(*view);
    for (const auto& object : view->toSetActive)
        SetActive(object, false);
    // A new item on a reused view: nothing of the last one's state comes with it.
    auto next = std::make_shared<Data::BoardItem>();
    // The number is read from the old record before Follow replaces it. If the last item had 7,
    // this one gets 8, and a delayed call still holding 7 sees the difference and does nothing.
    next->spawnId = view->record->spawnId + 1;
    view->Follow(std::move(next));
    return view;
}

// An item flies only when the request's moveFromPosition differs from its own position.
// request.data must be set. An item that stays put gets its place at once; a flying one is put at
// its start cell in the delayed part below.
void ItemSpawnEffects::Place(ItemsFeature& items, Refs::ItemRefs& view, const Data::ItemSpawnData& request) {
    const Data::ItemData& item = *request.data;
    const platform::Vector2 to = items.GetCellPosition(item.field, item.position);
    const bool flies = request.moveFromPosition != item.position;
    if (!flies)
        for (const auto& node : view.toMove)
            if (GameObject* object = node.Get())
                ui::RectTransform::SetWorldPosition(*object, to);

    SetUpTrail(items, view, item);

    // The delayed part runs after this call has returned, so it takes copies of what it needs from
    // the request and the settings, and a checked reference to the view instead of the view
    // itself.
    const platform::Ref<Refs::ItemRefs> ref(&view);
    const uint64_t spawnId = view.record->spawnId;
    const EnumItemSpawnReason reason = request.spawnReason;
    const float showDelay = request.showDelay;
    const platform::Vector2 from = flies ? items.GetCellPosition(item.field, request.moveFromPosition) : to;
    const float speed = items.settings.itemsMovementSpeed;
    const platform::tween::AnimationCurve curve = items.settings.itemFromGeneratorMovementCurve;
    Common::DelayedCallUtil::SkipFrame(_host, [this, ref, spawnId, reason, flies, from, to, speed, curve, showDelay] {
        Refs::ItemRefs* target = ref.Get();
        if (!target || target->record->spawnId != spawnId)
            return;
        if (flies) {
            // Time follows distance, so near and far flights have the same average speed: 6 units
            // at speed 3 take 2 seconds. The speed setting must be above 0.
            const float duration = platform::Vector2::Distance(from, to) / speed;
            // Ended flights are dropped here, when the next one starts, so the list doesn't grow
            // with every item that ever flew.
            std::erase_if(_tweenList, [](const platform::tween::Tween& t) { return !t.IsActive(); });
            for (const auto& node : target->toMove) {
                GameObject* object = node.Get();
                if (!object)
                    continue;
                // The object waits at its start for showDelay, and older tweens on it are killed
                // so that they can't pull it elsewhere during the new flight.
                ui::RectTransform::SetWorldPosition(*object, from);
                Tweens::Kill(*object);
                platform::tween::Tween move = Tweens::Move(*object, to, duration);
                // The flight has the same delay as Show below, so it sets off as the item appears.
                // Both halves of the pair clear the returning flag on arrival; the second time
                // changes nothing.
                move.SetEase(curve).SetDelay(showDelay).SetUpdate(true).OnComplete([ref, spawnId] {
                    if (Refs::ItemRefs* moved = ref.Get(); moved && moved->record->spawnId == spawnId)
                        moved->record->SetReturning(false);
                });
                _tweenList.push_back(move);
            }
            target->record->SetReturning(true); // its trail follows from where the flight starts
        }
        if (showDelay > 0)
            Common::DelayedCallUtil::DelayedCall(_host, showDelay, [this, ref, spawnId, reason] {
                // Only the view's existence is checked here, because Show compares the spawnId
                // itself.
                if (Refs::ItemRefs* shown = ref.Get())
                    Show(*shown, spawnId, reason);
            });
        else
            Show(*target, spawnId, reason);
    });
}

// Show can come long after Place, so a view that has meanwhile been given another item is left
// alone.
void ItemSpawnEffects::Show(Refs::ItemRefs& view, uint64_t spawnId, EnumItemSpawnReason reason) const {
    if (view.record->spawnId != spawnId)
        return;
    view.record->SetShown(true);
    if (view.mergeEffectPs && reason == EnumItemSpawnReason::Match)
        view.mergeEffectPs->Play();
    // Plays only when the change of state left the item Locked. An item that changed to another
    // state gets no unlock effect.
    if (view.unlockPs && reason == EnumItemSpawnReason::AccessStateChanged && view.record->data &&
        view.record->data->accessState == EnumItemAccessState::Locked)
        view.unlockPs->Play();
    if (view.trailPs)
        view.trailPs->Play();
    if (Refs::MonthlyEventItemHighlighter* highlighter = view.monthlyEventItemHighlighter.Get()) {
        const Data::ItemTypeAndLevel identity =
            view.record->data ? view.record->data->typeAndLevel : Data::ItemTypeAndLevel();
        const bool monthly = identity.type == EnumItemType::Clover || identity.type == EnumItemType::Maypole ||
                             identity.type == EnumItemType::Honey;
        // Only level 4 of these three types is highlighted: Honey 4 turns it on, Honey 3 turns it
        // off. The explicit off matters because the view may have shown a highlighted item before.
        if (monthly && identity.level == 4)
            highlighter->ActivateHighlighter(identity.type);
        else
            highlighter->Deactivate();
    }
}

platform::Color ItemSpawnEffects::TrailColor(EnumItemType type) {
    switch (type) {
    case EnumItemType::DragonIce:
        return {0.1f, 0.5f, 0.5f, 0.1f};
    case EnumItemType::DragonFruit:
        return {0.1f, 1.0f, 0.1f, 0.1f};
    case EnumItemType::DragonFire:
        return {1.0f, 0.1f, 0.1f, 0.1f};
    // Types without a colour of their own, including ones added later, get this yellow.
    default:
        return {1.0f, 0.95f, 0.0f, 0.2f};
    }
}

// Space and colour are set for each item, since a reused view still carries those of the last one.
void ItemSpawnEffects::SetUpTrail(const ItemsFeature& items, Refs::ItemRefs& view, const Data::ItemData& item) const {
    platform::particles::ParticleSystem* trail = view.trailPs.Get();
    if (!trail)
        return;
    // The trail lives in the board's item layer, so it stays behind where the item flew.
    const Refs::FieldLayersRefs* layers = ItemLayers(items, item.field);
    trail->simulationSpace = platform::particles::SimulationSpace::Custom;
    trail->customSimulationSpace = layers ? layers->layers[0] : platform::Ref<GameObject>();
    trail->startColor = TrailColor(item.typeAndLevel.type);
}

// A reused view may still show any of its last item's widgets. The state widgets are therefore all
// switched off, and each type effect is set both ways, on for its own types and off for the rest.
// A new effect needs the same treatment or it will linger on later items.
void ItemSpawnEffects::PrepareWidgets(Refs::ItemRefs& view) const {
    SetActive(view.recipeProgressObj, false);
    if (view.recipeReady)
        view.recipeReady->GetGameObject().SetActive(false);
    SetActive(view.cooldownObj, false);
    if (view.energyImage)
        view.energyImage->GetGameObject().SetActive(false);
    SetActive(view.readyBlueObj, false);
    SetActive(view.readyYellowObj, false);
    SetActive(view.readyGreenObj, false);

    const EnumItemType type = view.record->data->typeAndLevel.type;
    SetActive(view.expEffect, type == EnumItemType::Apple);
    SetActive(view.boosterEffect, type == EnumItemType::Booster);
    SetActive(view.xmasBoosterEffect, type == EnumItemType::XmasBooster);
    SetActive(view.energyEffect, type == EnumItemType::Bean || type == EnumItemType::InfiniteEnergy ||
                                     type == EnumItemType::Energy3 || type == EnumItemType::Energy5);
    // InfiniteEnergy5Minutes is left out of the list above on purpose of this line: it wears the
    // white effect instead of the common one, never both.
    SetActive(view.energyEffectWhite, type == EnumItemType::InfiniteEnergy5Minutes);

    if (platform::animation::Animator* mill = view.animator.Get()) {
        // Set before SetEnabled, so that it already holds when the animator is switched off for
        // another type.
        mill->keepStateOnDisable = true;
        mill->SetEnabled(type == EnumItemType::Mill);
        if (type == EnumItemType::Mill)
            mill->SetBool("Mill", true);
    }
    if (platform::animation::Animator* glint = view.itemAnimator.Get()) {
        glint->keepStateOnDisable = true;
        glint->SetEnabled(Helpers::EnumItemsTypeHelper::IsInfinityEnergy(type));
    }
}

// Needs the record's data in place. The glow from StartShine survives Draw because Draw sets the
// picture's sprite, colour and size but not its material. Without audio the item is dressed
// silently.
void ItemSpawnEffects::Dress(ItemsFeature& items, Refs::ItemRefs& view, const Data::ItemSpawnData& request,
                             Audio::AudioFeature* audio, Dialogs::IDialogsState* dialogs) {
    const Data::ItemTypeAndLevel identity = view.record->data->typeAndLevel;
    const bool shines = identity.type == EnumItemType::MetalCoin || identity.type == EnumItemType::Emerald;
    // Only the top level shines: with a maxLevel of 7, level 7 does and level 6 does not. An item
    // without settings never shines.
    if (shines && view.record->settings && identity.level == view.record->settings->maxLevel)
        StartShine(view);
    AttachEffects(view, request.spawnReason);
    // Doors placed at game start get no pointer.
    if (IsEventDoor(identity.type) && request.spawnReason != EnumItemSpawnReason::GameStart)
        _host.StartRoutine(DoorPointer(platform::Ref<ItemsFeature>(&items), platform::Ref<Refs::ItemRefs>(&view),
                                       view.record->spawnId,
                                       framework::HeldReference<Dialogs::IDialogsState>::Of(dialogs)));
    Draw(items, view);
    PlayReasonEffect(items, view, request.spawnReason);
    if (audio)
        PlayReasonSound(*view.record->data, request.spawnReason, *audio);
}

// Both effect objects are made when first needed and then stay with the view, so later items on it
// reuse them.
void ItemSpawnEffects::AttachEffects(Refs::ItemRefs& view, EnumItemSpawnReason reason) const {
    if (reason == EnumItemSpawnReason::MidasHand) {
        if (GameObject* sparkle = view.midasHandEffectObj.Get()) {
            // Made for an earlier item of this view: shown and thrown out again.
            sparkle->SetActive(true);
            if (auto* particles = sparkle->GetComponent<platform::particles::ParticleSystem>()) {
                particles->Stop(true);
                particles->Play();
            }
        } else if (GameObject* parent = view.midasHandEffectParent.Get(); parent && view.midasHandEffectPrefab.build) {
            view.midasHandEffectObj = parent->Instantiate(view.midasHandEffectPrefab);
        }
    }
    const Data::ItemTypeAndLevel identity = view.record->data->typeAndLevel;
    if (identity == Data::ItemTypeAndLevel(EnumItemType::Metal, 4) && !view.buildEffect)
        if (GameObject* parent = view.buildEffectParent.Get(); parent && view.buildEffectPrefab.build) {
            GameObject* cloud = parent->Instantiate(view.buildEffectPrefab);
            view.buildEffect = cloud->GetComponent<Room::Refs::RoomBuildEffectRefs>();
            // Shown only while the generator is repaired.
            cloud->SetActive(false);
        }
}

bool ItemSpawnEffects::IsEventDoor(EnumItemType type) {
    return type == EnumItemType::BakeryDoor || type == EnumItemType::AstronomyDoor || type == EnumItemType::XmasDoor;
}

// The routine runs on for many frames after Dress has returned, so it takes its references and the
// spawnId by value and looks each object up again after waiting.
platform::Routine ItemSpawnEffects::DoorPointer(platform::Ref<ItemsFeature> items, platform::Ref<Refs::ItemRefs> door,
                                                uint64_t spawnId,
                                                framework::HeldReference<Dialogs::IDialogsState> dialogs) {
    co_yield platform::WaitForSeconds(PointerDelaySeconds);
    for (;;) {
        // Asked anew each frame, since the dialogs may go away during the wait; if they have,
        // nothing is left to wait for.
        const Dialogs::IDialogsState* shown = dialogs.Get();
        if (!shown || !shown->IsDialogPlayingOrWaiting())
            break;
        co_yield nullptr;
    }
    // Looked up only after the waits: a plain pointer taken before a co_yield could be stale by
    // now.
    const Refs::ItemRefs* target = door.Get();
    Refs::ArrowTipRefs* tip = items ? items->arrowTipView.Get() : nullptr;
    ::Views::ViewRefs* record = tip ? tip->view.Get() : nullptr;
    platform::ui::Image* arrowImage = tip ? tip->arrow.Get() : nullptr;
    // The door may have left the board meanwhile, or its view serve another item.
    if (!target || target->record->spawnId != spawnId || !record || !arrowImage)
        co_return;
    record->isActive = true;

    platform::Engine& engine = _host.GetEngine();
    GameObject& arrow = arrowImage->GetGameObject();
    const platform::Ref<GameObject> arrowRef(&arrow);
    // Two objects share the motion: the parent follows the door while the arrow bobs in its local
    // y, so neither movement overwrites the other.
    const platform::Ref<GameObject> pointer(arrow.Parent());
    const auto moveTo = [&engine, arrowRef](float y) {
        return Tweens::To(
            engine, [arrowRef] { return arrowRef ? arrowRef->GetTransform().localPosition.y : 0.0f; },
            [arrowRef](float value) {
                if (GameObject* moved = arrowRef.Get())
                    moved->GetTransform().localPosition.y = value;
            },
            y, PointerMoveSeconds);
    };
    // Runs on each update of the bob, so the pointer stays on the door when the door moves. Once
    // the view serves another item, the pointer stops following.
    const auto follow = [door, spawnId, pointer] {
        const Refs::ItemRefs* over = door.Get();
        GameObject* placed = pointer.Get();
        if (over && placed && over->record->spawnId == spawnId)
            ui::RectTransform::SetWorldPosition(*placed, ui::RectTransform::WorldPosition(over->GetGameObject()));
    };
    // A door that comes while the pointer still shows another takes it over.
    Tweens::Kill(arrow);
    arrow.GetTransform().localPosition.y = PointerArrowHighY;
    // Called once directly so that the pointer is over the door before the bob's first update.
    follow();
    platform::tween::Tween bob = Tweens::Sequence(engine);
    // One loop goes from high to low and back to high, so it ends where the next begins and the
    // arrow doesn't jump.
    bob.Append(moveTo(PointerArrowLowY)).Append(moveTo(PointerArrowHighY)).SetLoops(PointerBobs).SetTarget(&arrow);
    bob.OnUpdate(follow);
    const platform::Ref<::Views::ViewRefs> recordRef(record);
    // This timer has the arrow as its target too, so the kill above ends it together with the bob
    // when another door takes over. Otherwise the first door's timer would hide the pointer early
    // for the second.
    platform::tween::Tween close = Tweens::Sequence(engine);
    close.AppendInterval(PointerShownSeconds).SetTarget(&arrow).OnComplete([recordRef] {
        if (::Views::ViewRefs* closed = recordRef.Get())
            closed->isActive = false;
    });
}

// Sounds are queued in soundsToPlay, not played here. For a merge with pitchPerItemLevel at 0.05,
// a level 5 result gets 1 + 0.05 * 3 = 1.15. Reasons not listed make no sound.
void ItemSpawnEffects::PlayReasonSound(const Data::ItemData& item, EnumItemSpawnReason reason,
                                       Audio::AudioFeature& audio) {
    using Audio::Data::EnumSound;
    switch (reason) {
    case EnumItemSpawnReason::Match: {
        // A level-2 result sounds at the natural pitch, each level above it a step higher.
        const float pitch = 1.0f + audio.settings.pitchPerItemLevel * static_cast<float>(item.typeAndLevel.level - 2);
        const EnumSound sound =
            item.typeAndLevel.type == EnumItemType::MetalCoin ? EnumSound::MatchCoins : EnumSound::Match;
        audio.soundsToPlay.push_back({sound, pitch});
        break;
    }
    case EnumItemSpawnReason::Generator:
    case EnumItemSpawnReason::MonthlyEvent:
        audio.soundsToPlay.push_back({EnumSound::ItemDrop, 1.0f});
        break;
    default:
        break;
    }
}

// Starts endless effects and keeps no handle to stop them. The scale pulses and the spin end when
// the view is gone or its spawnId changes, the glow when its material is released.
void ItemSpawnEffects::StartShine(Refs::ItemRefs& view) {
    std::vector<GameObject*> scaled;
    for (const auto& node : view.toScale)
        if (GameObject* object = node.Get()) {
            object->GetTransform().localScale = {0.8f, 0.8f};
            scaled.push_back(object);
        }
    // The glow: the picture gets its own material, pulsing while the view keeps it.
    if (platform::ui::Image* image = view.itemImage.Get()) {
        // The default must be remembered before the material is replaced. The glow works on a
        // copy, because changing a shared material would make other pictures glow as well.
        view.RememberDefaultMaterial();
        auto glow = image->material ? image->material->Copy() : std::make_shared<platform::ui::Material>("ItemGlow");
        glow->EnableKeyword("_Glow");
        image->material = glow;
        // The routine holds the material weakly, which leaves the image as its owner; when the
        // view drops the material, the pulse ends.
        _host.StartRoutine(GlowPulse(glow, 0.0f, GlowMax, 0.7f));
    }
    if (!view.light)
        return;
    GameObject& light = view.light->GetGameObject();
    light.SetActive(true);
    light.GetTransform().localScale = {1, 1};
    _host.StartRoutine(ScalePulse(&view, view.record->spawnId, scaled, 0.8f, 1.0f, 0.7f));
    // The same sweep time as the item's own pulse, so light and item reach their largest size
    // together.
    _host.StartRoutine(ScalePulse(&view, view.record->spawnId, {&light}, 1.0f, 3.0f, 0.7f));

    const platform::Ref<Refs::ItemRefs> ref(&view);
    const uint64_t spawnId = view.record->spawnId;
    const platform::Ref<GameObject> lightRef(&light);
    platform::tween::Tween spin = Tweens::To(
        _host.GetEngine(), [lightRef] { return lightRef ? lightRef->GetTransform().localRotation : 0.0f; },
        [lightRef](float angle) {
            if (GameObject* object = lightRef.Get())
                object->GetTransform().localRotation = angle;
        },
        180.0f, 0.7f);
    spin.SetEase(platform::tween::Ease::Linear).SetLoops(-1, platform::tween::LoopType::Restart).SetTarget(&light);
    // The spin loops without end, so it checks on each update whether it still belongs to this
    // item and otherwise kills itself through its own copy of the handle.
    spin.OnUpdate([spin, ref, spawnId]() mutable {
        const Refs::ItemRefs* shining = ref.Get();
        if (!shining || shining->record->spawnId != spawnId)
            spin.Kill();
    });
}

// The objects are held as checked references because they can be destroyed between two frames. One
// missing object ends the pulse for all of them.
platform::Routine ItemSpawnEffects::ScalePulse(Refs::ItemRefs* view, uint64_t spawnId, std::vector<GameObject*> targets,
                                               float from, float to, float sweepSeconds) {
    const platform::Ref<Refs::ItemRefs> ref(view);
    std::vector<platform::Ref<GameObject>> nodes(targets.begin(), targets.end());
    float t = 0;
    bool rising = true;
    for (;;) {
        const Refs::ItemRefs* pulsing = ref.Get();
        if (!pulsing || pulsing->record->spawnId != spawnId || pulsing->toScale.empty() || nodes.empty())
            co_return;
        // t runs from 0 to 1 and picks the point between the two scales: from 0.8 to 1.0, a t of
        // 0.5 gives 0.9.
        const float value = from + (to - from) * t;
        for (const auto& node : nodes) {
            GameObject* object = node.Get();
            if (!object)
                co_return;
            object->GetTransform().localScale = {value, value};
        }
        co_yield nullptr;
        // The step is the frame's share of one sweep. With a sweep of 0.7 seconds, a frame of 0.07
        // moves t by 0.1, and going up and back takes about 1.4 seconds at any frame rate.
        AdvancePulse(t, rising, static_cast<float>(_host.GetEngine().GetTime().deltaTime) / sweepSeconds);
    }
}

void ItemSpawnEffects::AdvancePulse(float& t, bool& rising, float step) {
    t += rising ? step : -step;
    if (rising && t > 1) {
        t = 1;
        rising = false;
    } else if (!rising && t < 0) {
        t = 0;
        rising = true;
    }
}

platform::Routine ItemSpawnEffects::GlowPulse(std::weak_ptr<platform::ui::Material> material, float from, float to,
                                              float sweepSeconds) {
    float t = 0;
    bool rising = true;
    for (;;) {
        {
            // The inner block releases this strong pointer before the yield. Held across frames,
            // it would keep the material alive by itself and the routine would never end.
            const std::shared_ptr<platform::ui::Material> glowing = material.lock();
            if (!glowing)
                co_return;
            glowing->SetFloat("_Glow", from + (to - from) * t);
        }
        co_yield nullptr;
        AdvancePulse(t, rising, static_cast<float>(_host.GetEngine().GetTime().deltaTime) / sweepSeconds);
    }
}

// Draws the item by its access state. A Closed item shows only its fog, with picture and level
// hidden. A Locked one shows its tinted picture with a lock, or with ice on the Xmas field. Every
// widget is set both ways, so nothing of an earlier state remains.
void ItemSpawnEffects::Draw(ItemsFeature& items, Refs::ItemRefs& view) const {
    const Data::ItemData& item = *view.record->data;
    const bool locked = item.accessState == EnumItemAccessState::Locked;
    const bool closed = item.accessState == EnumItemAccessState::Closed;
    const bool onXmas = item.field == EnumField::Xmas;
    if (ui::Image* image = view.itemImage.Get()) {
        image->sprite = items.GetItemSprite(item, false);
        image->color = !locked  ? platform::Color::White()
                       : onXmas ? items.settings.lockedItemIceColor.ToColor()
                                : items.settings.lockedItemColor.ToColor();
        // Must follow the sprite, as the size is taken from it.
        image->SetNativeSize();
        image->GetGameObject().GetTransform().localPosition = {0, 0};
        image->GetGameObject().SetActive(!closed);
    }
    if (ui::Image* fog = view.closedImage.Get()) {
        if (closed) {
            auto config = items.settings.fields.find(item.field);
            const size_t count = config == items.settings.fields.end() ? 0 : config->second.closedItemSprites.size();
            // No entry for the field and an empty list are treated alike: the error is logged and
            // the fog is still shown, with whatever sprite it had.
            if (count == 0) {
                platform::Log::Error(fmt::format("The board of {0} has no pictures for items in fog", item.ToString()));
            } else {
                // 0 means no picture has been chosen yet. The choice is kept in the item's data,
                // counted from 1, so drawing the item again gives the same fog.
                if (view.record->data->closedSpriteId == 0)
                    view.record->data->closedSpriteId = 1 + Helpers::RandomHelper::Random(static_cast<int>(count));
                // The clamp covers a stored choice beyond the present list. With five pictures, 3
                // gives index 2, and 7 is taken as 5 and gives index 4.
                const size_t index = static_cast<size_t>(std::clamp<int32_t>(view.record->data->closedSpriteId, 1,
                                                                             static_cast<int32_t>(count))) -
                                     1;
                fog->sprite = config->second.closedItemSprites[index];
            }
        }
        fog->GetGameObject().SetActive(closed);
    }
    if (view.lockedImage)
        view.lockedImage->GetGameObject().SetActive(locked && !onXmas);
    if (view.lockedIceImage)
        view.lockedIceImage->GetGameObject().SetActive(locked && onXmas);
    if (ui::Text* level = view.levelText.Get()) {
        level->text = std::to_string(item.typeAndLevel.level);
        level->GetGameObject().SetActive(!closed);
    }
}

// Only a booster spawn has an effect here. The burst needs the field's layers and a configured
// effect; the punch of the item below happens without them too.
void ItemSpawnEffects::PlayReasonEffect(ItemsFeature& items, Refs::ItemRefs& view, EnumItemSpawnReason reason) const {
    if (reason != EnumItemSpawnReason::Booster)
        return;
    const Refs::FieldLayersRefs* layers = view.record->data ? ItemLayers(items, view.record->data->field) : nullptr;
    if (layers && items.settings.boosterEffect.build) {
        GameObject* burst = layers->layers[0]->Instantiate(items.settings.boosterEffect);
        ui::RectTransform::SetWorldPosition(
            *burst, items.GetCellPosition(view.record->data->field, view.record->data->position));
        // The burst may be destroyed before the delay is over, so the timer looks it up again and
        // destroys it only if it still exists.
        const platform::Ref<GameObject> made(burst);
        platform::Engine* engine = &_host.GetEngine();
        Common::DelayedCallUtil::DelayedCall(_host, BoosterEffectSeconds, [engine, made] {
            if (GameObject* gone = made.Get())
                engine->Destroy(gone);
        });
    }
    for (const auto& node : view.toScale)
        if (GameObject* object = node.Get()) {
            // Earlier tweens on the object are ended first, so that two of them don't work on the
            // same scale at once.
            Tweens::Kill(*object, true);
            Tweens::PunchScale(*object, {0.18f, 0.18f}, 3.0f, 5, 1.0f);
        }
}

// Ends the running flights at once; their completion callbacks clear the returning flag of items
// still on their views. An item whose Place is still waiting for its frame isn't in the list yet
// and is not affected.
void ItemSpawnEffects::CompleteFlyIns() {
    // Completing a move runs its callbacks, which never add fly-ins; still, walk a copy.
    const std::vector<platform::tween::Tween> running = std::move(_tweenList);
    _tweenList.clear();
    for (platform::tween::Tween tween : running)
        if (tween.IsActive())
            tween.Complete();
}

} // namespace Items::Logic

#include "items/refs/ItemRefs.h"
#include "items/refs/SplitterEffectRefs.h"

#include "items/logic/ItemRecordOf.h"

#include "items/refs/ArrowWithIngredientsRefs.h"
#include "items/refs/ItemLayer1Refs.h"
#include "items/views/ItemAnimations.h"

#include "items/refs/BuildEffectRefs.h"
#include "items/settings/ItemSettings.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Material.h"

#include <utility>

namespace Items::Refs {

void ItemRefs::OnAwake() {
    RememberDefaultMaterial();
}

void ItemRefs::RememberDefaultMaterial() {
    if (_defaultMaterialKnown)
        return;
    if (platform::ui::Image* image = itemImage.Get()) {
        _defaultMaterial = image->material;
        _defaultMaterialKnown = true;
        _defaultImagePosition = image->GetGameObject().GetTransform().localPosition;
        _defaultImageSize = image->GetGameObject().GetTransform().size;
    }
}

ItemRefs::~ItemRefs() {
    record->Unwatch(this);
}

void ItemRefs::Follow(std::shared_ptr<Data::BoardItem> item) {
    record->Unwatch(this);
    record = item ? std::move(item) : std::make_shared<Data::BoardItem>();
    record->Watch(this);
    DrawEnergyBadge();
}

void ItemRefs::OnRecordChanged(const Data::BoardItem& item, Data::BoardItemFlag flag) {
    switch (flag) {
    case Data::BoardItemFlag::Shown:
        for (const auto& node : toSetActive)
            if (platform::GameObject* object = node.Get())
                object->SetActive(item.IsShown());
        break;
    case Data::BoardItemFlag::Returning:
        UpdateTrail(_trailCarried);
        if (_overlayWatcher)
            _overlayWatcher->OnOverlayMayChange(*this);
        break;
    case Data::BoardItemFlag::CanGenerate:
        DrawEnergyBadge();
        break;
    case Data::BoardItemFlag::OverCover:
        if (_overlayWatcher)
            _overlayWatcher->OnOverlayMayChange(*this);
        break;
    case Data::BoardItemFlag::Cooking:
        // The start is the mortar's to time; the end shows at once.
        if (platform::animation::Animator* animator = mortarAnimator.Get(); animator && !item.IsCooking()) {
            animator->ResetTrigger(ItemAnimations::StartCookingTrigger);
            animator->SetTrigger(ItemAnimations::EndCookingTrigger);
        }
        break;
    }
}

void ItemRefs::DrawEnergyBadge() {
    if (!energyImage)
        return;
    const bool shown = record->canGenerate && !(record->settings && record->settings->hideEnergyIcon);
    platform::GameObject& object = energyImage->GetGameObject();
    if (object.ActiveSelf() != shown)
        object.SetActive(shown);
}

void ItemRefs::UpdateTrail(bool carried) {
    _trailCarried = carried;
    platform::particles::ParticleSystem* trail = trailPs.Get();
    if (!trail || TrailFollows(carried) != trail->IsResting())
        return;
    if (trail->IsResting())
        trail->Wake();
    else
        trail->Rest();
}

void ItemRefs::OnPut() {
    if (layer1Refs && layer1Refs->IsInitialized())
        layer1Refs->Put();
    layer1Refs = nullptr;
    for (const auto& node : toScale)
        if (platform::GameObject* object = node.Get()) {
            object->SetActive(true);
            platform::tween::Tweens::Kill(*object);
            object->GetTransform().localScale = {1, 1};
        }
    for (const auto& node : toMove)
        if (platform::GameObject* object = node.Get())
            platform::tween::Tweens::Kill(*object);
    // A view put away while carried (merged under the finger) drops its lift.
    for (const auto& node : toSetActive)
        if (platform::GameObject* object = node.Get())
            object->GetTransform().localScale = {1, 1};
    toSetActive.clear();
    toScale.clear();
    toMove.clear();
    if (light)
        light->GetGameObject().SetActive(false);
    if (platform::ui::Image* image = itemImage.Get(); image && _defaultMaterialKnown) {
        image->material = _defaultMaterial; // the glow of a shining item ends with its material
        image->GetGameObject().GetTransform().localPosition = _defaultImagePosition;
        image->GetGameObject().GetTransform().size = _defaultImageSize;
    }
    // A reused view starts without the particles of its last spawn.
    for (const auto& system : {trailPs, mergeEffectPs, unlockPs})
        if (system)
            system->Stop(true);
    for (const auto& system : cooldownPassedPss)
        if (system)
            system->Stop(true);
    if (boostObj)
        boostObj->SetActive(false);
    // A disabled animator leaves its pictures as it last drew them: the next item must not wear them.
    for (const auto& [owner, path] :
         {std::pair{animator, ItemAnimations::MillSailsPath}, std::pair{itemAnimator, ItemAnimations::GlintPath}})
        if (owner)
            if (platform::GameObject* drawn = owner->GetGameObject().Find(path))
                drawn->SetActive(false);
    if (arrowWithIngredient)
        arrowWithIngredient->GetGameObject().SetActive(false);
    // The attached effects stay with the view for its next item, hidden.
    if (midasHandEffectObj)
        midasHandEffectObj->SetActive(false);
    if (buildEffect)
        buildEffect->GetGameObject().SetActive(false);
    if (splitterEffect) {
        for (const auto& system : splitterEffect->pss)
            if (system)
                system->Stop(true);
        splitterEffect->GetGameObject().SetActive(false);
    }
    // The next mortar starts from the plain picture, not cooking.
    if (mortarAnimator) {
        mortarAnimator->GetGameObject().SetActive(false);
        mortarAnimator->Play(ItemAnimations::MortarIdleState);
    }
    // The boost bar is drawn again for the next item.
    gnomesLogicData = {};
    // The item leaves the board with its view: it is carried, covered, cooking and flying no more. The record
    // itself stays with whoever holds it; the view's next spawn gives it a new one.
    // The view no longer draws it.
    Data::BoardItem& item = *record;
    item.Unwatch(this);
    _overlayWatcher = nullptr;
    item.SetCooking(false);
    item.movingDisabled = false;
    item.SetOverCover(false);
    item.isOverCoverPrev = false;
    item.SetReturning(false);
    _trailCarried = false;
}

} // namespace Items::Refs

namespace Items {

Data::BoardItem* RecordOf(const Refs::ItemRefs* view) {
    return view->record.get();
}

Data::ItemData* DataOf(const Refs::ItemRefs* view) {
    return view ? view->record->data.get() : nullptr;
}

} // namespace Items

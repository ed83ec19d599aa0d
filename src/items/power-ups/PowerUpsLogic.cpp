#include "items/power-ups/PowerUpsLogic.h"

#include "items/data/MatchResult.h"
#include "items/logic/AcceleratorTimeSkip.h"
#include "items/refs/ItemRefs.h"

namespace Items::Logic {

using Data::EnumItemType;
using Refs::ItemRefs;

namespace {

bool IsAccelerator(const std::shared_ptr<Data::ItemData>& item) {
    return item && item->typeAndLevel.type == EnumItemType::Accelerator;
}

} // namespace

void PowerUpsLogic::OnAwake() {
    if (_items)
        _onItemDoubleTapped =
            _items->OnItemDoubleTapped.Subscribe([this](ItemRefs* item) { UseAcceleratorOnItemDoubleTapped(item); });
}

void PowerUpsLogic::OnStart() {
    if (_items)
        _matchResult = _items->matchResult;
}

void PowerUpsLogic::OnDestroyed() {
    _onItemDoubleTapped.Disconnect();
}

void PowerUpsLogic::OnUpdate() {
    if (!_items)
        return;
    UseAcceleratorOnMatch();
    _matchResult = _items->matchResult;
}

void PowerUpsLogic::UseAcceleratorOnItemDoubleTapped(ItemRefs* item) {
    if (item && IsAccelerator(item->data))
        ApplyAcceleratorEffect(item->data);
}

void PowerUpsLogic::UseAcceleratorOnMatch() {
    const ItemsFeature::MatchResultPtr& result = _items->matchResult;
    if (!result || result == _matchResult || result->success || !result->item1 || !result->item2)
        return;
    if (!IsAccelerator(result->item1) && !IsAccelerator(result->item2))
        return;
    const auto& accelerator = IsAccelerator(result->item1) ? result->item1 : result->item2;
    const auto& other = IsAccelerator(result->item2) ? result->item1 : result->item2;
    const ItemRefs* otherView = _items->ToRefs(other.get());
    const bool waiting = other->cooldownTimeLeftInMinutes > 0 || (otherView && otherView->cookRecipeSecondsLeft > 0);
    if (!waiting)
        return;
    result->noNeedToSwap = true;
    ApplyAcceleratorEffect(accelerator);
}

void PowerUpsLogic::ApplyAcceleratorEffect(const std::shared_ptr<Data::ItemData>& accelerator) {
    StartRoutine(AcceleratorTimeSkip::Run(*this, {_items.Get(), _audio.Get(), _energy.Get()}, accelerator));
}

} // namespace Items::Logic

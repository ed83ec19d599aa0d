/*
 * Watches the board for new spawn batches, refused drops and the selection, and acts when a hand
 * is involved. Both watches work by identity: OnUpdate compares the board's current result and
 * batch with the pointers kept from the previous update, so each is handled once. UseMidasOnMatch
 * only decides whether the drop counts, and UseMidasHand then reads the same result from the board
 * and carries it out. The bar is refreshed last and so shows the state after a use.
 */
#include "items/midas/MidasLogic.h"

#include "items/data/MatchResult.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace Items::Midas {

using Data::EnumItemType;
using Refs::ItemRefs;

namespace {

bool IsMidas(const std::shared_ptr<Data::ItemData>& item) {
    return item && item->typeAndLevel.type == EnumItemType::Midas;
}

} // namespace

void MidasLogic::OnStart() {
    // Whatever the board already holds at the start counts as seen; only later drops and batches
    // are acted on.
    if (_items) {
        _matchResult = _items->matchResult;
        _spawnedItems = _items->lastSpawnedItems;
    }
}

void MidasLogic::OnUpdate() {
    if (!_items)
        return;
    InitMidasHandOnSpawn();
    UseMidasOnMatch();
    ShowHideUsagesView();
    // Stored after the steps above, which would otherwise find no difference and never act.
    _matchResult = _items->matchResult;
    _spawnedItems = _items->lastSpawnedItems;
}

void MidasLogic::InitMidasHandOnSpawn() {
    const Logic::ItemsFeature::ItemViewsArray batch = _items->lastSpawnedItems;
    if (!batch || batch == _spawnedItems)
        return;
    // Every new hand of the batch, wherever it stands in it.
    for (const ItemRefs* view : *batch)
        if (view && IsMidas(view->record->data) && view->record->data->usagesLeft == 0)
            view->record->data->usagesLeft = Usages;
}

void MidasLogic::UseMidasOnMatch() {
    const Logic::ItemsFeature::MatchResultPtr result = _items->matchResult;
    if (!result || result == _matchResult || result->success || !result->item1 || !result->item2)
        return;
    if (!IsMidas(result->item1))
        return;
    // Leaves before noNeedToSwap is set, so the event's item keeps the result as the board made
    // it.
    if (const std::optional<Data::ItemTypeAndLevel> eventItem =
            _monthlyEvent ? _monthlyEvent->ActiveEventItem() : std::nullopt;
        eventItem && result->item2->typeAndLevel.type == eventItem->type)
        return;
    // Set before the target is examined: a target refused by the checks below stays unswapped too.
    result->noNeedToSwap = true;
    const ItemRefs* target = _items->ToRefs(result->item2.get());
    if (!target || target->record->needToDestroy || !_items->IsItemCanBeTransformed(target) ||
        target->record->canGenerate)
        return;
    const Settings::ItemSettings* settings = _items->GetSettings(result->item2->typeAndLevel.type);
    if (!settings || !settings->storedItems.empty() || settings->isPowerUp)
        return;
    UseMidasHand();
}

void MidasLogic::UseMidasHand() {
    const Logic::ItemsFeature::MatchResultPtr result = _items ? _items->matchResult : nullptr;
    if (!result || !IsMidas(result->item1) || !result->item2)
        return;
    const std::shared_ptr<Data::ItemData> hand = result->item1;
    const std::shared_ptr<Data::ItemData> target = result->item2;
    // A hand with 1 use left drops to 0 and is destroyed; one with 8 goes on with 7.
    hand->usagesLeft -= 1;
    if (hand->usagesLeft <= 0)
        _items->DestroyItem(hand, 0.0f);
    _items->DestroyItem(target, 0.0f);
    // The target is held by its shared pointer, so its field and position can still be read after
    // the destroy call.
    auto metal =
        std::make_shared<Data::ItemData>(Result, target->field, target->position, Data::EnumItemAccessState::Opened);
    _items->AddItemInSpawnOrder(
        std::make_shared<Data::ItemSpawnData>(metal, Data::EnumItemSpawnReason::MidasHand, 0.0f));
}

void MidasLogic::ShowHideUsagesView() {
    ItemsUsagesViewRefs* bar = itemUsagesView.Get();
    if (!bar || !bar->view)
        return;
    const ItemRefs* selected = _items->selectedItem;
    const Refs::CellRefs* cell = _items->selectedCell;
    if (!selected || !cell || !IsMidas(selected->record->data) || selected->record->data->usagesLeft <= 0) {
        if (bar->view->ActiveSelf())
            bar->view->SetActive(false);
        bar->item.reset();
        return;
    }
    // Position and fill are written only on opening, so a bar standing for another hand is closed
    // here and reopened below.
    if (bar->item.lock() != selected->record->data && bar->view->ActiveSelf())
        bar->view->SetActive(false);
    if (bar->view->ActiveSelf())
        return;
    bar->view->SetActive(true);
    if (platform::GameObject* toMove = bar->toMove.Get())
        platform::ui::RectTransform::SetWorldPosition(*toMove, _items->GetCellPosition(cell->field, cell->position));
    bar->item = selected->record->data;
    // With 8 uses left the bar shows 0 / 7, empty; with 1 left it shows 7 / 7, full.
    if (bar->fillImage)
        bar->fillImage->fillAmount =
            static_cast<float>(Usages - selected->record->data->usagesLeft) / static_cast<float>(Usages - 1);
}

} // namespace Items::Midas

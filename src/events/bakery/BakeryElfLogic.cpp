#include "events/bakery/BakeryElfLogic.h"

#include "events/bakery/BakeryEconomy.h"

#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Bakery {

using Items::Data::EnumField;
using Items::Data::EnumItemSpawnReason;
using Items::Data::EnumItemType;
using Items::Refs::ItemRefs;

void BakeryElfLogic::OnAwake() {
    if (!_items)
        return;
    _connections.push_back(
        _items->OnBeforeItemSpawned.Subscribe([this](Items::Data::ItemSpawnData& spawn) { BeforeItemSpawned(spawn); }));
    _connections.push_back(
        _items->OnAfterItemSpawned.Subscribe([this](Items::Data::BoardItem& item) { AfterItemSpawned(item); }));
    _connections.push_back(
        _items->OnBeforeItemDestroyed.Subscribe([this](const Items::Data::BoardItem& item) { ItemDestroyed(item); }));
    _connections.push_back(_items->OnItemCellChanged.Subscribe(
        [this](const Items::Data::BoardItem& item, const auto&) { ItemCellChanged(item); }));
}

void BakeryElfLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

bool BakeryElfLogic::IsElf(const ItemRefs* item) const {
    return item && item->record->data && item->record->data->typeAndLevel.type == EnumItemType::BakeryElf;
}

void BakeryElfLogic::BeforeItemSpawned(Items::Data::ItemSpawnData& spawn) {
    if (!spawn.data || spawn.data->field != EnumField::Bakery || spawn.spawnReason != EnumItemSpawnReason::Generator ||
        !Economy::ElfBoosts(spawn.data->typeAndLevel.type) || _bakeryElfQueue.empty())
        return;
    const Items::Settings::ItemSettings* settings = _items->GetSettings(spawn.data->typeAndLevel.type);
    const int32_t maxLevel = settings ? settings->maxLevel : spawn.data->typeAndLevel.level;
    spawn.data->typeAndLevel.level = Economy::ElfBoostedLevel(spawn.data->typeAndLevel.level, maxLevel);
    if (!_currentElf)
        ActivateElf(_bakeryElfQueue.front());
    if (_currentElf && _currentElf->record->data)
        _currentElf->record->data->usagesLeft -= 1;
    ItemRefs* head = _bakeryElfQueue.front();
    if (head && head->record->data && head->record->data->usagesLeft > 0) {
        UpdateElfUsages(head);
        return;
    }
    _bakeryElfQueue.pop_front();
    if (_currentElf == head)
        _currentElf = nullptr;
    if (!_bakeryElfQueue.empty())
        ActivateElf(_bakeryElfQueue.front());
    if (head)
        _items->DestroyItem(head, 0.0f);
    RefreshGenerators();
}

void BakeryElfLogic::AfterItemSpawned(Items::Data::BoardItem& record) {
    // The elves' queue holds their views, which it lights.
    ItemRefs* item = record.data ? _items->ViewOf(record) : nullptr;
    if (!item)
        return;
    if (IsElf(item) && item->record->data->field == EnumField::Bakery) {
        if (item->record->data->spawnReason != EnumItemSpawnReason::GameStart && _bakery)
            item->record->data->usagesLeft = std::max(1, _bakery->settings.bakeryElfUsageCount);
        std::vector<ItemRefs*> sorted;
        sorted.push_back(item);
        for (ItemRefs* queued : _bakeryElfQueue)
            if (queued != item)
                sorted.push_back(queued);
        std::stable_sort(sorted.begin(), sorted.end(), [](const ItemRefs* a, const ItemRefs* b) {
            return a->record->data->usagesLeft < b->record->data->usagesLeft;
        });
        _bakeryElfQueue.assign(sorted.begin(), sorted.end());
        RefreshGenerators();
    }
    if (!_bakeryElfQueue.empty()) {
        ActivateElf(_bakeryElfQueue.front());
        RefreshGenerators();
        UpdateElfUsages(_bakeryElfQueue.front());
    }
    if (item->record->data->field == EnumField::Bakery)
        RefreshGenerators();
}

void BakeryElfLogic::ItemDestroyed(const Items::Data::BoardItem& item) {
    if (!item.data)
        return;
    if (Economy::IsAppliance(item.data->typeAndLevel.type))
        RefreshGenerators();
    if (item.data->typeAndLevel.type != EnumItemType::BakeryElf)
        return;
    // The queued views still show the item about to go.
    const auto shows = [&item](const ItemRefs* view) { return view && view->record.get() == &item; };
    std::erase_if(_bakeryElfQueue, shows);
    if (shows(_currentElf))
        _currentElf = nullptr;
    RefreshGenerators();
}

void BakeryElfLogic::ItemCellChanged(const Items::Data::BoardItem& item) {
    if (item.data && item.data->field == EnumField::Bakery)
        RefreshGenerators();
}

void BakeryElfLogic::ActivateElf(ItemRefs* item) {
    if (!IsElf(item) || item == _currentElf)
        return;
    if (_currentElf && _currentElf->expEffect)
        _currentElf->expEffect->SetActive(false);
    _currentElf = item;
    if (platform::GameObject* light = item->expEffect.Get()) {
        light->SetActive(true);
        light->GetTransform().localScale = {1.4f, 1.4f};
        if (auto* image = light->GetComponent<platform::ui::Image>())
            image->color = {1.0f, 1.0f, 0.2f, 1.0f};
    }
}

void BakeryElfLogic::UpdateElfUsages(ItemRefs* elf) const {
    if (!elf || !elf->record->data || !_bakery)
        return;
    const int32_t full = std::max(1, _bakery->settings.bakeryElfUsageCount);
    const int32_t left = elf->record->data->usagesLeft;
    if (elf->boostObj)
        elf->boostObj->SetActive(left >= 1 && left < full);
    if (elf->boostFillImage)
        elf->boostFillImage->fillAmount = static_cast<float>(left) / static_cast<float>(full);
}

void BakeryElfLogic::RefreshGenerators() {
    if (!_items || !_bakery)
        return;
    if (_bakeryCells.empty())
        for (Items::Refs::CellRefs* cell : _items->cells)
            if (cell && cell->field == EnumField::Bakery)
                _bakeryCells.push_back(cell);
    const bool working = !_bakeryElfQueue.empty();
    for (Items::Refs::CellRefs* cell : _bakeryCells) {
        if (!cell || !cell->img)
            continue;
        const bool appliance =
            cell->item && cell->item->record->data && Economy::IsAppliance(cell->item->record->data->typeAndLevel.type);
        const std::string& sprite = working && appliance && !_bakery->settings.bakeryGeneratorActivatedSprite.empty()
                                        ? _bakery->settings.bakeryGeneratorActivatedSprite
                                        : cell->originalSprite;
        if (!sprite.empty())
            cell->img->sprite = sprite;
    }
}

} // namespace Bakery

/*
 * Answers level queries from two facade lists, the current levels and the drawn ones, matched by
 * item type. A difference between them marks a change not yet drawn: OnUpdate notices it and
 * starts a routine that later copies the current levels over the drawn ones. Both lists must be
 * completed first, because a type missing from either is skipped by the comparison.
 */
#include "events/bakery/BakeryUpgradesCallbacksLogic.h"

#include "events/bakery/BakeryEconomy.h"

#include "common/Yield.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace Bakery {

using Items::Data::EnumItemType;

namespace {

// The result points into the vector, so it must not be kept across an insertion such as the one in
// ValidateLevelsArray.
const Data::BakeryItemLevelData* Find(const std::vector<Data::BakeryItemLevelData>& levels, EnumItemType type) {
    for (const Data::BakeryItemLevelData& entry : levels)
        if (entry.itemType == type)
            return &entry;
    return nullptr;
}

std::string Name(EnumItemType type) {
    return std::to_string(static_cast<int>(type));
}

} // namespace

void BakeryUpgradesCallbacksLogic::ValidateLevelsArray(std::vector<Data::BakeryItemLevelData>& levels) {
    // Existing entries keep their level and place, so repeated calls add nothing: a list holding
    // only Fridge at 3 gains the other five types at 0.
    for (EnumItemType type : ItemTypes)
        if (!Find(levels, type))
            levels.push_back(Data::BakeryItemLevelData{type, 0});
}

void BakeryUpgradesCallbacksLogic::OnAwake() {
    if (!_bakery)
        return;
    ValidateLevelsArray(_bakery->itemsLevelsData);
    ValidateLevelsArray(_bakery->lastItemsLevelsData);
    // Makes the lists agree at the start, so no type counts as changed before a level really
    // moves.
    Validate();
    if (_saveAndLoadData)
        _onAllDataLoaded = _saveAndLoadData->OnAllDataLoaded.Subscribe([this](bool) {
            // The load replaced the current list with the saved one, which may lack a type; the drawn levels
            // stay as created, so the first visit of the board redraws every upgraded appliance.
            ValidateLevelsArray(_bakery->itemsLevelsData);
            ValidateLevelsArray(_bakery->lastItemsLevelsData);
        });
}

void BakeryUpgradesCallbacksLogic::OnDestroyed() {
    _onAllDataLoaded.Disconnect();
}

int32_t BakeryUpgradesCallbacksLogic::GetEventItemLevel(EnumItemType type) const {
    // An empty list answers -1 quietly; a type missing from a filled list also logs an error.
    if (!_bakery || _bakery->itemsLevelsData.empty())
        return -1;
    if (const Data::BakeryItemLevelData* entry = Find(_bakery->itemsLevelsData, type))
        return entry->level;
    platform::Log::Error("Bakery levels: type " + Name(type) + " is not tracked", this);
    return -1;
}

int32_t BakeryUpgradesCallbacksLogic::GetEventItemMaxLevel(EnumItemType type) const {
    if (!_bakery)
        return 0;
    // A ladder of 5 prices gives a top level of 5, as level 0 means nothing bought yet.
    if (const Settings::ItemCost* cost = Economy::FindCost(_bakery->settings, type))
        return static_cast<int32_t>(cost->items.size());
    platform::Log::Error("Bakery levels: type " + Name(type) + " has no price ladder", this);
    return 0;
}

int32_t BakeryUpgradesCallbacksLogic::GetEventItemLastLevel(EnumItemType type) const {
    if (const Data::BakeryItemLevelData* entry = _bakery ? Find(_bakery->lastItemsLevelsData, type) : nullptr)
        return entry->level;
    return -1;
}

bool BakeryUpgradesCallbacksLogic::ValidateLevel(EnumItemType type) const {
    // A type absent from both lists compares -1 with -1 and so counts as drawn.
    return GetEventItemLevel(type) == GetEventItemLastLevel(type);
}

void BakeryUpgradesCallbacksLogic::Validate() {
    if (!_bakery)
        return;
    for (Data::BakeryItemLevelData& drawn : _bakery->lastItemsLevelsData)
        if (const Data::BakeryItemLevelData* current = Find(_bakery->itemsLevelsData, drawn.itemType);
            current && current->level != drawn.level)
            drawn = *current;
}

void BakeryUpgradesCallbacksLogic::OnUpdate() {
    if (!_bakery || !_items || _items->field != Items::Data::EnumField::Bakery || _upgradeRoutine)
        return;
    const bool changed = std::any_of(ItemTypes.begin(), ItemTypes.end(), [this](EnumItemType type) {
        const Data::BakeryItemLevelData* current = Find(_bakery->itemsLevelsData, type);
        const Data::BakeryItemLevelData* drawn = Find(_bakery->lastItemsLevelsData, type);
        return current && drawn && current->level != drawn->level;
    });
    if (!changed)
        return;
    // Keeps later updates from starting a second routine while this one waits; it is cleared only
    // after Validate has made the levels agree.
    _upgradeRoutine = true;
    StartRoutine(UpgradeRoutine());
}

platform::Routine BakeryUpgradesCallbacksLogic::UpgradeRoutine() {
    // Until this wait ends, ValidateLevel stays false for the changed type, which gives callers in
    // the same frame time to see it.
    co_yield Utils::Yield::WaitForEndOfFrame();
    Validate();
    _upgradeRoutine = false;
}

} // namespace Bakery

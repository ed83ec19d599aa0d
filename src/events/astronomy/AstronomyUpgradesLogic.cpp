/*
 * Moves generator upgrades forward, either by handing in pieces from the astronomy board or by
 * paying emeralds. Both ways end in AdvanceUpgradeGoal, which moves the record to its next pack or
 * completes it, then replaces the generators on the board. The order of its events matters:
 * OnUpgradeCompleted is raised while the record still holds the old generator, the two later ones
 * after it has changed. A hook on item spawning gives new generators the level in force. Records
 * and settings belong to AstronomyFeature; the index of packs by level is kept here and built on
 * first use.
 */
#include "events/astronomy/AstronomyUpgradesLogic.h"

#include "events/game-events/BoardSweep.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemRecordOf.h"
#include "wallet/currency/CurrencyTransaction.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace Astronomy {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::ItemTypeAndLevel;

void AstronomyUpgradesLogic::OnAwake() {
    if (_items)
        _onBeforeItemSpawned = _items->OnBeforeItemSpawned.Subscribe(
            [this](Items::Data::ItemSpawnData& spawn) { BeforeItemSpawned(spawn); });
}

void AstronomyUpgradesLogic::OnDestroyed() {
    _onBeforeItemSpawned.Disconnect();
}

// Builds the index once and keeps pointers into the settings, so packs added or moved after the
// first lookup are not followed.
void AstronomyUpgradesLogic::ValidatePacks() {
    if (!_sortedPacks.empty() || !_astronomy)
        return;
    for (const Pack& pack : _astronomy->astronomyUpgradesSettings.upgrades)
        _sortedPacks[pack.generator.level - INDEX_OFFSET].push_back(&pack);
}

std::vector<const AstronomyUpgradesLogic::Pack*> AstronomyUpgradesLogic::GetPacksListByIndex(int index) {
    ValidatePacks();
    const auto found = _sortedPacks.find(index);
    if (found == _sortedPacks.end()) {
        platform::Log::Error(
            fmt::format("Index {0} is out of array bound, Array Size: {1}", index, _sortedPacks.size()));
        return {};
    }
    return found->second;
}

// Expects a group key, that is a level less INDEX_OFFSET, and returns the group's first pack of
// the item's type; the item's own level is ignored.
const AstronomyUpgradesLogic::Pack* AstronomyUpgradesLogic::GetGoalByItemAndId(ItemTypeAndLevel item, int id) {
    ValidatePacks();
    const auto found = _sortedPacks.find(id);
    if (found == _sortedPacks.end())
        return nullptr;
    for (const Pack* pack : found->second)
        if (pack && pack->generator.type == item.type)
            return pack;
    return nullptr;
}

int32_t AstronomyUpgradesLogic::GetLevel(Items::Data::EnumItemType itemType) const {
    return _astronomy ? _astronomy->GetItemLevel(itemType) : -1;
}

// A completed record returns no goal and is passed over. A null result also covers a missing
// _astronomy, so callers may use _astronomy once they hold a record.
AstronomyFeature::UpgradePtr AstronomyUpgradesLogic::RecordForGoal(ItemTypeAndLevel generator) const {
    if (!_astronomy)
        return nullptr;
    for (const auto& record : _astronomy->upgradesData)
        if (record) {
            const Pack* goal = record->GetGoal(_astronomy->astronomyUpgradesSettings);
            if (goal && goal->generator == generator)
                return record;
        }
    return nullptr;
}

void AstronomyUpgradesLogic::AdvanceUpgrade(ItemTypeAndLevel generator, ItemTypeAndLevel resource,
                                            uint16_t advanceAmount) {
    const AstronomyFeature::UpgradePtr record = RecordForGoal(generator);
    if (!record)
        return;
    const auto& settings = _astronomy->astronomyUpgradesSettings;
    const auto progress = record->GetProgressByItem(settings, resource);
    if (!progress) {
        platform::Log::Error(
            fmt::format("The upgrade to {0} asks for no {1}", generator.ToString(), resource.ToString()));
        return;
    }
    // With 10 wanted, 7 handed in and an advanceAmount of 5, the amount is 3; if 2 pieces lie on
    // the board, progress becomes 9 and the goal stays.
    const uint16_t amount = std::min(advanceAmount, progress->Remains());
    // Only what left the board counts towards the pack.
    const uint16_t destroyed = DestroyResourcesOfType(resource, amount);
    if (destroyed == 0)
        return;
    // True means this one resource is full; AdvanceUpgradeGoal still checks the others.
    if (record->AdvanceProgress(settings, destroyed, resource))
        AdvanceUpgradeGoal(generator.level - 1, *record, false);
    _astronomy->OnAdvanceUpgrade.Invoke(*record);
}

// Ends the current pack if force is set or no resource has pieces remaining. Needs _astronomy to
// be set; goalGroupId is the key under which the next pack is looked up.
void AstronomyUpgradesLogic::AdvanceUpgradeGoal(int goalGroupId, Data::AstronomyUpgradeData& upgradeData, bool force) {
    AstronomyFeature& astronomy = *_astronomy;
    const auto& settings = astronomy.astronomyUpgradesSettings;
    astronomy.OnAdvanceUpgrade.Invoke(upgradeData);
    const Pack* goal = upgradeData.GetGoal(settings);
    if (!goal)
        return;
    if (!force)
        for (const auto& resource : goal->resources) {
            const auto status = upgradeData.GetProgress(settings, resource.item);
            if (status && status->Remains > 0)
                return;
        }
    const Pack* next = GetGoalByItemAndId(goal->generator, goalGroupId);
    // Must come before the record changes: the tasks logic takes the old level from current and
    // adds one.
    astronomy.OnUpgradeCompleted.Invoke(upgradeData);
    if (next)
        upgradeData.UpdateGoal(*next);
    else
        upgradeData.Complete();
    astronomy.OnUpgradeGoalUpdated.Invoke(upgradeData);
    UpgradeGenerators(upgradeData);
    astronomy.OnGeneratorsUpgraded.Invoke(upgradeData);
}

// Returns the number actually destroyed, which may be below amount; AdvanceUpgrade credits just
// that number.
uint16_t AstronomyUpgradesLogic::DestroyResourcesOfType(ItemTypeAndLevel resource, uint16_t amount) {
    if (!_items || amount == 0)
        return 0;
    // Taken first: destroying changes the board's list.
    const auto pieces =
        GameEvents::ItemsToSweep(_items->GetRecords(EnumField::Astronomy, resource, EnumItemAccessState::Opened));
    if (pieces.size() < amount)
        platform::Log::Warning(fmt::format("Only {0} of {1} pieces of {2} lie on the board; those are handed in",
                                           pieces.size(), amount, resource.ToString()));
    const size_t count = std::min<size_t>(amount, pieces.size());
    for (size_t i = 0; i < count; ++i)
        _items->DestroyItem(pieces[i], 0.0f);
    return static_cast<uint16_t>(count);
}

void AstronomyUpgradesLogic::UpgradeGenerators(const Data::AstronomyUpgradeData& upgradeData) {
    if (!_items)
        return;
    const Items::Logic::ItemsFeature::ItemViews generators =
        _items->GetItems(EnumField::Astronomy, upgradeData.current.type, EnumItemAccessState::Opened);
    // Pieces already marked for destruction and those at the right level are left alone.
    for (Items::Refs::ItemRefs* item : generators)
        if (Items::DataOf(item) && !Items::RecordOf(item)->needToDestroy &&
            Items::DataOf(item)->typeAndLevel != upgradeData.current)
            _items->ReplaceItem(item, upgradeData.current);
}

void AstronomyUpgradesLogic::BeforeItemSpawned(Items::Data::ItemSpawnData& spawn) const {
    if (!_astronomy || !spawn.data)
        return;
    // Overrides whatever level the spawn asked for: with level 3 in force, a level 1 generator of
    // that type appears at level 3.
    for (const auto& record : _astronomy->upgradesData)
        if (record && spawn.data->typeAndLevel.type == record->current.type)
            spawn.data->typeAndLevel.level = record->current.level;
}

// Prices what is still missing: 3 pieces at 20 and 2 at 50 cost 160. A completed record or one
// with no goal costs 0.
int32_t AstronomyUpgradesLogic::ForceUpgradePrice(const Data::AstronomyUpgradeData& record) const {
    if (!_astronomy || record.isComplete)
        return 0;
    const auto& settings = _astronomy->astronomyUpgradesSettings;
    const Pack* goal = record.GetActualGoal(settings);
    if (!goal)
        return 0;
    // The tutorial's upgrade steps buy the weather station's first upgrade for nothing.
    if (record.current.type == Items::Data::EnumItemType::Weather && _tutorial &&
        _tutorial->CurrentStep() == AstronomyTutorialStep::Upgrade)
        return 0;
    // Summed in 64 bits and capped at the int32_t maximum, so a large total does not wrap.
    int64_t price = 0;
    for (const auto& resource : goal->resources) {
        const auto status = record.GetProgress(settings, resource.item);
        price += int64_t{resource.priceForOne} * (status ? status->Remains : resource.quantity);
    }
    return static_cast<int32_t>(std::min<int64_t>(price, std::numeric_limits<int32_t>::max()));
}

void AstronomyUpgradesLogic::ForceUpgrade(ItemTypeAndLevel generator, int32_t upgradePrice) {
    const AstronomyFeature::UpgradePtr record = RecordForGoal(generator);
    if (!record || !_shop)
        return;
    // Recomputed, since pieces may have been handed in after the price was shown; upgradePrice
    // just feeds the log.
    const int32_t price = ForceUpgradePrice(*record);
    if (price != upgradePrice)
        platform::Log::Info(fmt::format("The upgrade to {0} costs {1} emeralds now, not the {2} shown",
                                        generator.ToString(), price, upgradePrice));
    auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
        "astronomy_upgrade", Shop::Data::EnumCurrencyChangeCategory::AstronomyUpgrade,
        Shop::Data::EnumCurrencyType::Emeralds, -price, _shop->emeralds >= price);
    // The purchase completes this record's goal, whatever else was bought meanwhile.
    std::weak_ptr<Data::AstronomyUpgradeData> bought = record;
    // Set before CreateTransaction so that an immediate completion is caught too. The weak pointer
    // ends the callback early for a record dropped in the meantime, and force skips the check for
    // missing pieces; none are taken from the board.
    transaction->TransactionComplete = [this, bought](Shop::Data::CurrencyTransaction& done) {
        const auto target = bought.lock();
        if (!target || !done.success || !_astronomy)
            return;
        const Pack* goal = target->GetGoal(_astronomy->astronomyUpgradesSettings);
        if (goal)
            AdvanceUpgradeGoal(goal->generator.level - 1, *target, true);
    };
    _shop->CreateTransaction(transaction);
}

} // namespace Astronomy

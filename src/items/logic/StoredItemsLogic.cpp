/*
 * Runs the stock of the generators. Each update first walks the live items into _generators and
 * sets their canGenerate flag; the later steps release, destroy and refill from that list, in that
 * order, so a generator emptied by a release can be destroyed or refilled in the same update,
 * while one refilled now is released in the next at the earliest. Taps arrive through the
 * selection event and end in the same GenerateItem. Items and removals are only requested from the
 * facade, so a generator's data changes at once and the board follows later.
 */
#include "items/logic/StoredItemsLogic.h"

#include "items/data/ItemGenerationResult.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/GeneratorItemChoice.h"
#include "items/logic/ItemsClock.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemSettings.h"
#include "items/settings/StoredItemsSettings.h"

#include "wallet/energy/EnergyFeature.h"
#include "wallet/energy/EnergyTransaction.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <memory>

namespace Items::Logic {

using Data::EnumItemAccessState;
using Data::EnumItemType;
using Refs::ItemRefs;
using Settings::StoredItemsSettings;

namespace {

// Dividing as double keeps parts of a minute, so 90 seconds give 1.5. A stamp still at 0 gives a
// huge value and so counts as long past.
double MinutesSince(int64_t ticks, int64_t now) {
    return static_cast<double>(now - ticks) / static_cast<double>(platform::TicksPerMinute);
}

bool HasCooldowns(const StoredItemsSettings& table) {
    return !table.cooldowns.empty();
}

std::vector<int32_t> ZeroCounters(const StoredItemsSettings& table) {
    return std::vector<int32_t>(table.itemsCountAtQuantityGroup.size(), 0);
}

// The board's live items (a view, a data record, not marked for destruction), walked over the array held
// when the walk starts (the board replaces its array, never changes it, so the walk is safe) without copying
// it: the steps run every frame. Over the logic's generator list it also leaves out an item that lost its
// generator table.
class LiveView {
public:
    explicit LiveView(const ItemsFeature& items) : _held(items.items), _list(*_held) {}
    explicit LiveView(const std::vector<ItemRefs*>& generators) : _list(generators), _generatorsOnly(true) {}

    class Iterator {
    public:
        Iterator(ItemsFeature::ItemViews::const_iterator at, ItemsFeature::ItemViews::const_iterator end,
                 bool generatorsOnly)
            : _at(at), _end(end), _generatorsOnly(generatorsOnly) {
            Skip();
        }
        ItemRefs* operator*() const { return *_at; }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _at != other._at; }

    private:
        // Checked at each step of the walk and not when it starts, so an item marked for
        // destruction by an earlier turn of the loop is passed over.
        bool Live(const ItemRefs* item) const {
            return item && item->record->data && !item->record->needToDestroy &&
                   (!_generatorsOnly || item->record->storedSettings);
        }
        void Skip() {
            while (_at != _end && !Live(*_at))
                ++_at;
        }
        ItemsFeature::ItemViews::const_iterator _at, _end;
        bool _generatorsOnly;
    };

    Iterator begin() const { return {_list.begin(), _list.end(), _generatorsOnly}; }
    Iterator end() const { return {_list.end(), _list.end(), _generatorsOnly}; }

private:
    // Keeps the array alive if the facade swaps in another during the walk, and stays empty over
    // the generator list, which the logic owns. It has to stay declared before _list, which the
    // constructor binds to its contents.
    ItemsFeature::ItemViewsArray _held;
    const ItemsFeature::ItemViews& _list;
    bool _generatorsOnly = false;
};

} // namespace

void StoredItemsLogic::OnAwake() {
    if (!_items)
        return;
    _onAutoGenerate = _items->OnAutoGenerate.Subscribe([this](EnumItemType type) { OnAutoGenerate(type); });
    _onItemsListChanged = _items->OnItemsListChanged.Subscribe([this] { CollectGingerbreadHouses(); });
    _onSelection = _items->OnCellSelectionChanged.Subscribe(
        [this](const CellSelection& selection) { ServeTappedGenerator(selection); });
}

void StoredItemsLogic::OnStart() {
    // Takes the starting level, so that the first update doesn't mistake the initial 0 for a level
    // change.
    _playerLevel = PlayerLevel();
}

void StoredItemsLogic::OnDestroyed() {
    _onAutoGenerate.Disconnect();
    _onItemsListChanged.Disconnect();
    _onSelection.Disconnect();
}

void StoredItemsLogic::OnUpdate() {
    if (!_items)
        return;
    const int32_t playerLevel = PlayerLevel();
    if (playerLevel != _playerLevel)
        RefreshTablesOnLevelUp(playerLevel);
    UpdateActiveGenerators(playerLevel);
    if (!_items->items->empty()) {
        // This class answers only the gingerbread request, through its own subscription to the
        // event; OnAutoGenerate ignores the other type.
        _items->OnAutoGenerate.Invoke(EnumItemType::Mandrake);
        _items->OnAutoGenerate.Invoke(EnumItemType::GingerbreadHouse);
    }
    ReleaseRefilled();
    DestroyEmptyGenerators();
    RefillWithCooldowns(Now());
    RefillWithoutCooldowns();
    _playerLevel = playerLevel;
}

// ---- per-frame steps ----------------------------------------------------------------------------------

void StoredItemsLogic::RefreshTablesOnLevelUp(int32_t) {
    // A generator that has given an item keeps the table of the level it was first used at.
    for (ItemRefs* item : LiveView(*_items))
        if (item->record->data->openedAtPlayerLevel == 0)
            item->record->storedSettings = _items->GetStoredSettings(*item);
}

void StoredItemsLogic::UpdateActiveGenerators(int32_t playerLevel) {
    _generators.clear();
    for (ItemRefs* item : LiveView(*_items)) {
        // No item settings means no level limit. An item with a generator table is listed even
        // when it can't give now, since an empty one still has to be destroyed or refilled.
        const int32_t minLevel = item->record->settings ? item->record->settings->minPlayerLevelToBecomeGenerator : 0;
        item->record->canGenerate = item->record->data->StoredItemsCountLeft() >= 1 && playerLevel >= minLevel &&
                                    item->record->data->accessState == EnumItemAccessState::Opened;
        if (item->record->storedSettings)
            _generators.push_back(item);
    }
}

void StoredItemsLogic::ServeTappedGenerator(const CellSelection& selection) {
    // The subscription lasts from awake to destruction, so a disabled logic may still get the
    // event and has to refuse it here.
    if (!IsSystemActiveAndEnabled() || !_items)
        return;
    ItemsFeature& items = *_items;
    // Selecting the selected cell again: no time limit applies.
    if (!selection.cell || selection.cell != selection.previousCell)
        return;
    ItemRefs* item = items.GetItem(selection.cell->field, selection.cell->position);
    if (!item || !item->record->data || item->record->needToDestroy)
        return;
    if (!items.GenerateItemResultListeners.All([item](IGenerateVeto& veto) { return veto.AllowsGenerate(item); }))
        return;
    // An item without a generator table gets this far too; GenerateItem then leaves a fresh result
    // without success and changes nothing else.
    GenerateItem(*item);
}

void StoredItemsLogic::ReleaseRefilled() {
    // Each generator gives at most one item per update, so a refilled stock of 5 takes at least
    // five updates to leave.
    for (ItemRefs* item : LiveView(_generators))
        if (item->record->canGenerate && item->record->storedSettings &&
            item->record->storedSettings->generateAfterCooldown && item->record->data->refilled)
            GenerateItem(*item);
}

void StoredItemsLogic::DestroyEmptyGenerators() {
    for (ItemRefs* item : LiveView(_generators)) {
        const StoredItemsSettings* table = item->record->storedSettings;
        // Passes over generators that still have stock, are told to stay, refill at once, or have
        // a cooldown to wait for. A table with cooldowns is destroyed only if destroyIfEmpty says
        // so; one without them needs no such flag.
        if (!table || item->record->data->StoredItemsCountLeft() > 0 || table->noDestroyIfEmpty ||
            table->refillIfEmpty || (HasCooldowns(*table) && !table->destroyIfEmpty))
            continue;
        // With spawnEmpty an empty generator counts as spent only after it has been refilled once,
        // so it survives its first wait.
        if (item->record->data->refilled || !table->spawnEmpty)
            _items->DestroyItem(item, 0.0f);
    }
}

void StoredItemsLogic::RefillWithCooldowns(int64_t now) {
    for (ItemRefs* item : LiveView(_generators)) {
        const StoredItemsSettings* table = item->record->storedSettings;
        if (!table || !HasCooldowns(*table))
            continue;
        Data::ItemData& data = *item->record->data;
        // A generator just put on the board is never idle.
        const double idle = std::min(MinutesSince(data.lastUseTicks, now), MinutesSince(data.spawnTimeTicks, now));
        const int32_t firstQuantity = table->quantities.empty() ? 0 : table->quantities[0];
        // There are two ways to the first refill: the generator was idle for longer than the first
        // cooldown, or no time is left, cooldownReset is set and the stock is empty. The refill
        // clears cooldownReset, so one reset pays for one refill.
        const bool firstWaitOver =
            idle > table->cooldowns[0] ||
            (data.cooldownTimeLeftInMinutes <= 0 && data.cooldownReset && data.StoredItemsCountLeft() == 0);
        if (firstWaitOver && data.cooldownTimeTotalInMinutes > 0 && data.storedCreditItemsCountLeft < firstQuantity) {
            data.storedCreditItemsCountLeft = table->FirstCreditQuantity();
            data.givenItemsCount = ZeroCounters(*table);
            data.refilled = true;
            data.cooldownReset = false;
        }
        // The second, longer wait raises the stock to the second quantity and overrides the first
        // refill. With cooldowns of 30 and 120 and quantities of 5 and 12, a generator holding 2
        // gets the first refill after 45 idle minutes and is set to 12 once more than 120 have
        // passed.
        if (table->cooldowns.size() >= 2 && table->quantities.size() >= 2 && idle > table->cooldowns[1] &&
            data.storedCreditItemsCountLeft < table->quantities[1]) {
            data.storedCreditItemsCountLeft = table->quantities[1];
            data.givenItemsCount = ZeroCounters(*table);
            data.refilled = true;
        }
    }
}

void StoredItemsLogic::RefillWithoutCooldowns() {
    for (ItemRefs* item : LiveView(_generators)) {
        const StoredItemsSettings* table = item->record->storedSettings;
        if (!table || !table->refillIfEmpty || item->record->data->StoredItemsCountLeft() != 0)
            continue;
        // The decision rests on refillIfEmpty alone, whether or not the table has cooldowns. The
        // group counters start over together with the stock, so the next choice of an item doesn't
        // count what the old stock gave.
        item->record->data->SetStoredItemsCountLeft(table->TotalQuantity());
        item->record->data->givenItemsCount = ZeroCounters(*table);
        item->record->data->refilled = true;
    }
}

// ---- serving a generator ------------------------------------------------------------------------------

void StoredItemsLogic::GenerateItem(ItemRefs& generator) {
    ItemsFeature& items = *_items;
    auto result = std::make_shared<Data::ItemGenerationResult>();
    result->generator = &generator;
    // Published before any check, so a refused attempt also replaces the previous result. Of the
    // refusals below, only the lack of energy sets a flag.
    items.itemGenerationResult = result;

    const StoredItemsSettings* table = generator.record->storedSettings;
    Data::ItemData& data = *generator.record->data;
    const int32_t count = data.StoredItemsCountLeft();
    // canGenerate dates from the last walk over the board, so the stock is counted again: a second
    // tap before the next walk must not take an item that is gone.
    if (!table || count == 0 || !generator.record->canGenerate || data.cooldownTimeLeftInMinutes > 0)
        return;

    // The last item goes to the generator's own cell when the generator is then destroyed (in this frame,
    // before the item arrives); a generator that stays keeps its cell and gives into the nearest free one.
    const bool vanishes = (table->destroyIfEmpty || !HasCooldowns(*table)) && count == 1 && !table->noDestroyIfEmpty &&
                          !table->refillIfEmpty && (data.refilled || !table->spawnEmpty);
    // The test for vanishing repeats the conditions of DestroyEmptyGenerators for a count of 1 and
    // has to change with them. Otherwise the item would be sent to a cell that its generator still
    // holds.
    Refs::CellRefs* target = vanishes ? items.GetCell(data.field, data.position)
                                      : items.GetClosestEmptyCell(data.field, data.position, data.position);
    if (!target)
        return;

    // Charged only once a target cell is known, so a full board costs nothing. No step after this
    // one gives up, so what is paid for is also requested.
    if (!PayEnergy(table->energyForReleasing)) {
        result->notEnoughtEnergy = true;
        return;
    }

    const int32_t givenTimes = generator.record->metaData ? generator.record->metaData->storedItemGivenTimes : 0;
    // A named empty list gives the reference below something to bind to when the generator has no
    // settings.
    const std::vector<Data::ItemTypeAndLevel> noFirstItems;
    const auto& firstItems = generator.record->settings ? generator.record->settings->firstStoredItems : noFirstItems;
    const GeneratorItemChoice choice =
        GeneratorItemChoice::Choose(*table, data.givenItemsCount, firstItems, givenTimes);

    const int64_t now = Now();
    data.SetStoredItemsCountLeft(count - 1);
    // A use inside the running period leaves the stamp alone, so the wait counts from the period's
    // first use. With a total of 60 minutes, a stamp set at minute 0 stays when an item is taken
    // at minute 10 and moves when one is taken at minute 70.
    if (HasCooldowns(*table) && MinutesSince(data.lastUseTicks, now) > data.cooldownTimeTotalInMinutes) {
        data.lastUseTicks = now;
        data.cooldownSkipped = false;
    }
    // The stock is already 0 and the time stamped when the event goes out, so listeners see the
    // emptied state; the last item isn't requested yet.
    if (data.StoredItemsCountLeft() == 0) {
        if (generator.record->metaData)
            ++generator.record->metaData->openedTimes;
        data.lastEmptyfiedTicks = now;
        items.OnItemEmptified.Invoke(*generator.record);
    }
    // Set once, at the first item given. A value of 0 means not used yet, and
    // RefreshTablesOnLevelUp passes over every other generator.
    if (data.openedAtPlayerLevel == 0)
        data.openedAtPlayerLevel = PlayerLevel();

    auto given = std::make_shared<Data::ItemData>(choice.item, target->field, target->position,
                                                  table->itemsLocked ? EnumItemAccessState::Locked
                                                                     : EnumItemAccessState::Opened);
    items.AddItemInSpawnOrder(
        std::make_shared<Data::ItemSpawnData>(given, Data::EnumItemSpawnReason::Generator, data.position, 0.0f));
    if (choice.group >= 0 && static_cast<size_t>(choice.group) < data.givenItemsCount.size())
        ++data.givenItemsCount[static_cast<size_t>(choice.group)];
    if (generator.record->metaData)
        ++generator.record->metaData->storedItemGivenTimes;
    result->success = true;
    result->item = given;

    for (const auto& part : generator.toScale)
        if (part) {
            // Ends a tween still running on the part before the new punch starts, so quick taps
            // don't pile up on the same scale.
            platform::tween::Tweens::Kill(*part, true);
            platform::tween::Tweens::PunchScale(*part, {0.4f, 0.4f}, 0.3f, 2, 1.0f);
        }
}

bool StoredItemsLogic::PayEnergy(int32_t cost) {
    // Free items, a missing energy wallet and infinite energy all succeed without a transaction.
    // Otherwise the whole cost must be there: 5 energy pays a cost of 5, while 4 refuses and
    // leaves the wallet alone.
    if (cost <= 0)
        return true;
    Energy::EnergyFeature* energy = _energy.Get();
    if (!energy || energy->infiniteEnergyEnabled)
        return true;
    if (energy->energy < cost)
        return false;
    energy->PostTransaction(std::make_shared<const Energy::Data::EnergyTransaction>(
        "generator", Energy::Data::EnumEnergyChangeCategory::Generator, -cost, true));
    return true;
}

// ---- gingerbread houses -------------------------------------------------------------------------------

void StoredItemsLogic::OnAutoGenerate(EnumItemType type) {
    if (type == EnumItemType::GingerbreadHouse && !_gingerbreadHouses.empty())
        GenerateGingerbreadHouses();
}

void StoredItemsLogic::CollectGingerbreadHouses() {
    const auto& houses =
        _items->GetItems(Data::EnumField::Main, EnumItemType::GingerbreadHouse, EnumItemAccessState::Opened);
    _gingerbreadHouses.assign(houses.begin(), houses.end());
}

void StoredItemsLogic::GenerateGingerbreadHouses() {
    ItemsFeature& items = *_items;
    const int64_t now = Now();
    // Walked as a copy, because CollectGingerbreadHouses rewrites the member list when the board's
    // items change.
    const std::vector<ItemRefs*> houses = _gingerbreadHouses;
    for (ItemRefs* house : houses) {
        // The list is from the last change of the board's items; a view may have left since.
        if (!house || !house->record->data || house->record->needToDestroy || !house->record->storedSettings ||
            house->record->data->typeAndLevel.type != EnumItemType::GingerbreadHouse)
            continue;
        Data::ItemData& data = *house->record->data;
        if (MinutesSince(data.lastAutoGenerationTicks, now) < items.settings.gingerbreadHouseAutoGeneratorCooldown)
            continue;
        Refs::CellRefs* cell = items.GetClosestEmptyCell(data.field, data.position, data.position);
        // Ends the whole pass, as the collected houses share the main board. The house's time
        // isn't stamped before this point, so it tries again on the next update.
        if (!cell)
            return;
        data.lastAutoGenerationTicks = now;
        auto built = std::make_shared<Data::ItemData>(Data::ItemTypeAndLevel(EnumItemType::GingerbreadHouse, 1),
                                                      cell->field, cell->position, EnumItemAccessState::Opened);
        items.AddItemInSpawnOrder(
            std::make_shared<Data::ItemSpawnData>(built, Data::EnumItemSpawnReason::Generator, data.position, 0.0f));
    }
}

// ---- helpers ------------------------------------------------------------------------------------------

int32_t StoredItemsLogic::PlayerLevel() const {
    // Without an experience wallet the player counts as level 1.
    return _experience ? _experience->playerLevel : 1;
}

int64_t StoredItemsLogic::Now() const {
    return ItemsClock::Now(_time.Get());
}

std::vector<ItemRefs*> StoredItemsLogic::LiveItems() const {
    std::vector<ItemRefs*> live;
    live.reserve(_items->items->size());
    for (ItemRefs* item : *_items->items)
        if (item && item->record->data && !item->record->needToDestroy)
            live.push_back(item);
    return live;
}

} // namespace Items::Logic

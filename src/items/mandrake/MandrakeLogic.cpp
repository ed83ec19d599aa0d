/*
 * Grows leaves around the opened mandrakes of the main board and turns tapped leaves into herbs.
 * Each update copies the plants and leaves out of the item index and runs its steps on the copies:
 * fill new plants, queue the leaves that are due, remove spent plants, then set what can be moved
 * and draw. A leaf is tied to its plant only by its direction, the offset it was placed at, so
 * both are held in place while they belong together. Taps are served apart from this, in the
 * selection event.
 */
#include "items/mandrake/MandrakeLogic.h"

#include "items/logic/ItemsClock.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "wallet/energy/EnergyTransaction.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Items::Mandrake {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemSpawnReason;
using Data::ItemData;
using Refs::ItemRefs;

namespace {

std::vector<ItemRefs*> Copy(const Logic::ItemsFeature::ItemViews* views) {
    return views ? std::vector<ItemRefs*>(views->begin(), views->end()) : std::vector<ItemRefs*>{};
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

} // namespace

void MandrakeLogic::OnStart() {
    if (_items)
        _onSelection = _items->OnCellSelectionChanged.Subscribe(
            [this](const Logic::CellSelection& selection) { SpawnHerbOnMandrakeLeafTapped(selection.cell); });
}

void MandrakeLogic::OnDestroyed() {
    _onSelection.Disconnect();
}

void MandrakeLogic::OnUpdate() {
    if (!_items)
        return;
    FindMandrakesAndLeafs();
    RefillMandrake();
    SpawnLeafs();
    DestroyMandrakes();
    CalculateMovingDisabled();
    DrawLeafs();
    DrawMandrakesTimeLeftTillNextLeaf();
}

void MandrakeLogic::FindMandrakesAndLeafs() {
    // Walked as copies: the index lists change when an item is destroyed.
    _mandrakes = Copy(_items->GetItems(EnumField::Main, Plant, EnumItemAccessState::Opened));
    _mandrakeLeafs = Copy(_items->GetItems(EnumField::Main, Leaf, EnumItemAccessState::Opened));
}

void MandrakeLogic::RefillMandrake() {
    // Fills each plant once. The refilled flag also tells DestroyMandrakes that an empty stock
    // means a spent plant and not a new one.
    for (ItemRefs* mandrake : _mandrakes)
        if (mandrake->record->data && !mandrake->record->data->refilled) {
            mandrake->record->data->SetStoredItemsCountLeft(LeavesCount);
            mandrake->record->data->refilled = true;
        }
}

float MandrakeLogic::CooldownMinutes() const {
    return _items->settings.mandrakeAutoGeneratorCooldown;
}

Refs::CellRefs* MandrakeLogic::GetEmptyAdjustmentCell(EnumField field, Common::Vec2Int p) const {
    if (!_items)
        return nullptr;
    // Straight neighbours are tried before diagonal ones, and the first usable cell wins.
    const std::array<Common::Vec2Int, 8> around = {{{p.x - 1, p.y},
                                                    {p.x + 1, p.y},
                                                    {p.x, p.y - 1},
                                                    {p.x, p.y + 1},
                                                    {p.x - 1, p.y - 1},
                                                    {p.x + 1, p.y - 1},
                                                    {p.x - 1, p.y + 1},
                                                    {p.x + 1, p.y + 1}}};
    for (const Common::Vec2Int& candidate : around) {
        Refs::CellRefs* cell = _items->GetCell(field, candidate);
        if (!cell || _items->index.RecordIn(field, candidate))
            continue;
        // A cell that a queued request is bound for counts as taken. SpawnLeafs can queue several
        // leaves in one update, and without this check they would all get the same cell, as the
        // index doesn't hold them yet.
        const bool awaited = std::any_of(_items->itemsToSpawn.begin(), _items->itemsToSpawn.end(), [&](const auto& s) {
            return s && s->data && s->data->field == field && s->data->position == candidate;
        });
        if (!awaited)
            return cell;
    }
    return nullptr;
}

void MandrakeLogic::SpawnLeafs() {
    const int64_t now = Logic::ItemsClock::Now(_time.Get());
    const float cooldown = CooldownMinutes();
    const auto cooldownTicks = static_cast<int64_t>(static_cast<float>(TicksPerMinute) * cooldown);
    for (ItemRefs* mandrake : _mandrakes) {
        // A dragged plant grows nothing, but its clock isn't touched, so a leaf that falls due
        // meanwhile comes after the drop.
        if (mandrake == _items->draggingItem || !mandrake->record->data)
            continue;
        ItemData& plant = *mandrake->record->data;
        if (plant.lastEmptyfiedTicks == 0)
            plant.lastEmptyfiedTicks = now;
        // Starts the wait now for a plant without a stamp, or with one that lies in the future,
        // which would otherwise stretch the wait.
        if (plant.lastUseTicks == 0 || plant.lastUseTicks > now)
            plant.lastUseTicks = now;
        // Makes up for time that passed between updates. With a cooldown of 2 minutes and 5
        // elapsed, two leaves are queued and 1 minute stays on the clock, because the stamp moves
        // on by whole periods and not to the present. A cooldown of 0 grows nothing; without that
        // check the stock would go out at once.
        while (plant.StoredItemsCountLeft() > 0 && cooldownTicks > 0 &&
               static_cast<float>(now - plant.lastUseTicks) / TicksPerMinute >= cooldown) {
            const Refs::CellRefs* cell = GetEmptyAdjustmentCell(plant.field, plant.position);
            if (!cell)
                break;
            plant.lastUseTicks += cooldownTicks;
            // A leaf at (2, 3) of a plant at (3, 3) gets the direction (-1, 0). HasOwnLeaf
            // subtracts it to find the plant again, and DrawLeafs picks the picture by it.
            const Common::Vec2Int direction = cell->position - plant.position;
            auto leaf =
                std::make_shared<ItemData>(Leaf, plant.field, cell->position, direction, EnumItemAccessState::Opened);
            leaf->SetStoredItemsCountLeft(1);
            _items->AddItemInSpawnOrder(
                std::make_shared<Data::ItemSpawnData>(leaf, EnumItemSpawnReason::Generator, plant.position, 0.0f));
            plant.SetStoredItemsCountLeft(plant.StoredItemsCountLeft() - 1);
            // The leaf is only queued and still missing from _mandrakeLeafs, so a plant that just
            // gave its last one would look bare. DestroyMandrakes therefore sits out this update,
            // for all plants.
            _skipDestroyMandrake = true;
        }
        // A blocked plant keeps at most one period (and a second) of waiting.
        plant.lastUseTicks = std::max(plant.lastUseTicks, now - cooldownTicks - 10'000'000);
    }
}

bool MandrakeLogic::HasOwnLeaf(const ItemData& mandrake) const {
    return std::any_of(_mandrakeLeafs.begin(), _mandrakeLeafs.end(), [&mandrake](const ItemRefs* leaf) {
        return leaf->record->data && leaf->record->data->field == mandrake.field &&
               leaf->record->data->position - leaf->record->data->direction == mandrake.position;
    });
}

void MandrakeLogic::DestroyMandrakes() {
    if (_skipDestroyMandrake) {
        _skipDestroyMandrake = false;
        return;
    }
    const std::vector<Settings::RecipeSettings>& recipes = _items->settings.mandrake.recipes;
    // Juice starts one level before the first recipe's: with a required level of 8 it comes from
    // level 7. Without recipes the limit is 0 and each spent plant leaves juice.
    const int32_t juiceLevel = recipes.empty() ? 0 : recipes.front().requiredPlayerLevel;
    const int32_t playerLevel = _experience ? _experience->playerLevel : 1;
    for (ItemRefs* mandrake : _mandrakes) {
        // Shares ownership of the data, since its field and position are read again after the
        // plant is handed over for destruction.
        const std::shared_ptr<ItemData> plant = mandrake->record->data;
        if (!plant || !plant->refilled || plant->StoredItemsCountLeft() > 0 || HasOwnLeaf(*plant) ||
            mandrake->record->needToDestroy)
            continue;
        _items->DestroyItem(mandrake, 0.0f);
        // The juice asks for the plant's own cell, which works because queued destructions are
        // carried out before spawns.
        if (playerLevel >= juiceLevel - 1)
            _items->AddItemInSpawnOrder(std::make_shared<Data::ItemSpawnData>(
                std::make_shared<ItemData>(Data::ItemTypeAndLevel{Data::EnumItemType::Juice, 1}, plant->field,
                                           plant->position, EnumItemAccessState::Opened),
                EnumItemSpawnReason::Generator, 0.0f));
    }
}

void MandrakeLogic::CalculateMovingDisabled() {
    for (ItemRefs* leaf : _mandrakeLeafs)
        leaf->record->movingDisabled = true;
    // Worked out anew in each update, so a plant can be moved again once its last leaf is gone.
    // Moving either one earlier would break the subtraction in HasOwnLeaf.
    for (ItemRefs* mandrake : _mandrakes)
        if (mandrake->record->data)
            mandrake->record->movingDisabled = HasOwnLeaf(*mandrake->record->data);
}

// Any selection of a leaf's cell harvests it, without the second tap that the generators need.
void MandrakeLogic::SpawnHerbOnMandrakeLeafTapped(const Refs::CellRefs* cell) {
    if (!IsSystemActiveAndEnabled() || !_items || !cell)
        return;
    ItemRefs* leaf = _items->GetItem(cell->field, cell->position);
    if (!leaf || !leaf->record->data || leaf->record->data->typeAndLevel.type != Data::EnumItemType::MandrakeLeaf)
        return;
    auto result = std::make_shared<Data::ItemGenerationResult>();
    result->generator = leaf;
    _items->itemGenerationResult = result;
    // Unlike in the generators' PayEnergy, a missing wallet refuses the tap here, and infinite
    // energy still posts the cost of 1.
    if (_energy && (_energy->energy > 0 || _energy->infiniteEnergyEnabled)) {
        const std::shared_ptr<ItemData> harvested = leaf->record->data;
        _energy->PostTransaction(std::make_shared<Energy::Data::EnergyTransaction>(
            _items->ItemToString(*leaf), Energy::Data::EnumEnergyChangeCategory::ConsumeItem, -1, false));
        _items->DestroyItem(leaf, 0.0f);
        _items->AddItemInSpawnOrder(std::make_shared<Data::ItemSpawnData>(
            std::make_shared<ItemData>(Data::ItemTypeAndLevel{Data::EnumItemType::Herb, 1}, harvested->field,
                                       harvested->position, EnumItemAccessState::Opened),
            EnumItemSpawnReason::Generator, 0.0f));
        result->success = true;
    } else {
        result->notEnoughtEnergy = true;
    }
}

void MandrakeLogic::DrawLeafs() {
    if (_mandrakeLeafs.empty())
        return;
    const std::vector<Settings::MandrakeLeafSettings>& sides = _items->settings.mandrake.mandrakeLeafs;
    struct Drawn {
        ItemRefs* leaf;
        const Settings::MandrakeLeafSettings* side;
    };
    std::vector<Drawn> drawn;
    drawn.reserve(_mandrakeLeafs.size());
    for (ItemRefs* leaf : _mandrakeLeafs) {
        if (!leaf || !leaf->record->data)
            continue;
        const auto side = std::find_if(sides.begin(), sides.end(), [&](const Settings::MandrakeLeafSettings& s) {
            return s.direction == leaf->record->data->direction;
        });
        drawn.push_back({leaf, side == sides.end() ? nullptr : &*side});
    }
    // A leaf of a side without settings keeps its item picture and comes first.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        return (a.side ? a.side->sortingOrder : INT32_MIN) < (b.side ? b.side->sortingOrder : INT32_MIN);
    });
    // Moving each leaf to the last place in turn leaves the highest sorting order on top: of
    // orders 1 and 5, the 5 ends up last. The stable sort keeps equal ones in list order.
    for (const Drawn& d : drawn) {
        if (platform::ui::Image* image = d.leaf->itemImage.Get(); image && d.side) {
            if (image->sprite != d.side->sprite)
                image->sprite = d.side->sprite;
            image->SetNativeSize();
            image->GetGameObject().GetTransform().localPosition = {d.side->offset.x, d.side->offset.y};
        }
        for (const auto& part : d.leaf->toSetActive)
            if (part)
                part->SetAsLastSibling();
    }
}

void MandrakeLogic::DrawMandrakesTimeLeftTillNextLeaf() {
    const int64_t now = Logic::ItemsClock::Now(_time.Get());
    const float cooldown = CooldownMinutes();
    for (ItemRefs* mandrake : _mandrakes) {
        if (!mandrake->record->data)
            continue;
        ItemData& plant = *mandrake->record->data;
        const float elapsed = static_cast<float>(now - plant.lastUseTicks) / TicksPerMinute;
        const bool leavesLeft = plant.StoredItemsCountLeft() > 0;
        plant.cooldownTimeTotalInMinutes = cooldown;
        plant.cooldownTimeLeftInMinutes = leavesLeft ? std::max(0.0f, cooldown - elapsed) : 0.0f;
        const bool waiting = leavesLeft && elapsed < cooldown;
        SetActive(mandrake->cooldownObj, waiting);
        // The added second keeps the number passed on above 1 while the plant still waits: 30
        // seconds left become 31.
        if (waiting && mandrake->cooldownText)
            mandrake->cooldownText->text = _items->SecondsToString(60.0f * (cooldown - elapsed) + 1.0f, false, false);
        // The marks of how the wait can be skipped: free near its end, else for an advert (or, for a
        // subscriber, without one) unless this plant's wait was skipped that way already.
        // As on the generators' badges, the marks go with the badge.
        const bool free =
            waiting && _items->settings.skipGeneratorCooldownForFreeSeconds >= 60.0f * plant.cooldownTimeLeftInMinutes;
        // The free mark takes precedence over the advert. With a free limit of 30 seconds, 0.4
        // minutes left (24 seconds) is free, while 0.6 (36 seconds) isn't and may show the advert
        // mark.
        const bool ad =
            waiting && !free && !plant.cooldownSkipped && _ads &&
            _ads->AdReady(Ads::Data::EnumAdType::Rewarded, Ads::Data::EnumAdPlacementType::SkipGeneratorCooldown);
        const bool subscribed = _subscription && _subscription->IsActive();
        SetActive(mandrake->forAdObj, ad && !subscribed);
        SetActive(mandrake->forSubscriptionObj, ad && subscribed);
        SetActive(mandrake->forFreeObj, free);
        // Plants go to the first place among their siblings, the opposite of the leaves, so that
        // leaves lie over plants.
        for (const auto& part : mandrake->toSetActive)
            if (part)
                part->SetAsFirstSibling();
    }
}

} // namespace Items::Mandrake

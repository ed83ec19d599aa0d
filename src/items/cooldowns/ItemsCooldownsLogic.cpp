/*
 * Keeps the rest times of the board's items and draws their badges. Each update works out the
 * length of every rest and then the time left, and writes both into the item's data; a slower
 * routine reads the time left and sets the texts and marks. Selecting a cell can end a short rest
 * early: it moves the item's last use back in time, and the next update finds the rest over.
 */
#include "items/cooldowns/ItemsCooldownsLogic.h"

#include "items/logic/ItemsClock.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemSettings.h"
#include "items/settings/StoredItemsSettings.h"

#include "common/Yield.h"
#include "core/audio/SoundData.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Items::Logic {

using Refs::ItemRefs;

namespace {

// A tick is 100 nanoseconds: 10,000,000 in a second, times 60.
constexpr float TicksPerMinute = 600'000'000.0f;

// Accepts an empty reference, and calls SetActive only when the state really changes.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get(); o && o->ActiveSelf() != shown)
        o->SetActive(shown);
}

} // namespace

void ItemsCooldownsLogic::OnAwake() {
    if (_items)
        _onSelection = _items->OnCellSelectionChanged.Subscribe(
            [this](const CellSelection& selection) { TrySkipCooldown(selection.cell); });
}

void ItemsCooldownsLogic::OnStart() {
    StartRoutine(WaitAndDrawItemsCooldowns());
}

void ItemsCooldownsLogic::OnDestroyed() {
    // The handler holds this object's pointer, so it must not outlive it.
    _onSelection.Disconnect();
}

platform::Routine ItemsCooldownsLogic::WaitAndDrawItemsCooldowns() {
    for (;;) {
        // Waits first, so the badges are drawn one interval after the start. The wait runs in real
        // time and goes on while game time is paused.
        co_yield Utils::Yield::WaitForSecondsRealtime(DrawInterval);
        DrawItemsCooldowns();
    }
}

void ItemsCooldownsLogic::DrawItemsCooldowns() {
    if (!_items)
        return;
    const ItemsFeature& items = *_items;
    const float freeSeconds = items.settings.skipGeneratorCooldownForFreeSeconds;
    const bool subscribed = _subscription && _subscription->IsActive();
    const ItemsFeature::ItemViewsArray views = items.items;
    for (ItemRefs* item : *views) {
        if (!item || !item->record->data || (item->record->settings && item->record->settings->customCooldownLogic))
            continue;
        const float left = item->record->data->cooldownTimeLeftInMinutes;
        // The rest has just ended: the badge goes with a twinkle, once.
        if (left <= 0 && item->cooldownObj && item->cooldownObj->ActiveSelf())
            for (const auto& system : item->cooldownPassedPss)
                if (system)
                    system->Play();
        // Must come after the effect above, which recognises a rest that has just ended by the
        // badge still being shown.
        SetShown(item->cooldownObj, left > 0);
        if (left <= 0) {
            // The marks sit beside the badge, not on it, so they go with it.
            SetShown(item->forAdObj, false);
            SetShown(item->forSubscriptionObj, false);
            SetShown(item->forFreeObj, false);
            continue;
        }
        if (platform::ui::Text* text = item->cooldownText.Get())
            text->text = items.SecondsToString(60.0f * left, false, false);
        // At most one mark is shown: free comes before the ad, and the subscription mark replaces
        // the ad mark, though it too waits for an ad to be ready. With 30 free seconds, a rest of
        // 0.5 minutes left is just free.
        const bool free = freeSeconds >= 60.0f * left;
        const bool ad =
            !free && _ads &&
            _ads->AdReady(Ads::Data::EnumAdType::Rewarded, Ads::Data::EnumAdPlacementType::SkipGeneratorCooldown);
        SetShown(item->forAdObj, ad && !subscribed);
        SetShown(item->forSubscriptionObj, ad && subscribed);
        SetShown(item->forFreeObj, free);
    }
}

void ItemsCooldownsLogic::OnUpdate() {
    if (!_items)
        return;
    // The length has to come first, as the time left is computed from it.
    CalculateItemsCooldownTimeTotalInMinutes();
    CalculateItemsCooldownTimeLeftInMinutes();
}

void ItemsCooldownsLogic::TrySkipCooldown(const Refs::CellRefs* cell) {
    if (!IsSystemActiveAndEnabled() || !_items || !cell)
        return;
    ItemsFeature& items = *_items;
    for (ItemRefs* item : *items.items) {
        if (!item || !item->record->data || item->record->needToDestroy || item->record->data->field != cell->field ||
            item->record->data->position != cell->position)
            continue;
        const float left = item->record->data->cooldownTimeLeftInMinutes;
        // The limit is the one that shows the free mark, and it is inclusive in both places. The
        // search ends here, because the item on the cell has been found.
        if (left == 0 || 60 * left > items.settings.skipGeneratorCooldownForFreeSeconds)
            return;
        // With 0.4 minutes left, the last use moves back by 240,000,000 ticks, so the elapsed time
        // grows by just the missing part. The time left itself is not written here.
        item->record->data->lastUseTicks -= static_cast<int64_t>(TicksPerMinute * left);
        if (_audio)
            _audio->soundsToPlay.push_back({Audio::Data::EnumSound::TimeSkip, 1.0f});
        return;
    }
}

void ItemsCooldownsLogic::CalculateItemsCooldownTimeTotalInMinutes() {
    ItemsFeature& items = *_items;
    for (ItemRefs* item : *items.items) {
        if (!item || !item->record->data || !item->record->storedSettings ||
            item->record->storedSettings->cooldowns.empty())
            continue;
        const Settings::StoredItemsSettings& table = *item->record->storedSettings;
        Data::ItemData& data = *item->record->data;
        // Once at the regular rest, the length never changes again.
        if (data.cooldownTimeTotalInMinutes == table.cooldowns[0])
            continue;
        const auto meta = std::find_if(items.itemsMetaDatas.begin(), items.itemsMetaDatas.end(),
                                       [&](const auto& m) { return m && m->type == data.typeAndLevel.type; });
        if (meta == items.itemsMetaDatas.end())
            continue;
        // Counts how often the item's type was opened or, for a table with spawnEmpty, how often
        // the item's own level was spawned. A count of 0 leaves the length as it is.
        int32_t n = (*meta)->openedTimes;
        if (table.spawnEmpty) {
            n = 0;
            for (const auto& spawned : (*meta)->spawnedTimesByLevels)
                if (spawned.level == data.typeAndLevel.level)
                    n = spawned.times;
        }
        if (n == 0)
            continue;
        // The first rests have lengths of their own. With three entries in firstCooldowns, counts
        // 1 to 3 take entries 0 to 2, and from 4 on the regular length applies.
        data.cooldownTimeTotalInMinutes = static_cast<size_t>(n) <= table.firstCooldowns.size()
                                              ? table.firstCooldowns[static_cast<size_t>(n - 1)]
                                              : table.cooldowns[0];
    }
}

void ItemsCooldownsLogic::CalculateItemsCooldownTimeLeftInMinutes() {
    // Read once, so that all items are measured against the same moment.
    const int64_t now = ItemsClock::Now(_time.Get());
    for (ItemRefs* item : *_items->items) {
        if (!item || !item->record->data || (item->record->settings && item->record->settings->customCooldownLogic))
            continue;
        Data::ItemData& data = *item->record->data;
        if (data.cooldownTimeTotalInMinutes <= 0) {
            data.cooldownTimeLeftInMinutes = 0;
        } else if (data.StoredItemsCountLeft() < 1) {
            // The rest runs only while the item's store is empty. With a total of 2 minutes and a
            // last use 1.5 minutes ago, 0.5 is left; max keeps a finished rest at 0.
            const float elapsed = static_cast<float>(now - data.lastUseTicks) / TicksPerMinute;
            data.cooldownTimeLeftInMinutes = std::max(0.0f, data.cooldownTimeTotalInMinutes - elapsed);
            data.cooldownReset = true;
        } else {
            data.cooldownTimeLeftInMinutes = 0;
        }
    }
}

} // namespace Items::Logic

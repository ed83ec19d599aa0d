/*
 * Plays the accelerator as a timed routine: it uses up the item, lifts the waiting items over the
 * cover, moves the time stamps back in equal steps, then lowers the items again. Run takes the
 * number of steps from Steps and the size of each from StepTicks, and ShiftStamps applies one step
 * to one item. The routine is suspended between steps, so the board can change meanwhile. The flag
 * isUsingAccelerator is raised at the start and lowered only by the delayed call at the end.
 */
#include "items/logic/AcceleratorTimeSkip.h"

#include "items/logic/ItemsFeature.h"
#include "items/refs/ItemRefs.h"
#include "items/refs/SkipTimeEffectRefs.h"
#include "items/settings/PowerUpsSettings.h"

#include "common/DelayedCallUtil.h"
#include "common/Yield.h"
#include "core/audio/AudioFeature.h"
#include "core/audio/SoundData.h"
#include "wallet/energy/EnergyFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <vector>

namespace Items::Logic {

using Refs::ItemRefs;

namespace {

// One tick is 100 nanoseconds: 60 seconds of 10,000,000 ticks each.
constexpr int64_t TicksPerMinute = 600'000'000;

// The floor at 0 keeps a stamp that is already 0 unchanged and stops a small one from turning
// negative.
void Shift(int64_t& stamp, int64_t ticks) {
    stamp = std::max<int64_t>(0, stamp - ticks);
}

} // namespace

// The result is at least 1, which both divisions by it, in StepTicks and in the wait of Run, rely
// on.
int32_t AcceleratorTimeSkip::Steps(const Settings::AcceleratorSettings& settings) {
    if (settings.effectSteps < 1) {
        platform::Log::Error("Accelerator: the settings ask for no steps; the time is skipped in one");
        return 1;
    }
    return settings.effectSteps;
}

int64_t AcceleratorTimeSkip::StepTicks(const Settings::AcceleratorSettings& settings) {
    // Multiplied before dividing, so only the last fraction of a tick is lost: 10 minutes in 4
    // steps give 6,000,000,000 / 4 = 1,500,000,000 ticks, or 2.5 minutes a step.
    return static_cast<int64_t>(settings.minutesSkipped) * TicksPerMinute / Steps(settings);
}

void AcceleratorTimeSkip::ShiftStamps(Data::ItemData& item, int64_t ticks) {
    Shift(item.lastEmptyfiedTicks, ticks);
    Shift(item.lastUseTicks, ticks);
    Shift(item.spawnTimeTicks, ticks);
    Shift(item.lastAutoGenerationTicks, ticks);
    Shift(item.startCookRecipeTicks, ticks);
}

platform::Routine AcceleratorTimeSkip::Run(platform::Component& host, Services services,
                                           std::shared_ptr<Data::ItemData> accelerator) {
    ItemsFeature* items = services.items.Get();
    if (!items)
        co_return;
    // Copied before the first wait, so that the step count, step size and duration stay the same
    // through the whole sequence.
    const Settings::AcceleratorSettings settings = items->settings.accelerator;

    if (Audio::AudioFeature* audio = services.audio.Get()) {
        audio->soundsToPlay.push_back({Audio::Data::EnumSound::BoosterAccelerator, 1.0f});
        // A dip of the music, never a change of the player's volume: two dips at once leave it at a fifth.
        audio->DuckMusicFor(audio->SoundLength(Audio::Data::EnumSound::BoosterAccelerator));
    }
    items->DestroyItem(accelerator, 0.0f);
    items->isUsingAccelerator = true;
    Refs::SkipTimeEffectRefs* effect = items->skipTimeEffect.Get();
    if (effect && effect->view)
        effect->view->isActive = true;
    if (effect && effect->animator)
        effect->animator->SetTrigger("Play");
    if (effect && effect->borderNightObj)
        effect->borderNightObj->SetActive(services.evening);

    const int32_t steps = Steps(settings);
    const int64_t step = StepTicks(settings);
    std::vector<platform::Ref<ItemRefs>> lifted;
    // Only items with a cooldown or cooking time left are lifted; the steps below shift the stamps
    // of the others too.
    for (ItemRefs* item : *items->items)
        if (item && item->record->data &&
            (item->record->data->cooldownTimeLeftInMinutes > 0 || item->record->cookRecipeSecondsLeft > 0)) {
            item->record->SetOverCover(true);
            items->ShowItemOnOverlay(item);
            lifted.emplace_back(item);
        }

    for (int32_t i = 0; i < steps; ++i) {
        co_yield Utils::Yield::WaitForSeconds(settings.effectDuration / static_cast<float>(steps));
        // The feature is looked up again after each wait because it may have gone while the
        // routine was suspended.
        items = services.items.Get();
        if (!items)
            co_return;
        // The list is read anew in each step, so an item spawned during the sequence gets only the
        // steps that remain.
        for (ItemRefs* item : *items->items)
            if (item && item->record->data)
                ShiftStamps(*item->record->data, step);
        if (Energy::EnergyFeature* energy = services.energy.Get())
            Shift(energy->lastEnergyGainTicks, step);
    }

    if (effect && effect->view)
        effect->view->isActive = false;
    const platform::Ref<ItemsFeature> held = services.items;
    // The callback runs after this routine has ended, so it holds copies: references that can be
    // found empty, not raw pointers. Items destroyed in the meantime are skipped.
    Common::DelayedCallUtil::DelayedCall(host, 0.3f, [held, lifted] {
        ItemsFeature* board = held.Get();
        if (!board)
            return;
        for (const auto& ref : lifted)
            if (ItemRefs* item = ref.Get()) {
                item->record->SetOverCover(false);
                board->HideItemFromOverlay(item);
            }
        board->isUsingAccelerator = false;
    });
}

} // namespace Items::Logic

/*
 * Runs the gnomes' boost from its first grant to its display. The steps of an update share the
 * boost fields in the item data: one fills them, one spends them on a refused drop, and two draw
 * what is left. Spending moves the target's time stamps and leaves its remaining-time fields
 * alone.
 */
#include "items/logic/GnomesLogic.h"

#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Items::Logic {

using Data::EnumItemType;
using Refs::ItemRefs;

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

bool IsGnome(const ItemRefs* view) {
    return view && view->record->data && view->record->data->typeAndLevel.type == EnumItemType::Gnome;
}

} // namespace

// Fractions of a second are cut off and negative time counts as zero: 75.5 minutes give
// "01:15:30", 5.25 give "05:15".
std::string GnomesLogic::TimerText(float minutesLeft) {
    const auto seconds = static_cast<int64_t>(std::max(0.0f, minutesLeft) * 60.0f);
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 % 60;
    const int64_t rest = seconds % 60;
    if (hours >= 1)
        return fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, rest);
    return fmt::format("{0:02}:{1:02}", seconds / 60, rest);
}

void GnomesLogic::OnUpdate() {
    if (!_items)
        return;
    // The order matters: a gnome has its boost before a drop is judged, and the bars and the timer
    // then show what this frame's drop left.
    GiveInitialBoosts();
    UseOnNewDrop();
    DrawBoostBars();
    DrawSelectedGnomeTimer();
}

void GnomesLogic::GiveInitialBoosts() {
    const std::vector<int32_t>& boosters = _items->settings.gnomeCooldownBoosters;
    const ItemsFeature::ItemViewsArray views = _items->items;
    for (ItemRefs* view : *views) {
        // A maximum above zero marks a gnome that already got its boost, so a partly spent one is
        // not refilled.
        if (!IsGnome(view) || view->record->data->maxCooldownBoostTime > 0.0f)
            continue;
        if (boosters.empty()) {
            platform::Log::Error("Gnomes: the item settings have no gnomeCooldownBoosters", this);
            return;
        }
        // Levels count from 1 and indexes from 0, with levels outside the list clamped: of three
        // boosters, level 0 takes the first and level 5 the last.
        const size_t index = static_cast<size_t>(std::clamp<int32_t>(view->record->data->typeAndLevel.level, 1,
                                                                     static_cast<int32_t>(boosters.size()))) -
                             1;
        view->record->data->cooldownBoostTimeLeft = view->record->data->maxCooldownBoostTime =
            static_cast<float>(boosters[index]);
    }
}

void GnomesLogic::UseOnNewDrop() {
    ItemsFeature& items = *_items;
    if (items.matchResult == _lastMatchResult)
        return;
    // Remembered before the checks below, so each result is considered once, even when it leads to
    // nothing. Without this the same drop would spend boost again on the next frame.
    _lastMatchResult = items.matchResult;
    const ItemsFeature::MatchResultPtr result = items.matchResult;
    if (!result || result->success || !result->item1 || !result->item2)
        return;
    ItemRefs* giver = items.ToRefs(result->item1.get());
    ItemRefs* receiver = items.ToRefs(result->item2.get());
    // The giver is recognised by its remaining boost, not by its type.
    if (!giver || !receiver || giver->record->data->cooldownBoostTimeLeft <= 0.0f)
        return;
    Data::ItemData& target = *receiver->record->data;
    if (target.cooldownTimeLeftInMinutes <= 0.0f && receiver->record->cookRecipeSecondsLeft <= 0.0f)
        return;

    result->noNeedToSwap = true;
    Data::ItemData& gnome = *giver->record->data;
    // The smaller of wait and boost is given, in minutes: a 10-minute cooldown and a 4-minute
    // boost give 4. Only an item without a cooldown falls back to its cooking time, where 90
    // seconds left count as 1.5 minutes.
    float given = std::min(target.cooldownTimeLeftInMinutes, gnome.cooldownBoostTimeLeft);
    if (given <= 0.0f)
        given = std::min(receiver->record->cookRecipeSecondsLeft / 60.0f, gnome.cooldownBoostTimeLeft);
    gnome.cooldownBoostTimeLeft -= given;
    if (gnome.cooldownBoostTimeLeft <= 0.0f) {
        PlaySound(Audio::Data::EnumSound::GnomeDisappear);
        items.DestroyItem(giver, 0.0f);
    } else {
        PlaySound(Audio::Data::EnumSound::GnomeUse);
    }
    // 1.5 minutes become 900,000,000 ticks; the product is taken in double because a float cannot
    // hold every tick count of this size.
    const auto shift = static_cast<int64_t>(std::llround(static_cast<double>(given) * TicksPerMinute));
    // A stamp of 0 means "never": moved, an item that does not cook would read as cooking.
    if (target.lastUseTicks != 0)
        target.lastUseTicks -= shift;
    if (target.startCookRecipeTicks != 0)
        target.startCookRecipeTicks -= shift;
}

// Each view keeps the boost it last drew, so an unchanged bar costs one comparison. A full boost
// shows no bar; it appears once some has been spent.
void GnomesLogic::DrawBoostBars() {
    const ItemsFeature::ItemViewsArray views = _items->items;
    for (ItemRefs* view : *views) {
        if (!view->record->data ||
            view->gnomesLogicData.cooldownBoostTimeLeft == view->record->data->cooldownBoostTimeLeft)
            continue;
        const float left = view->record->data->cooldownBoostTimeLeft;
        const float max = view->record->data->maxCooldownBoostTime;
        view->gnomesLogicData.cooldownBoostTimeLeft = left;
        SetActive(view->boostObj, max > 0.0f && left < max);
        if (view->boostFillImage && max > 0.0f)
            view->boostFillImage->fillAmount = left / max;
    }
}

void GnomesLogic::DrawSelectedGnomeTimer() {
    Refs::CellRefs* cell = _items->selectedCell;
    const bool shown = cell && IsGnome(cell->item);
    // Called with null as well, so that the timer is told when no gnome is selected.
    _timer.ShowOn(shown ? cell : nullptr);
    if (!shown)
        return;
    const Data::ItemData& gnome = *cell->item->record->data;
    if (cell->timerLeft)
        cell->timerLeft->text = TimerText(gnome.cooldownBoostTimeLeft);
    if (cell->timerFillImage && gnome.maxCooldownBoostTime > 0.0f) {
        // The width runs linearly between the cell's two limits: with limits 10 and 110, 15 of 60
        // minutes left give 35.
        const float min = cell->timerFillImageMinMaxWidth.x;
        const float max = cell->timerFillImageMinMaxWidth.y;
        cell->timerFillImage->GetTransform().size.x =
            min + gnome.cooldownBoostTimeLeft / gnome.maxCooldownBoostTime * (max - min);
    }
}

void GnomesLogic::PlaySound(Audio::Data::EnumSound sound) {
    if (_audio)
        _audio->soundsToPlay.push_back({sound, 1.0f});
}

} // namespace Items::Logic

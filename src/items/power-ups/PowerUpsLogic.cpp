/*
 * Turns refused drops and double taps into power-up effects. Drops are polled: each update
 * compares the board's current match result with the one remembered from the update before, so a
 * result is handled once, and the handlers answer by setting flags on that shared result. Double
 * taps arrive through two subscriptions held from OnAwake to OnDestroyed. Items are spawned and
 * destroyed through the items feature, while the accelerator's work runs on as a routine.
 */
#include "items/power-ups/PowerUpsLogic.h"

#include "items/data/ItemSpawnData.h"
#include "items/data/MatchResult.h"
#include "items/logic/AcceleratorTimeSkip.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/refs/SplitterEffectRefs.h"
#include "items/settings/ItemSettings.h"

#include "common/DelayedCallUtil.h"
#include "core/audio/SoundData.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Items::Logic {

using Data::EnumItemType;
using Refs::CellRefs;
using Refs::ItemRefs;

namespace {

// 60 seconds of 10,000,000 ticks each.
constexpr int64_t TicksPerMinute = 600'000'000;

bool IsType(const std::shared_ptr<Data::ItemData>& item, EnumItemType type) {
    return item && item->typeAndLevel.type == type;
}

bool IsInfiniteEnergy(const Data::ItemData* item) {
    return item && (item->typeAndLevel.type == EnumItemType::InfiniteEnergy ||
                    item->typeAndLevel.type == EnumItemType::InfiniteEnergy5Minutes);
}

// Accepts a null view and a view whose record holds no data, but expects a view to have a record.
bool IsInfiniteEnergy(const ItemRefs* item) {
    return item && item->record->data &&
           (item->record->data->typeAndLevel.type == EnumItemType::InfiniteEnergy ||
            item->record->data->typeAndLevel.type == EnumItemType::InfiniteEnergy5Minutes);
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get())
        o->SetActive(active);
}

} // namespace

void PowerUpsLogic::OnAwake() {
    if (!_items)
        return;
    _onAcceleratorDoubleTapped = _items->OnItemDoubleTapped.Subscribe(
        [this](const Data::BoardItem& item) { UseAcceleratorOnItemDoubleTapped(item); });
    _onInfiniteEnergyDoubleTapped = _items->OnItemDoubleTapped.Subscribe(
        [this](const Data::BoardItem& item) { UseInfiniteEnergyOnItemDoubleTapped(item); });
}

void PowerUpsLogic::OnStart() {
    // A result already present at the start counts as seen, so the first update does not act on an
    // old drop.
    if (_items)
        _matchResult = _items->matchResult;
}

void PowerUpsLogic::OnDestroyed() {
    // The callbacks capture this, so they must not outlive the system.
    _onAcceleratorDoubleTapped.Disconnect();
    _onInfiniteEnergyDoubleTapped.Disconnect();
}

void PowerUpsLogic::OnUpdate() {
    if (!_items)
        return;
    UseSplitterOnMatch();
    UseAcceleratorOnMatch();
    ShowInfiniteEnergyTimeInfo();
    // Stored after both handlers have run: NewRefusedDrop compares against it, and storing it
    // sooner would hide a new drop from them.
    _matchResult = _items->matchResult;
}

// Newness is judged by pointer identity, not by content, so two drops of the same items count as
// two as long as each has its own result object. The returned pointer leads to the feature's own
// matchResult, so it must not be kept beyond the handler.
const ItemsFeature::MatchResultPtr* PowerUpsLogic::NewRefusedDrop() const {
    const ItemsFeature::MatchResultPtr& result = _items->matchResult;
    if (!result || result == _matchResult || result->success || !result->item1 || !result->item2)
        return nullptr;
    return &result;
}

bool PowerUpsLogic::ItemCanBeSplit(const Data::ItemData& item) const {
    const int32_t level = item.typeAndLevel.level;
    // Level 1 has no level below it to split into.
    if (level < 2 || item.accessState != Data::EnumItemAccessState::Opened)
        return false;
    const Settings::ItemSettings* settings = _items->GetSettings(item.typeAndLevel.type);
    if (!settings)
        return false;
    const Common::Vec2Int disabled = settings->disabledLevelsForSplitter;
    // The exempt range includes both ends: with {3, 5}, levels 2 and 6 can be split and 3 to 5
    // cannot. A range of {0, 0} exempts nothing, as the level is at least 2 here.
    return level < disabled.x || level > disabled.y;
}

// Every check, including the search for a free cell, comes before the first change, so a drop that
// fails one keeps both items and leaves the result's flags untouched.
void PowerUpsLogic::UseSplitterOnMatch() {
    const ItemsFeature::MatchResultPtr* found = NewRefusedDrop();
    if (!found)
        return;
    const ItemsFeature::MatchResultPtr& result = *found;
    if (!IsType(result->item1, EnumItemType::Splitter) && !IsType(result->item2, EnumItemType::Splitter))
        return;
    ItemsFeature& items = *_items;
    const auto splitter = IsType(result->item1, EnumItemType::Splitter) ? result->item1 : result->item2;
    const auto toSplit = IsType(result->item2, EnumItemType::Splitter) ? result->item1 : result->item2;
    if (!ItemCanBeSplit(*toSplit))
        return;

    // Free: no item on the cell but the dragged one, whose own cell is left behind by the drop.
    const Data::EnumField field = result->item2->field;
    const Common::Vec2Int target = result->item2->position;
    const ItemRefs* dragged = items.ToRefs(result->item1.get());
    std::vector<CellRefs*> free;
    for (CellRefs* cell : items.cells) {
        if (!cell || cell->field != field)
            continue;
        const ItemRefs* occupant = items.GetItem(field, cell->position);
        if (!occupant || occupant == dragged)
            free.push_back(cell);
    }
    if (free.empty())
        return;
    // Nearest to the target first; the stable sort keeps the board's cell order between equal
    // distances. With the target at (2, 2), a free cell at (2, 3) comes before one at (5, 2).
    std::stable_sort(free.begin(), free.end(), [&](const CellRefs* a, const CellRefs* b) {
        return Common::Vec2Int::Distance(a->position, target) < Common::Vec2Int::Distance(b->position, target);
    });
    result->noNeedToReturn = true;

    // A level 5 item gives two of level 4; the check above keeps the halves at level 1 or higher.
    const Data::ItemTypeAndLevel half(toSplit->typeAndLevel.type, toSplit->typeAndLevel.level - 1);
    const float showDelay = items.settings.splitterEffect.splitItemsDelay;
    const auto opened = Data::EnumItemAccessState::Opened;
    items.AddItemInSpawnOrder(std::make_shared<Data::ItemSpawnData>(
        std::make_shared<Data::ItemData>(half, field, target, opened), Data::EnumItemSpawnReason::Splitter, showDelay));
    items.AddItemInSpawnOrder(std::make_shared<Data::ItemSpawnData>(
        std::make_shared<Data::ItemData>(half, field, free.front()->position, opened),
        Data::EnumItemSpawnReason::Splitter, target, showDelay));

    ItemRefs* splitView = items.ToRefs(toSplit.get());
    // Stops the tweens running on the view, its scaled layer and its parts, so that they do not go
    // on changing an item about to be replaced.
    if (splitView) {
        platform::tween::Tweens::Kill(splitView->GetGameObject());
        if (platform::GameObject* scale = splitView->toScaleLayer0.Get())
            platform::tween::Tweens::Kill(*scale);
        for (const auto& part : splitView->toScale)
            if (platform::GameObject* object = part.Get())
                platform::tween::Tweens::Kill(*object);
    }
    // The split item is marked disabled at once, although its view is destroyed only after
    // destroyItemToSplitDelay; the splitter itself goes without delay.
    toSplit->disabled = true;
    items.DestroyItem(splitter, 0.0f);
    if (splitView)
        items.DestroyItem(splitView, items.settings.splitterEffect.destroyItemToSplitDelay);
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::BoosterSpliltter, 1.0f});
    if (!splitView)
        return;
    splitView->record->needToDestroy = true;
    // The view is pooled: the delayed hiding acts only while it still shows the split item.
    const platform::Ref<ItemRefs> held(splitView);
    const uint64_t spawn = splitView->record->spawnId;
    // Runs after the same delay that both halves were spawned with, so the old picture gives way
    // as they appear. The view and spawn id are captured by value because this function's locals
    // are gone by then.
    Common::DelayedCallUtil::DelayedCall(*this, showDelay, [held, spawn] {
        ItemRefs* view = held.Get();
        if (!view || view->record->spawnId != spawn)
            return;
        for (const auto& part : view->toScale)
            SetActive(part, false);
        SetActive(view->readyGreenObj, false);
        SetActive(view->readyYellowObj, false);
        SetActive(view->readyBlueObj, false);
        SetActive(view->cooldownObj, false);
        // The effect is made on first use and kept in the view's refs, so a reused view plays the
        // one it already has.
        if (!view->splitterEffect)
            if (platform::GameObject* parent = view->splitterEffectParent.Get();
                parent && view->splitterEffectPrefab.build)
                if (platform::GameObject* made = parent->Instantiate(view->splitterEffectPrefab))
                    view->splitterEffect = made->GetComponent<Refs::SplitterEffectRefs>();
        if (Refs::SplitterEffectRefs* effect = view->splitterEffect.Get())
            effect->Play();
    });
}

void PowerUpsLogic::UseAcceleratorOnItemDoubleTapped(const Data::BoardItem& item) {
    if (IsType(item.data, EnumItemType::Accelerator))
        ApplyAcceleratorEffect(item.data);
}

void PowerUpsLogic::UseAcceleratorOnMatch() {
    const ItemsFeature::MatchResultPtr* found = NewRefusedDrop();
    if (!found)
        return;
    const ItemsFeature::MatchResultPtr& result = *found;
    if (!IsType(result->item1, EnumItemType::Accelerator) && !IsType(result->item2, EnumItemType::Accelerator))
        return;
    const auto& accelerator = IsType(result->item1, EnumItemType::Accelerator) ? result->item1 : result->item2;
    const auto& other = IsType(result->item2, EnumItemType::Accelerator) ? result->item1 : result->item2;
    const ItemRefs* otherView = _items->ToRefs(other.get());
    // An item counts as waiting while it has cooldown minutes left or its view's record has
    // cooking seconds left. Without a view only the cooldown can count. If neither applies, the
    // accelerator is not spent and the drop's flags stay as they were.
    const bool waiting =
        other->cooldownTimeLeftInMinutes > 0 || (otherView && otherView->record->cookRecipeSecondsLeft > 0);
    if (!waiting)
        return;
    result->noNeedToSwap = true;
    ApplyAcceleratorEffect(accelerator);
}

void PowerUpsLogic::ApplyAcceleratorEffect(const std::shared_ptr<Data::ItemData>& accelerator) {
    // Read once as the skip starts and handed over as a value; without a room it counts as not
    // evening.
    const bool evening = _room && _room->IsEveningInRoom();
    StartRoutine(AcceleratorTimeSkip::Run(*this, {_items.Get(), _audio.Get(), _energy.Get(), evening}, accelerator));
}

void PowerUpsLogic::UseInfiniteEnergyOnItemDoubleTapped(const Data::BoardItem& item) {
    // Without the energy feature the item stays on the board, since it is destroyed only after the
    // time has been added.
    if (!IsInfiniteEnergy(item.data.get()) || !_energy || !_items)
        return;
    Energy::EnergyFeature& energy = *_energy;
    energy.infiniteEnergyEnabled = true;
    const int32_t minutes =
        std::max(0, _items->settings.infinityEnergyDurationHolder.GetDurationOfEnergy(item.data->typeAndLevel.type));
    // The energy's own clock: the local game time.
    const int64_t now = Time::NowOr(_time.Get(), GetEngine().Clock().LocalNowTicks());
    // Time still running is extended, not replaced: with 10 minutes left, a 5 minute item ends 15
    // minutes from now; once the old end has passed, it ends 5 minutes from now.
    const int64_t from = energy.InfinityEnergyEndTime > now ? energy.InfinityEnergyEndTime : now;
    // Authored minutes cannot overflow the product; the sum stops at the clock's end rather than wrap.
    const int64_t add = static_cast<int64_t>(minutes) * TicksPerMinute;
    // Compares by subtracting from the maximum, because testing from + add directly could itself
    // overflow. This relies on add not being negative, which the clamp of minutes to 0 ensures.
    energy.InfinityEnergyEndTime =
        from > std::numeric_limits<int64_t>::max() - add ? std::numeric_limits<int64_t>::max() : from + add;
    _items->DestroyItem(item.data, 0.0f);
}

void PowerUpsLogic::ShowInfiniteEnergyTimeInfo() {
    const ItemsFeature& items = *_items;
    CellRefs* selected = items.selectedCell;
    // Only the selected cell can show its timer: the others' items are not looked up.
    const ItemRefs* item = selected ? items.GetItem(selected->field, selected->position) : nullptr;
    // A non-null item implies a selected cell, so the right side does not read selected when it is
    // null.
    const bool shown = IsInfiniteEnergy(item) && selected->boosterTimeObj;
    _timer.ShowOn(shown ? selected : nullptr);
    if (!shown)
        return;
    if (platform::ui::Text* text = selected->boosterTimeText.Get()) {
        // This is the full duration the item would give, not the energy time now running: 5
        // minutes are passed on as 300 seconds.
        const int32_t minutes =
            items.settings.infinityEnergyDurationHolder.GetDurationOfEnergy(item->record->data->typeAndLevel.type);
        text->text = items.SecondsToString(60.0f * static_cast<float>(minutes), true, true);
    }
}

} // namespace Items::Logic

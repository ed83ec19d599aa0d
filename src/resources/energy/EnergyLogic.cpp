/*
 * Turns energy gains and spends into a balance and draws it. Apart from a new game's starting
 * balance, changes are not written where they arise but posted as transactions, which
 * RegisterTransactions applies in order, from the frame update or just before a save. Init starts
 * the refill once loading ends, or from an update when there is no save feature; a routine then
 * converts elapsed clock time into posted gains. Two numbers run side by side: energy is the true
 * balance and energyVisible the drawn one, which after start-up this code lowers with the balance
 * but does not raise.
 */
#include "resources/energy/EnergyLogic.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/energy/EnergyViewRefs.h"

#include "items/data/EnumItemType.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"
#include "core/time/TimeFeature.h"
#include "items/data/ItemsStoredData.h"
#include "resources/energy/EnergyStoredData.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Energy {

EnergyLogic::EnergyLogic() = default;
EnergyLogic::~EnergyLogic() = default;

using Data::EnergyTransaction;
using Data::EnumEnergyChangeCategory;

namespace {

// Compares first, so the refresh that runs every frame writes to an object only when its state
// differs; an empty reference is skipped.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get(); o && o->ActiveSelf() != active)
        o->SetActive(active);
}

void SetText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (platform::ui::Text* t = text.Get(); t && t->text != value)
        t->text = value;
}

} // namespace

void EnergyLogic::OnAwake() {
    if (_items)
        _onItemDoubleTapped =
            _items->OnItemDoubleTapped.Subscribe([this](const Items::Data::BoardItem& item) { TryPickUpEnergy(item); });
    // The event's flag is ignored: the refill starts whether or not the load was complete.
    if (_saveAndLoad)
        _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool) { Init(); });
    // A save in the frame of a spend (pause, quit) writes the energy with the spend applied.
    if (_saveAndLoad)
        _onApplyPendingChanges = _saveAndLoad->OnApplyPendingChanges.Subscribe([this](bool& applied) {
            // The flag is raised here but not cleared, so a true set by another subscriber
            // survives when no energy was pending.
            if (RegisterTransactions())
                applied = true;
        });
    GetEngine().Console().Register(ConsoleCommand, "Adds energy",
                                   [this](const std::string& args) { return AddEnergy(args); });
}

void EnergyLogic::OnDestroyed() {
    _onItemDoubleTapped.Disconnect();
    _onAllDataLoaded.Disconnect();
    _onApplyPendingChanges.Disconnect();
    GetEngine().Console().Unregister(ConsoleCommand);
}

int64_t EnergyLogic::Now() const {
    if (const Time::TimeFeature* time = _time.Get())
        return time->now;
    // Without the time feature the engine's local clock stands in. The cast lets this const method
    // call GetEngine on a non-const object.
    return const_cast<EnergyLogic*>(this)->GetEngine().Clock().LocalNowTicks();
}

void EnergyLogic::Init() {
    // Repeated calls do nothing, which lets OnUpdate call this each frame when there is no save
    // feature. Without the energy feature _started stays false, so a later call can still start
    // the refill.
    if (_started || !_energy)
        return;
    _started = true;
    if (_energy->settings.energyRefillDelay <= 0)
        platform::Log::Error("The energy refill period is not positive; energy does not refill", this);
    // Has to precede the first refill pass, which measures from lastEnergyGainTicks and compares
    // the balance with the maximum.
    if (_saveAndLoad && _saveAndLoad->isNewGame) {
        _energy->energy = _energy->MaxEnergy();
        _energy->lastEnergyGainTicks = Now();
    }
    // The first pass runs now, so energy gathered while the game was closed is there from the first frame.
    StartRoutine(WaitAndGenerateEnergy());
    RefreshView();
    // Set directly, because the std::min in OnUpdate could not lift the shown value up to a loaded
    // or full balance.
    _energy->energyVisible = _energy->energy;
}

void EnergyLogic::OnUpdate() {
    if (!_energy)
        return;
    if (!_saveAndLoad)
        Init();
    // Pending changes are applied before infinite energy is ended below, so a spend posted in the
    // period's last frame is still dropped.
    RegisterTransactions();
    RefreshView();
    if (_energy->infiniteEnergyEnabled && Now() >= _energy->InfinityEnergyEndTime)
        _energy->infiniteEnergyEnabled = false;
    // With 12 shown and a balance of 9 this gives 9; with 9 shown and a balance of 12 it stays 9.
    _energy->energyVisible = std::min(_energy->energyVisible, _energy->energy);
}

bool EnergyLogic::RegisterTransactions() {
    if (!_energy)
        return false;
    // The batch is a list of its own, so a transaction posted by an OnEnergyChanged listener does
    // not join the loop that is running.
    const std::vector<EnergyFeature::PendingTransaction> taken = _energy->TakePendingTransactions();
    for (const EnergyFeature::PendingTransaction& pending : taken) {
        const EnergyTransaction& transaction = *pending.transaction;
        // A change of zero is dropped like a spend, without an event. Dropped entries still count
        // as taken, so the method returns true for them.
        if (_energy->infiniteEnergyEnabled && transaction.delta <= 0)
            continue;
        // Added in 64 bits and then held to the 32-bit range: 2147483647 plus 5 stays 2147483647
        // instead of overflowing. MaxEnergy is not a bound here, so a gain from an item may lift
        // the balance above it.
        const int64_t sum = static_cast<int64_t>(_energy->energy) + transaction.delta;
        _energy->energy = static_cast<int32_t>(
            std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        // A spend shows at once, before the gains after it in the same frame are counted on top.
        if (transaction.delta < 0)
            _energy->energyVisible = std::min(_energy->energyVisible, _energy->energy);
        // Stored before the event is raised, so a listener can read where this change came from.
        _energy->energySource = pending.source;
        _energy->OnEnergyChanged.Invoke(pending.transaction);
    }
    return !taken.empty();
}

platform::Routine EnergyLogic::WaitAndGenerateEnergy() {
    for (;;) {
        GenerateEnergy();
        co_yield nullptr;
    }
}

// Turns whole elapsed periods into one posted gain and moves the refill clock on by those periods,
// so the remainder counts towards the next point. With a delay of 120, 300 seconds elapsed and a
// balance of 10 out of 100, n is 2: two points are posted and the clock moves 240 seconds, leaving
// 60.
void EnergyLogic::GenerateEnergy() {
    EnergyFeature& energy = *_energy;
    const int32_t delay = energy.settings.energyRefillDelay;
    const int64_t now = Now();
    // A damaged saved time before the first day (or a clock that went back) starts the period again from now,
    // and never overflows the difference.
    int64_t elapsed = energy.lastEnergyGainTicks < 0 ? -1 : now - energy.lastEnergyGainTicks;
    if (elapsed < 0) {
        // The clock went back: the period starts again from now.
        energy.lastEnergyGainTicks = now;
        elapsed = 0;
    }
    const int32_t maxEnergy = energy.MaxEnergy();
    if (delay > 0) {
        const float seconds = static_cast<float>(static_cast<double>(elapsed) / platform::TicksPerSecond);
        const int64_t n = static_cast<int64_t>(std::floor(seconds / static_cast<float>(delay)));
        // Limited to the room below the maximum: at 99 of 100 with n at 2, one point is granted.
        // Above the maximum the room is negative and nothing is posted.
        const int64_t grant = std::min<int64_t>(n, static_cast<int64_t>(maxEnergy) - energy.energy);
        if (grant >= 1) {
            energy.PostTransaction(std::make_shared<const EnergyTransaction>(
                "time_passed", EnumEnergyChangeCategory::TimePassed, static_cast<int32_t>(grant),
                !_firstEnergyGainAnimationSkipped));
            // Every elapsed period is used up, also those the maximum did not let through.
            energy.lastEnergyGainTicks += n * delay * platform::TicksPerSecond;
        }
    }
    // While the balance is full the clock is held at now, so the first spend below the maximum
    // starts a whole period instead of cashing in the time spent full. A gain posted above is not
    // in this balance yet.
    if (energy.energy >= maxEnergy)
        energy.lastEnergyGainTicks = now;
    _firstEnergyGainAnimationSkipped = true;
}

void EnergyLogic::RefreshView() {
    EnergyViewRefs* view = _energy->energyView.Get();
    if (!view)
        return;
    const bool infinite = _energy->infiniteEnergyEnabled;
    const bool subscribed = _energy->IsSubscriptionActive();
    SetActive(view->energyObject, !infinite && !subscribed);
    SetActive(view->energyWithSubscriptionObject, !infinite && subscribed);
    SetActive(view->powerUpObject, infinite);
    for (const auto& text : view->energyTexts)
        SetText(text, std::to_string(_energy->energyVisible));
    const int64_t now = Now();
    const float delay = static_cast<float>(_energy->settings.energyRefillDelay);
    // Worked out in floating point, so a damaged saved time cannot overflow the difference.
    float secondsLeft =
        delay - static_cast<float>((static_cast<double>(now) - static_cast<double>(_energy->lastEnergyGainTicks)) /
                                   platform::TicksPerSecond);
    // The period has run out but the refill pass has not moved the clock on yet, so a full period
    // is shown rather than a negative time.
    if (secondsLeft < 0)
        secondsLeft = delay;
    const bool refilling = _energy->energyVisible < _energy->MaxEnergy();
    for (const auto& object : view->cooldownObjs)
        SetActive(object, refilling);
    const bool canFormat = static_cast<bool>(_items);
    // Time formatting belongs to the items feature; without it the texts keep what they show. One
    // second is added, so 70 seconds left is passed as 71 and the last moment of a period as 1,
    // not 0.
    if (canFormat)
        for (const auto& text : view->cooldownTexts)
            SetText(text, _items->SecondsToString(secondsLeft + 1, false, false));
    if (canFormat && view->powerUpText) {
        // An end time already behind the clock is shown as zero.
        const double left = static_cast<double>(_energy->InfinityEnergyEndTime - now) / platform::TicksPerSecond;
        const float shown = static_cast<float>(std::clamp<double>(left, 0.0, std::numeric_limits<float>::max()));
        SetText(view->powerUpText, _items->SecondsToString(shown, false, false));
    }
}

void EnergyLogic::TryPickUpEnergy(const Items::Data::BoardItem& item) {
    using Items::Data::EnumItemType;
    if (!item.data || !_energy || !_items)
        return;
    const Items::Data::ItemTypeAndLevel typeAndLevel = item.data->typeAndLevel;
    int32_t amount = 0;
    if (typeAndLevel.type == EnumItemType::Energy5) {
        amount = 5;
    } else if (typeAndLevel.type == EnumItemType::Energy3) {
        amount = 3;
    } else if (typeAndLevel.type == EnumItemType::Bean) {
        const std::vector<int32_t>& beans = _energy->settings.energyForBeansDoubleTapped;
        // Levels count from 1 and the table from 0: a bean of level 2 takes beans[1]. A level
        // outside the table returns before anything is posted or destroyed.
        if (typeAndLevel.level < 1 || typeAndLevel.level > static_cast<int32_t>(beans.size())) {
            platform::Log::Error(
                fmt::format("No energy amount for a bean of level {0}; it stays on the board", typeAndLevel.level),
                this);
            return;
        }
        amount = beans[typeAndLevel.level - 1];
    } else {
        return;
    }
    // The cell and the item's name are read while the item still exists; destroying it comes last.
    // Without a cell the gain is posted with an empty source.
    Items::Refs::CellRefs* cell = _items->GetCell(item.data->field, item.data->position);
    _energy->PostTransaction(std::make_shared<const EnergyTransaction>(_items->ItemToString(*item.data),
                                                                       EnumEnergyChangeCategory::ConsumeItem, amount,
                                                                       false),
                             cell ? cell->collectablesSpawnZone : platform::Ref<platform::GameObject>());
    _items->DestroyItem(item.data, 0.0f);
}

std::string EnergyLogic::AddEnergy(const std::string& args) {
    EnergyLogic* logic = this;
    if (!logic || !logic->_energy)
        return "Energy is not available";
    if (!framework::DevFeature::IsOn(logic->_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    const std::string_view text(args.data(), args.size());
    int32_t amount = 0;
    const char* begin = text.data();
    // std::from_chars does not skip leading spaces, so that is done by hand. It does accept a
    // minus sign, so "-5" posts a spend, and it stops at the first non-digit, so "50x" gives 50.
    while (begin != text.data() + text.size() && *begin == ' ')
        ++begin;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), amount);
    // An amount that does not fit 32 bits is an error as well and gets the usage reply.
    if (error != std::errc() || begin == end)
        return "Usage: energy <amount>";
    logic->_energy->PostTransaction(std::make_shared<const EnergyTransaction>(
        "debug_console", EnumEnergyChangeCategory::DebugConsole, amount, false));
    return fmt::format("{0} were added!", amount);
}

} // namespace Energy

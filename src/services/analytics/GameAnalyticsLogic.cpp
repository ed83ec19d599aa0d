/*
 * Sends analytics events along two paths. OnAwake subscribes handlers that report a change as it
 * is announced, while OnUpdate polls features and compares them with copies kept in members.
 * OnStart fills some of those copies first, so that state already present is not taken for a
 * change on the first frame. Each polled value is copied again after its comparison; doing that
 * earlier would hide the change. The record of shown windows and the tester flag live in
 * AnalyticsFeature, not here.
 */
#include "services/analytics/GameAnalyticsLogic.h"

#include "items/data/ItemData.h"
#include "items/logic/ItemsFeature.h"

#include "common/EnumNames.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/storage/KeyValueStore.h"

#include <algorithm>
#include <cmath>

namespace Analytics {

namespace {

// A tick is 100 nanoseconds. Dividing whole numbers drops the fraction: 25,000,000 ticks become 2
// seconds.
constexpr int64_t TicksPerSecond = 10'000'000;

// Gives an owning string, the form in which the handlers below put categories and window ids into
// the parameters.
template <class E> std::string Name(E value) {
    return std::string(Extensions::EnumName(value));
}

} // namespace

// The set is built on the first call and then shared by reference. Only the "complete_level" event
// is thinned by it: level 10 is reported and level 12 is not, while "new_level" in OnUpdate
// ignores this set.
const std::set<int32_t>& GameAnalyticsLogic::LevelsToLog() {
    static const std::set<int32_t> levels = {1, 3, 6, 8, 9, 10, 11, 13, 15, 17, 19, 21, 25, 30, 40, 50, 60, 80, 100};
    return levels;
}

// Without analytics nothing is subscribed, which is why the handlers use _analytics without
// testing it. Each other feature is optional, and a missing one only leaves its own events out.
void GameAnalyticsLogic::OnAwake() {
    if (!_analytics)
        return;
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe(
            [this](Views::Data::EnumView view, bool isActive) { OnViewSetActive(view, isActive); });
    if (_shop)
        _onTransaction = _shop->OnTransactionComplete.Subscribe(
            [this](const Shop::Logic::ShopFeature::TransactionPtr& transaction) { OnCurrency(transaction); });
    if (_experience) {
        _onExperience = _experience->OnExperienceChanged.Subscribe(
            [this](const Experience::Data::ExperienceTransaction& transaction) { OnExperience(transaction); });
        _onLeveledUp = _experience->OnLeveledUp.Subscribe([this] { OnLeveledUp(); });
    }
    if (_energy)
        _onEnergy = _energy->OnEnergyChanged.Subscribe(
            [this](const Energy::Data::EnergyTransactionPtr& transaction) { OnEnergy(transaction); });
}

// The subscribed lambdas hold a bare this, so the connections have to be dropped before the object
// goes away.
void GameAnalyticsLogic::OnDestroyed() {
    _onSetActive.Disconnect();
    _onTransaction.Disconnect();
    _onExperience.Disconnect();
    _onLeveledUp.Disconnect();
    _onEnergy.Disconnect();
}

// Takes the starting values for the comparisons in OnUpdate. Without them, five items already in
// storage would differ from the empty list in size and be sent as a "put" on the first frame.
void GameAnalyticsLogic::OnStart() {
    if (_storage) {
        _storedItems = _storage->storedItems;
        _openedCellsCountAtStorage = _storage->openedCellsCount;
    }
    if (_shop)
        _specialOffersGroup = _shop->specialOffersGroup;
    if (_pushes)
        _isPushesDisabled = _pushes->isDisabled;
}

void GameAnalyticsLogic::OnUpdate() {
    if (!_analytics)
        return;
    AnalyticsFeature& analytics = *_analytics;
    // Whole two-minute periods played: a gameTime of 250 seconds gives 2. Both counters start at
    // 0, so the first heartbeat comes when 120 seconds are reached.
    _twoMinutesPassed = static_cast<int32_t>(std::floor(analytics.gameTime / 120.0f));

    // The flag is raised before sending, so the marker goes out once in the life of this object. A
    // missing "first_start" preference reads as 0 and is sent as false.
    if (!_firstUpdateReported) {
        _firstUpdateReported = true;
        const bool firstStart = GetEngine().Prefs().GetInt("first_start", 0) == 1;
        analytics.SendEvent("technical", {{"step_name", std::string("first_update")}, {"first_start", firstStart}},
                            false);
    }
    if (_experience) {
        const int32_t level = _experience->playerLevel;
        // Here -1 means that no level has been seen yet: the first one is taken over silently.
        // Later a jump from 4 to 6 between two frames gives one event, with 6.
        if (_reportedPlayerLevel == -1)
            _reportedPlayerLevel = level;
        else if (level != _reportedPlayerLevel) {
            _reportedPlayerLevel = level;
            analytics.SendEvent("new_level", "level", level, false);
        }
    }
    if (_rateUs) {
        // Fires on the change from active to inactive, when the prompt has closed, and reads
        // playerRated at that moment. The member holds the previous frame's state, so it is
        // refreshed only after this test.
        if (_rateUsIsActive && !_rateUs->isActive)
            analytics.SendEvent("rate_us",
                                {{"show_reason", std::string("lottery_played")}, {"rate_result", _rateUs->playerRated}},
                                false);
        _rateUsIsActive = _rateUs->isActive;
    }
    CheckInventory();
    // The flag belongs to the shared feature and is set before the send, so the marker is not
    // repeated while the flag stays set.
    if (!analytics.testerSent && _dev && _dev->IsDisabled()) {
        analytics.testerSent = true;
        analytics.SendEvent("tester", false);
    }
    // A change from group "a" to "b" sends "remove" with "a", then "add" with "b". The old name is
    // needed for the first event, so the copy is replaced between the two. Coming from no group,
    // only "add" is sent.
    if (_shop && _shop->specialOffersGroup != _specialOffersGroup) {
        if (!_specialOffersGroup.empty())
            analytics.SendEvent("special_offers_group",
                                {{"action", std::string("remove")}, {"group_name", _specialOffersGroup}}, false);
        _specialOffersGroup = _shop->specialOffersGroup;
        analytics.SendEvent("special_offers_group",
                            {{"action", std::string("add")}, {"group_name", _specialOffersGroup}}, false);
    }
    if (_pushes && _pushes->isDisabled != _isPushesDisabled)
        analytics.SendEvent("push_notifications_availability", "action",
                            std::string(_pushes->isDisabled ? "disable" : "enable"), false);
    // Compares for difference, not for each step: if a long frame takes the counter from 1 to 3,
    // one event is sent, with 3.
    if (_twoMinutesPassed != _previousTwoMinutesPassed) {
        const int64_t now = Time::NowOr(_time.Get(), 0);
        // Ticks become seconds, then two-minute units: a difference of 3,000,000,000 ticks is 300
        // seconds, or 2.5 units, and is sent as 2.
        const float sinceInstall =
            static_cast<float>(now - analytics.lastStartGameTicks) / static_cast<float>(TicksPerSecond) / 120.0f;
        analytics.SendEvent("two_minutes_passed",
                            {{"since_game_install", static_cast<int32_t>(std::floor(sinceInstall))},
                             {"since_game_launch", _twoMinutesPassed}},
                            false);
    }
    if (_pushes)
        _isPushesDisabled = _pushes->isDisabled;
    _previousTwoMinutesPassed = _twoMinutesPassed;
}

// Called from OnUpdate after its test of _analytics, which is used here unchecked. Puts and takes
// are recognised by the size of the list alone: swapping one item for another between two frames
// sends nothing, and several items added together give a single event.
void GameAnalyticsLogic::CheckInventory() {
    if (!_storage)
        return;
    const auto& items = _storage->storedItems;
    if (items.size() != _storedItems.size()) {
        const bool put = items.size() > _storedItems.size();
        const auto& longer = put ? items : _storedItems;
        // The item put in or taken out: the one of the longer list that the other does not hold.
        std::shared_ptr<Items::Data::ItemData> changed;
        // With {A, B} before and {A, B, C} now, the new list is the longer one and C is the item
        // not found in the other. Entries are matched as pointers, so two items of the same kind
        // still count as different.
        for (const auto& item : longer) {
            const auto& other = put ? _storedItems : items;
            if (std::find(other.begin(), other.end(), item) == other.end()) {
                changed = item;
                break;
            }
        }
        // Reached when the search names no item, for example when the list went from {A} to {A, A}
        // and each entry is found in the other list. The last entry of the longer list then stands
        // for the change.
        if (!changed && !longer.empty())
            changed = longer.back();
        // The event goes out even if the item cannot be named; its id is then empty.
        const std::string id = changed && _items ? _items->ItemToString(*changed) : std::string();
        _analytics->SendEvent("inventory", {{"action", std::string(put ? "put" : "take")}, {"item_id", id}}, false);
    }
    // The count is compared, so two cells opened between two frames give one "new_slot" event.
    if (_storage->openedCellsCount != _openedCellsCountAtStorage) {
        _openedCellsCountAtStorage = _storage->openedCellsCount;
        _analytics->SendEvent("inventory", {{"action", std::string("new_slot")}, {"item_id", std::string("new_slot")}},
                              false);
    }
    // Copied only when it changed: a steady frame allocates nothing here.
    if (items != _storedItems)
        _storedItems = items;
}

// Keeps one record per window in the shared list, and reports both opening and closing. The record
// supplies the time of the last opening, from which the duration of a closing is worked out.
void GameAnalyticsLogic::OnViewSetActive(Views::Data::EnumView view, bool isActive) {
    auto& views = _analytics->viewsDatas;
    auto found =
        std::find_if(views.begin(), views.end(), [view](const Data::ViewData& data) { return data.view == view; });
    // Must be noted before the insertion, which makes the iterator valid for the lines below. It
    // is true only for the event that creates the window's record.
    const bool first = found == views.end();
    if (first)
        found = views.insert(views.end(), Data::ViewData{view, 0, 0});
    // One clock reading serves both the duration and the stored time. A window shown at tick
    // 50,000,000 and closed at 85,000,000 gives 3 seconds; opening sends 0.
    const int64_t now = GetEngine().Clock().LocalNowTicks();
    const int64_t duration = isActive ? 0 : (now - found->lastShownTicks) / TicksPerSecond;
    _analytics->SendEvent(isActive ? "show_window" : "close_window",
                          {{"window_id", Name(view)}, {"is_first_popup_show", first}, {"show_duration", duration}},
                          false);
    // The dispatcher may have run listeners that changed the list: find the record again.
    for (auto& data : _analytics->viewsDatas)
        if (data.view == view) {
            (isActive ? data.lastShownTicks : data.lastHiddenTicks) = now;
            break;
        }
}

// Failed transactions and those without a category are dropped, and so is a currency that has no
// event name below. The delta is passed on whatever its sign, unlike in OnEnergy.
void GameAnalyticsLogic::OnCurrency(const Shop::Logic::ShopFeature::TransactionPtr& transaction) {
    if (!transaction || !transaction->success || transaction->category == Shop::Data::EnumCurrencyChangeCategory::None)
        return;
    const char* event = nullptr;
    if (transaction->currencyType == Shop::Data::EnumCurrencyType::Emeralds)
        event = "hard_currency";
    else if (transaction->currencyType == Shop::Data::EnumCurrencyType::Coins)
        event = "soft_currency";
    if (!event)
        return;
    _analytics->SendEvent(
        event, {{"category", Name(transaction->category)}, {"item_id", transaction->id}, {"value", transaction->delta}},
        false);
}

// Reports gains only: a delta of 5 is sent, while 0 and -1 are dropped.
void GameAnalyticsLogic::OnEnergy(const Energy::Data::EnergyTransactionPtr& transaction) {
    if (!transaction || transaction->category == Energy::Data::EnumEnergyChangeCategory::None ||
        transaction->delta <= 0)
        return;
    _analytics->SendEvent(
        "get_energy",
        {{"category", Name(transaction->category)}, {"item_id", transaction->id}, {"value", transaction->delta}},
        false);
}

// The transaction comes by reference, so there is no null case, and each one is sent without a
// filter on category or amount.
void GameAnalyticsLogic::OnExperience(const Experience::Data::ExperienceTransaction& transaction) {
    _analytics->SendEvent(
        "get_experience",
        {{"category", Name(transaction.category)}, {"item_id", transaction.id}, {"value", transaction.delta}}, false);
}

// The signal carries no level, so it is read from the feature as it stands when the signal
// arrives. The fallback 0 is not in LevelsToLog and therefore sends nothing.
void GameAnalyticsLogic::OnLeveledUp() {
    const int32_t level = _experience ? _experience->playerLevel : 0;
    if (LevelsToLog().contains(level))
        _analytics->SendEvent("complete_level", "level", level, false);
}

} // namespace Analytics

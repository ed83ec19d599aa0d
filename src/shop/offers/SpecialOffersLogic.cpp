/*
 * Runs the life of the special offers: it orders the configuration, starts offers whose conditions
 * hold, counts them down, sells them, pays them out and draws their cards in the shop. OnUpdate is
 * the main path and calls these steps in a fixed order, while events from the purchases, the views
 * and the shop enter between updates. The shop's activeSpecialOffers list is shared state that is
 * replaced as a whole through ReplaceActive, so its pointer tells readers that something changed.
 * A purchase first saves the chosen offer, then asks the store, and ProductBought later finds that
 * offer again by its product. Finished offers are recorded by id, which keeps one-time offers from
 * returning and decides when repeating ones may.
 */
#include "shop/offers/SpecialOffersLogic.h"

#include "wallet/currency/CurrencyTransaction.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SpecialOffersRefs.h"

#include "common/TimeHelper.h"
#include "core/localization/Loc.h"
#include "core/localization/LocalizationFeature.h"
#include "core/save/StoredData.h"
#include "items/data/EnumItemsTypeHelper.h"
#include "items/data/ItemsStoredData.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/settings/ItemsSettings.h"
#include "wallet/energy/EnergyTransaction.h"
#include "shop/data/ShopStoredData.h"
#include "views/TimeText.h"
#include "views/components/MyScrollRect.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Shop::Logic {

using Data::EnumSpecialOfferPlacement;
using ViewId = ::Views::Data::EnumView;

namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The floor of a / b for b > 0.
__int128 FloorDiv(__int128 a, __int128 b) {
    __int128 q = a / b;
    // C++ division rounds toward zero, so a negative quotient with a remainder is one too high: -7
    // / 2 gives -3, and the floor is -4.
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

// The ceiling is the negated floor of the negated value: for 7 and 2, the floor of -7 / 2 is -4,
// which gives 4.
__int128 CeilDiv(__int128 a, __int128 b) {
    return -FloorDiv(-a, b);
}

} // namespace

SpecialOffersLogic::SpecialOffersLogic() = default;
SpecialOffersLogic::~SpecialOffersLogic() = default;

int64_t SpecialOffersLogic::Now() const {
    return Time::NowUtcOr(_time.Get(), 0);
}

// Returns the start of the window that holds now, or nothing. Example in days: start 0, repeat 7,
// a window length of 1, end date 30, now 7.5. The trial stops at window 2 by its start and at
// window 5 by its end, the first window still open is 1, so only window 1 (day 7 to 8) is tested
// and day 7 is returned, unless the offer was completed within it.
std::optional<int64_t> SpecialOffersLogic::RepeatWindowStart(const Data::SpecialOfferSettings& offer, int64_t now,
                                                             std::optional<int64_t> completeTicks) {
    // A repeating offer needs an end date; without one it has no window and therefore does not
    // start.
    if (offer.repeatDays < 1 || offer.endTicks == 0)
        return std::nullopt;
    // Window k runs from start + k R to start + k R + D, D = (duration - 60) minutes exactly. The windows are
    // tried in order of k; the trial stops at the first window that begins at or after now and at the first
    // window that ends at or after the end date, and passes at the first window that holds now strictly and
    // no completion. Only the windows that hold now can pass, and they are found by division.
    const __int128 start = offer.startTicks;
    const __int128 period = static_cast<__int128>(offer.repeatDays) * TicksPerDay;
    // The window is 60 minutes shorter than the offer. As the running offer counts its full
    // duration from the window's start, one that is started at the very end of the window still
    // has an hour left. A duration of 60 minutes or less leaves no window at all.
    const long double lengthTicks = (static_cast<long double>(offer.duration) - 60.0L) * TicksPerMinute;
    const auto windowEnd = [&](__int128 k) { return static_cast<long double>(start + k * period) + lengthTicks; };
    if (!(std::isfinite(lengthTicks)) || lengthTicks <= 0)
        return std::nullopt;
    // The divisions work on whole ticks, while windowEnd keeps the fraction. The loops after each
    // division correct the index where the two disagree.
    const __int128 length = static_cast<__int128>(std::floor(lengthTicks));
    // The first window that begins at or after now stops the trial.
    const __int128 stopAtStart = now <= start ? 0 : CeilDiv(now - start, period);
    // The first window whose end is at or after the end date stops it.
    __int128 stopAtEnd = std::max<__int128>(0, CeilDiv(offer.endTicks - start - length, period));
    // These two loops settle on the smallest window number whose end reaches the end date; that
    // window and the ones after it are excluded.
    while (stopAtEnd > 0 && windowEnd(stopAtEnd - 1) >= static_cast<long double>(offer.endTicks))
        --stopAtEnd;
    while (windowEnd(stopAtEnd) < static_cast<long double>(offer.endTicks))
        ++stopAtEnd;
    // The first window that still holds now: its end is after now.
    __int128 first = std::max<__int128>(0, FloorDiv(now - start - length, period));
    while (first > 0 && windowEnd(first - 1) > static_cast<long double>(now))
        --first;
    while (windowEnd(first) <= static_cast<long double>(now))
        ++first;
    // The limit is exclusive: whichever stop comes first ends the trial before its own window is
    // tested.
    const __int128 last = std::min(stopAtStart, stopAtEnd);
    for (__int128 k = first; k < last; ++k) {
        const __int128 windowStart = start + k * period;
        const long double end = windowEnd(k);
        if (!(windowStart < now && static_cast<long double>(now) < end))
            continue;
        // A completion on the window's bounds or between them uses the window up. One from an
        // earlier window does not count, so an offer bought on day 7.2 is free again in the window
        // that begins on day 14.
        if (!completeTicks || *completeTicks < windowStart || static_cast<long double>(*completeTicks) > end)
            return static_cast<int64_t>(windowStart);
    }
    return std::nullopt;
}

void SpecialOffersLogic::OnAwake() {
    // The purchases receive a plain pointer to this object, so OnDestroyed has to take it back.
    if (_purchases)
        _purchases->AddGrant(this);
}

void SpecialOffersLogic::OnStart() {
    if (!_shop)
        return;
    WireCards();
    if (_purchases) {
        _onProductBought = _purchases->OnProductBought.Subscribe(
            [this](Purchases::Data::EnumProduct product, const Purchases::Data::Product&) { ProductBought(product); });
        _onPurchaseFailed = _purchases->OnPurchaseFailed.Subscribe(
            [this](Purchases::Data::EnumProduct product, const std::string& error) { PurchaseFailed(product, error); });
    }
    _onConfigSet = _shop->OnSpecialOffersConfigSet.Subscribe([this] { OrderSpecialOffersConfigByPriority(); });
    _onOfferComplete = _shop->OnSpecialOfferComplete.Subscribe(
        [this](const ShopFeature::OfferPtr&) { OrderSpecialOffersConfigByPriority(); });
    _onBuyCallback = _shop->OnBuySpecialOfferCallback.Subscribe(
        [this](const ShopFeature::OfferPtr& offer) { BuySpecialOfferCallback(offer); });
    if (_views)
        _onViewSetActive =
            _views->OnSetActive.Subscribe([this](ViewId view, bool isActive) { OnViewSetActive(view, isActive); });
    // Offers that were running before the load finished may carry settings older than the
    // configuration, so they are matched with it again.
    if (_saveAndLoadData)
        _onLoadingComplete = _saveAndLoadData->OnLoadingComplete.Subscribe([this] { SetActualOfferSettings(); });
    // The ids of offers that are already running must be known before the first start attempt, or
    // TryStart would start them a second time. The ordering is called by hand because a
    // configuration set before the subscription above raised no call here. The countdown then ends
    // offers whose time ran out while the game was closed.
    CalculateActiveSpecialOffers();
    OrderSpecialOffersConfigByPriority();
    CalculateAndDrawSecondsLeft();
    _onRebuildRequest = _shop->OnSpecialOffersRebuildRequest.Subscribe([this] { DrawSpecialOffersAtShop(true); });
}

void SpecialOffersLogic::OnUpdate() {
    // Comes before the check for the shop, since a purchase that waits for its save has to be
    // counted down at each update.
    BuyWhenSaved();
    if (!_shop)
        return;
    StartSpecialOffer();
    CalculateAndDrawSecondsLeft();
    DrawSpecialOffersAtShop(false);
    RunShowRoutine();
    // These copies are taken last, so the next update can compare against them and redraw the
    // cards only after a change. SetActualOfferSettings and RunShowRoutine read the copied list as
    // well and so see the offers as they stood at the end of the previous update.
    _openedShopPart = _shop->openedShopPart;
    _activeSpecialOffers = _shop->activeSpecialOffers;
    _language = static_cast<int>(Localization::LocalizationFeature::Language());
}

void SpecialOffersLogic::OnDestroyed() {
    if (_purchases)
        _purchases->RemoveGrant(this);
    _onProductBought.Disconnect();
    _onPurchaseFailed.Disconnect();
    _onConfigSet.Disconnect();
    _onOfferComplete.Disconnect();
    _onBuyCallback.Disconnect();
    _onViewSetActive.Disconnect();
    _onLoadingComplete.Disconnect();
    _onRebuildRequest.Disconnect();
    // A button that was destroyed earlier leaves an empty reference and needs no removal.
    for (auto& [button, id] : _buttonListeners)
        if (button)
            button->onClick.RemoveListener(id);
    _buttonListeners.clear();
}

void SpecialOffersLogic::CalculateActiveSpecialOffers() {
    _activeSpecialOffersId.clear();
    if (!_shop || !_shop->activeSpecialOffers)
        return;
    for (const ShopFeature::OfferPtr& offer : *_shop->activeSpecialOffers)
        if (offer && offer->settings)
            _activeSpecialOffersId.insert(offer->settings->id);
}

// The published list is const and may be held by others, such as the loop in
// CalculateAndDrawSecondsLeft, so it is replaced and not edited. The id set is rebuilt at once
// because TryStart relies on it to refuse an offer that is already running.
void SpecialOffersLogic::ReplaceActive(ShopFeature::Offers offers) {
    _shop->activeSpecialOffers = std::make_shared<const ShopFeature::Offers>(std::move(offers));
    CalculateActiveSpecialOffers();
}

// Builds the list that StartSpecialOffer walks. Null entries and finished one-time offers are left
// out; a finished repeating offer stays, since its windows decide whether it may run again. It has
// to run after each change of the configuration or of the finished offers.
void SpecialOffersLogic::OrderSpecialOffersConfigByPriority() {
    if (!_shop)
        return;
    const auto config = _shop->specialOffersConfig();
    std::vector<ShopFeature::OfferSettingsPtr> ordered;
    if (config) {
        for (const ShopFeature::OfferSettingsPtr& offer : *config) {
            if (!offer)
                continue;
            const bool finished =
                std::any_of(_shop->completeSpecialOffers.begin(), _shop->completeSpecialOffers.end(),
                            [&](const Data::SpecialOfferCompleteData& record) { return record.id == offer->id; });
            if (offer->repeatDays > 0 || !finished)
                ordered.push_back(offer);
        }
    }
    // Higher priority comes first, and the stable sort keeps the configuration's order among
    // equals: priorities 5, 9, 5 become 9, then the first 5, then the second.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ShopFeature::OfferSettingsPtr& a, const ShopFeature::OfferSettingsPtr& b) {
                         return a->priority > b->priority;
                     });
    _orderedOffers = std::move(ordered);
    SetActualOfferSettings();
}

// Running offers keep their identity and their start but take the settings object of the same id
// from the ordered list, so a new configuration reaches them. An offer that is no longer in that
// list keeps the settings it has. Entries of _orderedOffers are not null, because the ordering
// drops null ones.
void SpecialOffersLogic::SetActualOfferSettings() {
    if (!_activeSpecialOffers)
        return;
    for (const ShopFeature::OfferPtr& offer : *_activeSpecialOffers) {
        if (!offer || !offer->settings)
            continue;
        for (const ShopFeature::OfferSettingsPtr& settings : _orderedOffers) {
            if (settings->id == offer->settings->id) {
                offer->settings = settings;
                break;
            }
        }
    }
}

bool SpecialOffersLogic::IsMaxSpecialOffersCountForPlacement(
    const Data::SpecialOfferSettings& offer, const Settings::SpecialOffersPlacementSettings& placement) const {
    if (!_shop->activeSpecialOffers || _shop->activeSpecialOffers->empty())
        return false;
    // Only offers of the same placement are counted: with a maximum of 1, one running offer blocks
    // its own placement and leaves the others free.
    const auto running = std::count_if(
        _shop->activeSpecialOffers->begin(), _shop->activeSpecialOffers->end(), [&](const ShopFeature::OfferPtr& data) {
            return data && data->settings && data->settings->placement == offer.placement;
        });
    return running >= placement.MaxActiveOffersCount();
}

// Returns true only when it also began the show routine, not for every offer it started. Offers
// with a placement of their own start without ending the pass, while the first one with placement
// None ends it, so at most one of those starts per call.
bool SpecialOffersLogic::StartSpecialOffer() {
    if (!_shop)
        return false;
    const auto config = _shop->specialOffersConfig();
    if (!config || config->empty() || !_shop->isUnlocked || _shop->settings.specialOffersDisabled)
        return false;
    if (_tutorial && _tutorial->CurrentStep() != Tutorial::Data::EnumTutorialStep::None)
        return false;
    // Starts are held back while this flag is set; ShowSpecialOffersOnGameStart clears it.
    if (_needWaitShowStartOffer)
        return false;
    ShopFeature::OfferPtr firstStarted;
    // A start changes the list's sources only through the ordering, which waits for the next pass.
    const auto ordered = _orderedOffers;
    for (const ShopFeature::OfferSettingsPtr& offer : ordered) {
        if (!TryStart(offer, firstStarted))
            continue;
        if (offer->placement != EnumSpecialOfferPlacement::None)
            continue;
        _shop->lastNewSpecialOffer = firstStarted;
        if (_showRoutine.running)
            return false;
        StartShowRoutine();
        return true;
    }
    return false;
}

// Checks the conditions one after the other and returns at the first that does not hold; up to the
// creation of the offer, the one change it makes is to add a missing placement state. After a
// success the offer is in the active list, its placement's cooldown runs and the started event has
// been raised.
bool SpecialOffersLogic::TryStart(const ShopFeature::OfferSettingsPtr& offerPtr, ShopFeature::OfferPtr& firstStarted) {
    const Data::SpecialOfferSettings& s = *offerPtr;
    if (s.id.empty()) {
        platform::Log::Error("Special offer id is not set! Please setup the id at firebase console!", this);
        return false;
    }
    if (_activeSpecialOffersId.count(s.id))
        return false;
    const auto& placements = _shop->settings.specialOffersPlacements;
    const auto placement =
        std::find_if(placements.begin(), placements.end(),
                     [&](const Settings::SpecialOffersPlacementSettings& p) { return p.placement == s.placement; });
    // Without settings for its placement the maximum is unknown, so the offer is refused.
    if (placement == placements.end()) {
        platform::Log::Error("Special offer placement settings is not set!", this);
        return false;
    }
    if (IsMaxSpecialOffersCountForPlacement(s, *placement))
        return false;
    auto state = std::find_if(_shop->placementsDatas.begin(), _shop->placementsDatas.end(),
                              [&](const Data::SpecialOfferPlacementData& p) { return p.placement == s.placement; });
    if (state == _shop->placementsDatas.end()) {
        _shop->placementsDatas.emplace_back(s.placement, 0, 0.0f);
        // Adding an element may move the vector's storage, so the iterator is taken again. The new
        // state has start 0 and cooldown 0 and therefore blocks nothing below.
        state = _shop->placementsDatas.end() - 1;
    }
    const int64_t now = Now();
    // The cooldown runs from the start of the placement's last offer, not from its end: with 120
    // minutes and a start at 10:00, the next one may start from 12:00.
    if (static_cast<float>(now - state->startTicks) / TicksPerMinute < state->nextOfferCooldownInMinutes)
        return false;
    if (now < s.startTicks)
        return false;
    if (s.endTicks != 0 && s.endTicks < now)
        return false;
    // A plain offer starts now. A repeating one is dated back to the start of its window, so a
    // player who comes late gets only the rest of its time.
    int64_t offerStart = now;
    if (s.repeatDays >= 1) {
        std::optional<int64_t> completeTicks;
        for (const Data::SpecialOfferCompleteData& record : _shop->completeSpecialOffers)
            if (record.id == s.id) {
                completeTicks = record.completeTicks;
                break;
            }
        const std::optional<int64_t> windowStart = RepeatWindowStart(s, now, completeTicks);
        if (!windowStart)
            return false;
        offerStart = *windowStart;
    }
    const float level = _exp ? static_cast<float>(_exp->playerLevel) : 0.0f;
    // An x of 0 means no lower bound of the offer's own, and the shop's general minimum applies
    // instead; a y of 0 means no upper bound. With x 0, y 10 and a general minimum of 5, the offer
    // is open to levels 5 to 10.
    if (s.playerLevel.x > 0 && level < s.playerLevel.x)
        return false;
    if (s.playerLevel.y != 0 && level > s.playerLevel.y)
        return false;
    if (s.playerLevel.x == 0 && level < static_cast<float>(_shop->settings.minPlayerLevelToStartSpecialOffer))
        return false;
    const float paidMax = _purchases ? _purchases->paidMax : 0.0f;
    const float paidTotal = _purchases ? _purchases->paidTotal : 0.0f;
    // Both payment ranges include their ends. Without the purchases feature both amounts are 0, so
    // only offers whose ranges contain 0 can start.
    if (paidMax < s.payBill.x || paidMax > s.payBill.y)
        return false;
    if (paidTotal < s.payTotal.x || paidTotal > s.payTotal.y)
        return false;
    const int64_t lastPurchase = _purchases ? _purchases->lastPurchaseTicks : 0;
    // payLast is the least number of minutes since the last purchase. A last purchase of 0 gives a
    // very long time, so it passes for a normal limit.
    if (static_cast<float>(now - lastPurchase) / TicksPerMinute < s.payLast)
        return false;
    if (s.lotteryPlayed && !(_energy && _energy->lotteryPlayedOnce) && !_shop->settings.showStarterPackInsteadOfLottery)
        return false;
    const int32_t energy = _energy ? _energy->energy : 0;
    if (s.emptyEnergy && energy > 0)
        return false;
    // A negative maxEnergy switches this limit off, while 0 is a real limit that asks for an empty
    // store of energy.
    if (s.maxEnergy >= 0 && energy > s.maxEnergy)
        return false;
    // Concerns each offer whose id contains the starter id: once the save counts one showing of
    // the starter pack, none of them starts.
    if (Contains(s.id, ShopFeature::SpecialOffersStarterId) && _saveAndLoadData && _saveAndLoadData->data &&
        _saveAndLoadData->data->shop && _saveAndLoadData->data->shop->starterPackShownCount > 0)
        return false;
    // The two quest conditions treat a missing quest feature differently: a required start quest
    // then refuses the offer, while the finish quest is not checked. The finish quest blocks the
    // offer as soon as it has any state other than None.
    if (!s.startQuest.empty() &&
        (!_quests || _quests->GetQuestState(s.startQuest) != Quests::Data::EnumQuestState::InProgress))
        return false;
    if (!s.finishQuest.empty() && _quests &&
        _quests->GetQuestState(s.finishQuest) != Quests::Data::EnumQuestState::None)
        return false;

    auto offer = std::make_shared<Data::SpecialOfferData>(offerPtr, offerStart);
    ShopFeature::Offers running = _shop->activeSpecialOffers ? *_shop->activeSpecialOffers : ShopFeature::Offers{};
    running.push_back(offer);
    ReplaceActive(std::move(running));
    // The state is an iterator into placementsDatas, so it is written before the started event,
    // whose listeners could change that list. For a repeating offer the cooldown is thereby
    // counted from the start of the window.
    state->startTicks = offerStart;
    state->nextOfferCooldownInMinutes = s.cooldown;
    if (!firstStarted)
        firstStarted = offer;
    platform::Log::Info("Special offer started: " + s.id, this);
    _shop->OnSpecialOfferStarted.Invoke(offer);
    return true;
}

// Updates the remaining time of the running offers, moves those that ran out to the finished ones
// and then refreshes the countdowns on the cards. With no running offers it returns before any of
// that.
void SpecialOffersLogic::CalculateAndDrawSecondsLeft() {
    if (!_shop || !_shop->activeSpecialOffers || _shop->activeSpecialOffers->empty())
        return;
    // Holding the pointer keeps the old list alive and unchanged while ReplaceActive puts new
    // lists in its place during the loop.
    const auto copy = _shop->activeSpecialOffers;
    for (const ShopFeature::OfferPtr& offer : *copy) {
        if (!offer || !offer->settings)
            continue;
        const Data::SpecialOfferSettings& s = *offer->settings;
        const int64_t now = Now();
        offer->secondsLeft = -1;
        // A duration takes precedence over the end date. An offer of 30 minutes that began 29
        // minutes ago has 60 seconds left, whatever its end date says.
        if (s.duration != 0) {
            const int64_t end = offer->startTicks + static_cast<int64_t>(s.duration) * TicksPerMinute;
            offer->secondsLeft = static_cast<float>(static_cast<double>(end - now) / TicksPerSecond);
        } else if (s.endTicks != 0) {
            offer->secondsLeft = static_cast<float>(static_cast<double>(s.endTicks - now) / TicksPerSecond);
        }
        if (offer->secondsLeft > 0)
            continue;
        // The rest is gathered from the shop's current list and not from the copy, since offers
        // removed earlier in this loop are still in the copy.
        ShopFeature::Offers running;
        for (const ShopFeature::OfferPtr& other : *_shop->activeSpecialOffers)
            if (other != offer)
                running.push_back(other);
        ReplaceActive(std::move(running));
        // The completion is dated back to the moment the time ran out, in whole seconds: with
        // -90.5 seconds left it is now minus 90 seconds. An offer that ended while the game was
        // closed is thus not counted as completed in a later window.
        CompleteSpecialOffer(offer, now + static_cast<int64_t>(offer->secondsLeft) * TicksPerSecond);
    }
    RefreshCountdowns();
}

// Keeps one record per id: a repeated completion overwrites the ticks, and RepeatWindowStart
// judges by the latest one. The list is ordered again before the event, so listeners already find
// a finished one-time offer gone from it.
void SpecialOffersLogic::CompleteSpecialOffer(const ShopFeature::OfferPtr& offer, int64_t completeTicks) {
    if (!offer || !offer->settings)
        return;
    auto record = std::find_if(_shop->completeSpecialOffers.begin(), _shop->completeSpecialOffers.end(),
                               [&](const Data::SpecialOfferCompleteData& r) { return r.id == offer->settings->id; });
    if (record == _shop->completeSpecialOffers.end()) {
        _shop->completeSpecialOffers.emplace_back(offer->settings->id, completeTicks);
        record = _shop->completeSpecialOffers.end() - 1;
    }
    record->completeTicks = completeTicks;
    platform::Log::Info("Special offer complete: " + offer->settings->id, this);
    OrderSpecialOffersConfigByPriority();
    _shop->OnSpecialOfferComplete.Invoke(offer);
}

// Shows the offers that are already running if the last such showing is far enough back, and
// otherwise tries to start a new one. The result tells whether the show routine was begun.
bool SpecialOffersLogic::ShowSpecialOffersOnGameStart() {
    _needWaitShowStartOffer = false;
    const int64_t now = Now();
    const bool running = _shop && _shop->activeSpecialOffers && !_shop->activeSpecialOffers->empty();
    if (!_shop || now < Helpers::TimeHelper::NextDay00(_shop->lastShowOnStartSpecialOffersTicks) || !running)
        return StartSpecialOffer();
    _shop->lastShowOnStartSpecialOffersTicks = now;
    // Cleared because this showing is about the running offers and not about a newly started one.
    _shop->lastNewSpecialOffer = nullptr;
    if (_showRoutine.running)
        return false;
    StartShowRoutine();
    return true;
}

// The offer is noted even when a routine is already running, so that showing then has it as its
// newest offer, although the result is false.
bool SpecialOffersLogic::ShowSpecialOffers(const ShopFeature::OfferPtr& offer) {
    _shop->lastNewSpecialOffer = offer;
    if (_showRoutine.running)
        return false;
    StartShowRoutine();
    return true;
}

void SpecialOffersLogic::ShowSpecialOffersWithEnergyIfGetMoreEnergyViewClosed() {
    if (!_shop->activeSpecialOffers)
        return;
    for (const ShopFeature::OfferPtr& offer : *_shop->activeSpecialOffers) {
        if (!offer || !offer->settings || offer->settings->placement != EnumSpecialOfferPlacement::None)
            continue;
        const Data::SpecialOfferSettings& s = *offer->settings;
        // An offer counts as one with energy when it gives an amount of it, or has infinite energy
        // as its bonus or among its items.
        const bool energy =
            s.energy > 0 || Helpers::EnumItemsTypeHelper::IsInfinityEnergy(s.bonus.type) ||
            std::any_of(s.items.begin(), s.items.end(), [](const Items::Data::ItemTypeAndLevelPack& pack) {
                return Helpers::EnumItemsTypeHelper::IsInfinityEnergy(pack.type);
            });
        // The first match in list order is shown and ends the search.
        if (energy) {
            ShowSpecialOffers(offer);
            return;
        }
    }
}

// Puts the routine back to its first step; callers check beforehand that none is running.
void SpecialOffersLogic::StartShowRoutine() {
    _showRoutine = ShowRoutine{true, false, 0};
}

// Takes one step per update: it waits for the store, then lets 0.3 seconds pass, and then puts the
// offers' view into the queue unless something else is in the way.
void SpecialOffersLogic::RunShowRoutine() {
    if (!_showRoutine.running)
        return;
    if (!_showRoutine.storeReady) {
        if (!_purchases || !_purchases->StoreController)
            return;
        _showRoutine.storeReady = true;
        // The delay starts with the next update, so the frame in which the store became ready is
        // not counted.
        return;
    }
    _showRoutine.waited += GetEngine().GetTime().deltaTime;
    if (_showRoutine.waited < 0.3)
        return;
    const bool busy =
        (_views && (_views->IsActiveOrWaiting(ViewId::Quests) || _views->IsActiveOrWaiting(ViewId::Dungeon))) ||
        (_tutorial && _tutorial->CurrentStep() != Tutorial::Data::EnumTutorialStep::None);
    if (busy) {
        // While a quest or dungeon view or a tutorial step is in the way, the wait begins anew.
        // The obstacles are therefore looked at about every 0.3 seconds.
        _showRoutine.waited = 0;
        return;
    }
    // The offers may have ended during the wait; the routine then finishes without showing
    // anything.
    if (_activeSpecialOffers && !_activeSpecialOffers->empty() && _views)
        _views->AddWaiting(ViewId::SpecialOffers);
    _showRoutine.running = false;
}

void SpecialOffersLogic::OnViewSetActive(ViewId view, bool isActive) {
    if (view == ViewId::SpecialOffers && isActive) {
        // With the shop already open on some part there is nothing left to open.
        if (_shop->openedShopPart != Data::EnumShopPart::None)
            return;
        // If the shop refuses to open, the view is switched off again, or it would stay active
        // with nothing behind it.
        if (!_shop->OpenShop(Data::EnumShopPart::SpecialOffer) && _views)
            _views->SetActive(ViewId::SpecialOffers, false);
        return;
    }
    if (view == ViewId::Shop && !isActive) {
        // The shop shows the special offers, so closing it closes their view too. The event this
        // may raise for the closed view matches none of the branches and does not come back here.
        if (_views)
            _views->SetActive(ViewId::SpecialOffers, false);
        return;
    }
    if (view == ViewId::GetMoreEnergy && !isActive)
        ShowSpecialOffersWithEnergyIfGetMoreEnergyViewClosed();
}

// --- purchase ---

const Purchases::Settings::ProductSettings*
SpecialOffersLogic::GetPurchaseSettings(const ShopFeature::OfferPtr& offer) const {
    // Finds the product that an offer sells by comparing its key with the keys of both stores. The
    // discount key is preferred, as in the prices on the cards, so the player is charged for what
    // was shown. The result points into the purchases' settings list and is valid only as long as
    // that list is unchanged.
    if (!offer || !offer->settings || !_purchases)
        return nullptr;
    const std::string& key = offer->settings->purchaseKeyWithDiscount.empty()
                                 ? offer->settings->purchaseKeyFullPrice
                                 : offer->settings->purchaseKeyWithDiscount;
    if (key.empty())
        return nullptr;
    for (const Purchases::Settings::ProductSettings& entry : _purchases->settings.productsSettingsList)
        if (entry.keyGooglePlay == key || entry.keyAppStore == key)
            return &entry;
    return nullptr;
}

void SpecialOffersLogic::BuySpecialOfferCallback(const ShopFeature::OfferPtr& offer) {
    if (!_shop)
        return;
    // One purchase at a time: a second tap must not replace the offer the first one pays out.
    if ((_purchases && _purchases->IsPurchaseInFlight()) || _buyWhenSaved != Purchases::Data::EnumProduct::None)
        return;
    platform::Log::Info(
        "SPECIAL OFFER buy callback = " + std::string(offer && offer->settings ? offer->settings->id : ""), this);
    // Set before the save is asked for, since it is this field and the pending list that the save
    // has to contain.
    _shop->waitingForSpecialOfferBought = offer;
    const Purchases::Settings::ProductSettings* product = GetPurchaseSettings(offer);
    if (!product) {
        platform::Log::Info("SPECIAL OFFER buy callback = null", this);
        _shop->waitingForSpecialOfferBought = nullptr;
        return;
    }
    // One pending offer per product: a new purchase of the same product replaces the older offer.
    auto& pending = _shop->pendingSpecialOffersBought;
    // Entries whose product can no longer be found are dropped along with those of the same
    // product, as no purchase could be matched to them.
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const ShopFeature::OfferPtr& other) {
                                     const auto* entry = GetPurchaseSettings(other);
                                     return !entry || entry->product == product->product;
                                 }),
                  pending.end());
    pending.push_back(offer);
    // The store is asked only once the save that holds the waiting offer is on the disk: a kill right after
    // the charge must find the offer to pay out at the next start.
    if (_saveAndLoadData) {
        // The count is read before the save is requested, so that a save handed over during the
        // call itself is noticed as a change.
        _saveCountAsked = _saveAndLoadData->handedOverSaveCount;
        _saveAndLoadData->SaveData(true);
    }
    _buyWhenSaved = product->product;
    _framesWaitedForSave = 0;
    // Tried at once, so that a save which is already written, or the absence of a save feature,
    // costs no extra frame.
    BuyWhenSaved();
}

// Asks the store once the save is written, or gives up after FramesToWaitForSave attempts.
// OnUpdate calls it at each update while _buyWhenSaved names a product.
void SpecialOffersLogic::BuyWhenSaved() {
    if (_buyWhenSaved == Purchases::Data::EnumProduct::None)
        return;
    // Both conditions are needed: the changed count shows that a save was handed over after the
    // request, and IsSaved shows that it has been written. IsSaved alone could still speak of an
    // earlier save.
    const bool saved =
        !_saveAndLoadData || (_saveAndLoadData->handedOverSaveCount != _saveCountAsked &&
                              GetEngine().Prefs().IsSaved(SaveAndLoadData::SaveAndLoadDataFeature::PlayerPrefsKey));
    if (saved) {
        // The field is emptied before the store is called, so that whatever the call triggers
        // finds no purchase waiting here and the same one cannot be sent twice.
        const Purchases::Data::EnumProduct product = std::exchange(_buyWhenSaved, Purchases::Data::EnumProduct::None);
        if (_purchases)
            _purchases->BuyProduct(product);
        return;
    }
    if (++_framesWaitedForSave < FramesToWaitForSave)
        return;
    // The save never reached the disk (a read-only store, a full disk, a save held back): nothing is charged.
    platform::Log::Error("SPECIAL OFFER: the save that holds the waiting offer could not be written; the offer is not "
                         "bought",
                         this);
    // Removes the offer from the pending list and from the waiting field, so it is no longer held
    // for a purchase that will not come.
    PurchaseFailed(std::exchange(_buyWhenSaved, Purchases::Data::EnumProduct::None), "not_saved");
}

ShopFeature::OfferPtr SpecialOffersLogic::WaitingOfferOf(Purchases::Data::EnumProduct product) const {
    if (!_shop)
        return nullptr;
    const auto sells = [&](const ShopFeature::OfferPtr& offer) {
        // An offer with start ticks 0 is treated as no offer at all.
        if (!offer || offer->startTicks == 0 || !offer->settings)
            return false;
        const auto* entry = GetPurchaseSettings(offer);
        return entry && entry->product == product;
    };
    // The offer the player tapped last when it is the one bought, else the one still pending for the product.
    if (sells(_shop->waitingForSpecialOfferBought))
        return _shop->waitingForSpecialOfferBought;
    // Covers a purchase that is confirmed after the player has tapped another offer: the waiting
    // field then names the other one, and the pending list still holds the one that was paid for.
    const auto& pending = _shop->pendingSpecialOffersBought;
    const auto found = std::find_if(pending.begin(), pending.end(), sells);
    return found != pending.end() ? *found : nullptr;
}

bool SpecialOffersLogic::GrantsProduct(Purchases::Data::EnumProduct product) const {
    using Purchases::Data::EnumProduct;
    const int number = static_cast<int>(product);
    return product == EnumProduct::StarterPack || product == EnumProduct::StarterPackFullPrice ||
           product == EnumProduct::StarterPackFullPrice2 ||
           (number >= static_cast<int>(EnumProduct::SpecialOffer_10_04) &&
            number <= static_cast<int>(EnumProduct::SpecialOffer_050_014));
}

// False as long as no offer for the product is known, since ProductBought would then have nothing
// to pay out.
bool SpecialOffersLogic::CanGrantNow(Purchases::Data::EnumProduct product) const {
    return WaitingOfferOf(product) != nullptr;
}

// Pays out the waiting offer of the product and ends it: the grant comes first, then the offer
// leaves the pending, waiting and active lists, then the events go out and the completion is
// recorded. A product without a waiting offer is left alone.
void SpecialOffersLogic::ProductBought(Purchases::Data::EnumProduct product) {
    if (!_shop)
        return;
    const auto sells = [&](const ShopFeature::OfferPtr& offer) {
        if (!offer || offer->startTicks == 0)
            return false;
        const auto* entry = GetPurchaseSettings(offer);
        return entry && entry->product == product;
    };
    // Looked up before the pending list is cleaned, because it may be found only there. The
    // pointer held here keeps the offer alive after the lists let go of it.
    ShopFeature::OfferPtr offer = WaitingOfferOf(product);
    auto& pending = _shop->pendingSpecialOffersBought;
    if (!offer)
        return;
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const ShopFeature::OfferPtr& other) { return other == offer || sells(other); }),
                  pending.end());
    Grant(offer);
    platform::Log::Info("SPECIAL OFFER product bought = null", this);
    // If the player has since tapped a different offer, that one keeps waiting.
    if (_shop->waitingForSpecialOfferBought == offer)
        _shop->waitingForSpecialOfferBought = nullptr;
    if (_shop->activeSpecialOffers) {
        ShopFeature::Offers running = *_shop->activeSpecialOffers;
        // Compared by id and not by pointer, because the bought offer may be a different object
        // from the running one of the same id. It may also have ended already, and then nothing is
        // removed.
        const auto same = std::find_if(running.begin(), running.end(), [&](const ShopFeature::OfferPtr& other) {
            return other && other->settings && other->settings->id == offer->settings->id;
        });
        if (same != running.end())
            running.erase(same);
        ReplaceActive(std::move(running));
    }
    _shop->openedShopPart = Data::EnumShopPart::None;
    _shop->lastBoughtSpecialOffer = offer;
    _shop->OnSpecialOfferBought.Invoke(offer);
    _shop->OnSpecialOfferComplete.Invoke(offer);
    // A purchase is dated now, so for a repeating offer it uses up the window it falls in and the
    // next window is free again.
    CompleteSpecialOffer(offer, Now());
    // The purchase may have freed a place, so a successor is looked for at once instead of at the
    // next update.
    StartSpecialOffer();
}

// Needs an offer with settings, which WaitingOfferOf has checked. Amounts of 0 or less create no
// transaction.
void SpecialOffersLogic::Grant(const ShopFeature::OfferPtr& offer) {
    const Data::SpecialOfferSettings& s = *offer->settings;
    if (s.emeralds > 0)
        _shop->CreateTransaction(
            std::make_shared<Data::CurrencyTransaction>("special_offer", Data::EnumCurrencyChangeCategory::SpecialOffer,
                                                        Data::EnumCurrencyType::Emeralds, s.emeralds, true));
    if (s.coins > 0)
        _shop->CreateTransaction(
            std::make_shared<Data::CurrencyTransaction>("special_offer", Data::EnumCurrencyChangeCategory::SpecialOffer,
                                                        Data::EnumCurrencyType::Coins, s.coins, true));
    if (s.energy > 0 && _energy)
        _energy->energyTransaction = std::make_shared<Energy::Data::EnergyTransaction>(
            "special_offer", Energy::Data::EnumEnergyChangeCategory::SpecialOffer, s.energy, false);
    if (!_items)
        return;
    const auto send = [&](const Items::Data::ItemTypeAndLevelPack& pack, size_t zone) {
        if (pack.type == Items::Data::EnumItemType::None || pack.count <= 0)
            return;
        // A pack is sent as single items: a count of 3 becomes three copies in one batch.
        std::vector<Items::Data::ItemTypeAndLevel> copies(static_cast<size_t>(pack.count), pack.TypeAndLevel());
        // The sources were noted at the tap on the card, in the order of its items. When there is
        // none for this index, as after a restart between payment and grant, an empty rectangle is
        // used.
        const platform::Rect rect = zone < _itemsSources.size() ? _itemsSources[zone] : platform::Rect{};
        _items->PostChestBatch(Items::Data::ItemsToChestTransaction(copies, Items::Data::EnumField::Main, rect, true));
    };
    for (size_t i = 0; i < s.items.size(); ++i)
        send(s.items[i], i);
    // The bonus has no source of its own and shares the one of the first item.
    send(s.bonus, 0);
}

// Gives up the offers of the failed product in the pending list and in the waiting field alike;
// the error text serves only the log.
void SpecialOffersLogic::PurchaseFailed(Purchases::Data::EnumProduct product, const std::string& error) {
    if (!_shop)
        return;
    // Only the offer of the product that failed is given up; a failure of another purchase leaves it waiting.
    const auto sells = [&](const ShopFeature::OfferPtr& offer) {
        const auto* entry = GetPurchaseSettings(offer);
        return entry && entry->product == product;
    };
    auto& pending = _shop->pendingSpecialOffersBought;
    pending.erase(std::remove_if(pending.begin(), pending.end(), sells), pending.end());
    if (sells(_shop->waitingForSpecialOfferBought)) {
        platform::Log::Info("SPECIAL OFFER = null (" + error + ")", this);
        _shop->waitingForSpecialOfferBought = nullptr;
    }
}

// --- the shop's cards ---

namespace {

// Null both for an empty reference and for an object without the component, so callers can skip
// either case with one check.
Views::SpecialOffersRefs* Card(const platform::Ref<platform::GameObject>& object) {
    return object ? object->GetComponent<Views::SpecialOffersRefs>() : nullptr;
}

// Cards need not have every part, so this helper and SetText pass over an absent one.
void Show(const platform::Ref<platform::GameObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}

void SetText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (text)
        text->text = value;
}

std::string LowerCase(std::string text) {
    // The unsigned char matters: tolower is undefined for negative values, which bytes of
    // non-ASCII text can have as plain char. The text is changed byte by byte, not by whole
    // characters.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

platform::GameObject* FirstActiveZone(const std::vector<Views::SpecialOfferResourceRefs>& blocks) {
    // Relies on DrawBlocks, which leaves blocks active only for an amount above 0; a resource that
    // the offer does not give therefore has no zone.
    for (const Views::SpecialOfferResourceRefs& block : blocks)
        if (block.obj && block.obj->ActiveSelf())
            return block.resourcesSpawnZone.Get();
    return nullptr;
}

void DrawBlocks(std::vector<Views::SpecialOfferResourceRefs>& blocks, int32_t amount, Data::EnumResourcesSize size,
                const char* typeKey) {
    // An offer that names no size gets the medium picture, since no picture would match None and
    // the block would be empty.
    if (size == Data::EnumResourcesSize::None)
        size = Data::EnumResourcesSize::Medium;
    for (Views::SpecialOfferResourceRefs& block : blocks) {
        Show(block.obj, amount > 0);
        for (const Views::ResourcesSizeRefs& picture : block.sizes)
            Show(picture.obj, picture.size == size);
        SetText(block.amountText, std::to_string(amount));
        if (block.typeText)
            block.typeText->text = LowerCase(Localization::Loc::Localize(typeKey));
    }
}

} // namespace

// Runs once from OnStart. It collects the character pictures of each card, inactive ones included,
// because DrawOffer has to be able to switch them on, and connects the buy buttons.
void SpecialOffersLogic::WireCards() {
    Views::ShopViewRefs* view = _shop->shopView.Get();
    if (!view)
        return;
    for (const auto& object : view->specialOffersViews) {
        Views::SpecialOffersRefs* card = Card(object);
        if (!card)
            continue;
        card->characters.clear();
        for (Views::CharacterAtSpecialOfferRefs* character :
             card->GetGameObject().GetComponentsInChildren<Views::CharacterAtSpecialOfferRefs>(true))
            card->characters.emplace_back(character);
        platform::Ref<Views::SpecialOffersRefs> ref(card);
        for (const auto& button : card->getBtns)
            if (button)
                _buttonListeners.emplace_back(button, button->onClick.AddListener([this, ref] {
                    if (Views::SpecialOffersRefs* clicked = ref.Get())
                        BuyBtnClicked(*clicked);
                }));
    }
}

// A running offer can hold older settings than the configuration, so the card prefers the ordered
// list. An offer that the list no longer contains is drawn with its own settings.
ShopFeature::OfferSettingsPtr SpecialOffersLogic::NewestSettings(const ShopFeature::OfferPtr& offer) const {
    for (const ShopFeature::OfferSettingsPtr& settings : _orderedOffers)
        if (settings->id == offer->settings->id)
            return settings;
    return offer->settings;
}

void SpecialOffersLogic::DrawSpecialOffersAtShop(bool force) {
    if (!_shop)
        return;
    const int language = static_cast<int>(Localization::LocalizationFeature::Language());
    // The lists are compared by pointer, which is enough because a change of offers replaces the
    // list. The language counts too, as the texts on the cards are localized when drawn.
    const bool same = _shop->openedShopPart == _openedShopPart && _shop->activeSpecialOffers == _activeSpecialOffers &&
                      language == _language;
    // Without force the cards are drawn only while the special offers part is open and something
    // has changed; opening that part is itself such a change.
    if (!force && (same || _shop->openedShopPart != Data::EnumShopPart::SpecialOffer))
        return;
    Views::ShopViewRefs* view = _shop->shopView.Get();
    if (!view)
        return;
    ShopFeature::Offers offers;
    // Offers with a placement of their own are shown elsewhere and get no card here.
    if (_shop->activeSpecialOffers)
        for (const ShopFeature::OfferPtr& offer : *_shop->activeSpecialOffers)
            if (offer && offer->settings && offer->settings->placement == EnumSpecialOfferPlacement::None)
                offers.push_back(offer);
    std::stable_sort(offers.begin(), offers.end(), [](const ShopFeature::OfferPtr& a, const ShopFeature::OfferPtr& b) {
        return a->settings->priority > b->settings->priority;
    });
    bool anyShown = false;
    float lastShownTop = 0;
    for (size_t i = 0; i < view->specialOffersViews.size(); ++i) {
        const auto& object = view->specialOffersViews[i];
        Views::SpecialOffersRefs* card = Card(object);
        if (!card)
            continue;
        // Card i shows offer i. With five cards and two offers the last three cards are hidden;
        // offers beyond the number of cards are not drawn.
        if (i >= offers.size()) {
            object->SetActive(false);
            continue;
        }
        object->SetActive(true);
        anyShown = true;
        lastShownTop = std::max(lastShownTop, object->GetTransform().localPosition.y);
        DrawOffer(*card, offers[i]);
    }
    // The list reaches one view's height below the top of its last card, so that the window can bring any
    // card, a new offer's among them, to the top of the list.
    if (Common::MyScrollRect* list = view->specialOffersScroll.Get(); list && list->content)
        list->content->GetTransform().size.y =
            lastShownTop + platform::ui::RectTransform::RectSize(list->View()).y;
    _shop->OnSpecialOffersRebuild.Invoke();
    const bool bakeryLocked = _items && _items->field == Items::Data::EnumField::Bakery;
    // With no offer left to show, an open shop moves on to its energy part instead of staying on
    // an empty one, except while the bakery field is in use.
    if (!anyShown && _views && _views->IsActiveOrWaiting(ViewId::Shop) && !bakeryLocked) {
        _shop->OnShopPartOpened.Invoke(Data::EnumShopPart::Energy);
        _shop->shopPartToOpen = Data::EnumShopPart::Energy;
    }
}

void SpecialOffersLogic::DrawItemWithMultiplier(Items::Refs::ItemWithMultiplierRefs& refs,
                                                const Items::Data::ItemTypeAndLevelPack& item) {
    if (item.type == Items::Data::EnumItemType::None)
        return;
    refs.item = item.TypeAndLevel();
    if (refs.itemImage && _items)
        refs.itemImage->sprite = _items->GetItemSprite(item.TypeAndLevel(), false);
    if (refs.multiplierText) {
        // A single item carries no multiplier, so "x1" is written but not shown.
        refs.multiplierText->GetGameObject().SetActive(item.count > 1);
        refs.multiplierText->text = "x" + std::to_string(item.count);
    }
}

// Fills a card from the newest settings of the offer. Cards are reused for different offers, so
// most parts are switched both on and off here, whatever the previous offer left behind.
void SpecialOffersLogic::DrawOffer(Views::SpecialOffersRefs& card, const ShopFeature::OfferPtr& offer) {
    const ShopFeature::OfferSettingsPtr settings = NewestSettings(offer);
    const Data::SpecialOfferSettings& s = *settings;
    // The card keeps the running offer itself and not the settings, because the countdown and the
    // purchase need its start and its remaining time.
    card.data = offer;
    if (card.idText) {
        card.idText->GetGameObject().SetActive(framework::DevFeature::IsOn(_dev.Get()));
        card.idText->text = s.id;
    }
    SetText(card.headerText, Localization::Loc::Localize(s.header.empty() ? "special_offer" : s.header));
    for (const auto& object : card.bonusObjs)
        Show(object, s.type == Data::EnumSpecialOffer::Bonus);
    // An offer without a type is drawn as a sale.
    for (const auto& object : card.saleObjs)
        Show(object, s.type == Data::EnumSpecialOffer::Sale || s.type == Data::EnumSpecialOffer::None);
    for (const auto& picture : card.characters)
        if (Views::CharacterAtSpecialOfferRefs* character = picture.Get())
            character->GetGameObject().SetActive(character->character == s.character && character->offer == s.type);
    if (platform::ui::Mask* mask = card.characterMask.Get())
        mask->SetEnabled(s.type == Data::EnumSpecialOffer::Bonus);
    DrawBlocks(card.emeraldsPacks, s.emeralds, s.emeraldsSize, "gems");
    DrawBlocks(card.coinsPacks, s.coins, s.coinsSize, "coins");
    if (s.type == Data::EnumSpecialOffer::Bonus && s.coins > 0) {
        // In a bonus offer the coins are the main goods only when there are no emeralds: 500 coins
        // alone use the main block, while 500 coins beside 100 emeralds use the bonus block.
        if (s.emeralds <= 0) {
            Show(card.coinsMainObj, true);
            Show(card.coinsBonusObj, false);
        } else {
            Show(card.coinsMainObj, false);
            Show(card.coinsBonusObj, true);
        }
    }
    DrawBlocks(card.energyPacks, s.energy, s.energySize, "energy");
    Show(card.itemsObj, !s.items.empty());
    for (size_t j = 0; j < card.items.size(); ++j) {
        Items::Refs::ItemWithMultiplierRefs* view = card.items[j].Get();
        if (!view)
            continue;
        const bool has = j < s.items.size();
        view->GetGameObject().SetActive(has);
        // The multiplier and the info button sit in frames of their own, which have to go with the
        // item. DrawItemWithMultiplier then decides about the text within its frame.
        if (view->multiplierText && view->multiplierText->GetGameObject().Parent())
            view->multiplierText->GetGameObject().Parent()->SetActive(has);
        if (view->infoBtn && view->infoBtn->GetGameObject().Parent())
            view->infoBtn->GetGameObject().Parent()->SetActive(has);
        if (has)
            DrawItemWithMultiplier(*view, s.items[j]);
    }
    bool gnome = false;
    // The note belongs to an offer whose only item is a gnome; beside other items it is left out.
    if (s.items.size() == 1 && s.items[0].type == Items::Data::EnumItemType::Gnome && _items) {
        // A level without a booster in the settings is logged and shows no note.
        const auto& boosters = _items->settings.gnomeCooldownBoosters;
        const int32_t level = s.items[0].level;
        // Levels count from 1 and the boosters from 0, so level 2 reads entry 1. The value is
        // divided by 60 for the text: 3600 is shown as 60. The check on the level also keeps the
        // index within the list.
        if (level >= 1 && static_cast<size_t>(level) <= boosters.size()) {
            gnome = true;
            SetText(card.gnomeAtItemsText,
                    Localization::Loc::Localize("skip_generator_timer", std::to_string(boosters[level - 1] / 60)));
        } else {
            platform::Log::Error("Special offer " + s.id + ": no gnome cooldown booster for level " +
                                     std::to_string(level) + "; the note is left out",
                                 this);
        }
    }
    Show(card.gnomeAtItemsObj, gnome);
    const bool bonus = s.bonus.type != Items::Data::EnumItemType::None;
    for (const auto& ref : card.bonuses) {
        Items::Refs::ItemWithMultiplierRefs* view = ref.Get();
        if (!view)
            continue;
        view->GetGameObject().SetActive(bonus);
        if (bonus)
            DrawItemWithMultiplier(*view, s.bonus);
    }
    if (card.bonusText) {
        card.bonusText->GetGameObject().SetActive(bonus);
        if (bonus && _items)
            card.bonusText->text =
                _items->GetItemName(s.bonus.TypeAndLevel(), false) + "\n" + Localization::Loc::Localize("as_bonus");
    }
    std::string discount = Localization::Loc::Localize("sale");
    // A discount of 30 adds a second line "30%" below the word for sale; with 0 the word stands
    // alone.
    if (s.discount != 0)
        discount += "\n" + std::to_string(s.discount) + "%";
    SetText(card.discountText, discount);
    // The same choice of key as in GetPurchaseSettings; the two have to agree, or the card would
    // show another price than the one charged.
    const std::string& key = s.purchaseKeyWithDiscount.empty() ? s.purchaseKeyFullPrice : s.purchaseKeyWithDiscount;
    const std::string cost = _purchases ? _purchases->GetProductKeyCost(key) : std::string();
    for (const auto& text : card.costsTexts)
        SetText(text, cost);
    // The full price is shown for comparison only when a discounted one stands beside it.
    const bool both = !s.purchaseKeyWithDiscount.empty() && !s.purchaseKeyFullPrice.empty();
    const std::string fullCost =
        both && _purchases ? _purchases->GetProductKeyCost(s.purchaseKeyFullPrice) : std::string();
    for (const auto& text : card.costsWithoutDiscountTexts) {
        if (!text)
            continue;
        text->GetGameObject().SetActive(both);
        text->text = fullCost;
    }
}

void SpecialOffersLogic::RefreshCountdowns() {
    Views::ShopViewRefs* view = _shop->shopView.Get();
    if (!view)
        return;
    for (const auto& object : view->specialOffersViews) {
        Views::SpecialOffersRefs* card = Card(object);
        // A card that has not been drawn yet holds no offer and is skipped.
        if (!card || !card->timeLeftText || !card->data)
            continue;
        card->timeLeftText->GetGameObject().SetActive(card->data->secondsLeft != -1);
        card->timeLeftText->SetTime(std::max(0.0f, card->data->secondsLeft));
    }
}

// Notes where the goods are to come from before the callback starts the purchase. The payout
// happens later in Grant, which reads _itemsSources.
void SpecialOffersLogic::BuyBtnClicked(Views::SpecialOffersRefs& view) {
    _shop->emeraldsSource = FirstActiveZone(view.emeraldsPacks);
    _shop->moneySource = FirstActiveZone(view.coinsPacks);
    if (_energy)
        _energy->energySource = FirstActiveZone(view.energyPacks);
    _itemsSources.clear();
    for (const auto& ref : view.items) {
        const Items::Refs::ItemWithMultiplierRefs* item = ref.Get();
        // An entry is added even for a missing item or zone, so that index i here stays the index
        // of item i in Grant.
        _itemsSources.push_back(item && item->spawnZone ? platform::ui::RectTransform::WorldRect(*item->spawnZone)
                                                        : platform::Rect{});
    }
    _shop->OnBuySpecialOfferCallback.Invoke(view.data);
}

} // namespace Shop::Logic

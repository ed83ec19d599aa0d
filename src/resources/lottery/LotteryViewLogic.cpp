/*
 * Runs the lottery on fixed daily slots worked out from the clock. Each frame, once the saved data
 * is loaded, the current slot is written to the energy feature, and the tiles, the window and the
 * counter's mark are then drawn from that shared state. A tap on a gift grants the energy at once
 * and only afterwards plays the opening of the gifts through delayed calls, so closing the window
 * early costs the player nothing but the show. The flag lotteryIsPlayingEffects ties these
 * together: it blocks another play and keeps the result visible until the window closes.
 */
#include "resources/lottery/LotteryViewLogic.h"

#include "shop/views/ShopViewRefs.h"

#include "resources/energy/EnergyViewRefs.h"
#include "wallet/energy/views/LotteryViewRefs.h"

#include "common/DelayedCallUtil.h"
#include "common/RandomHelper.h"
#include "core/localization/Loc.h"
#include "views/EnumView.h"
#include "views/ViewRefs.h"

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Lottery {

namespace {

using ::Views::Data::EnumView;

// One tick is 100 nanoseconds, so a minute has 60 times 10,000,000 of them.
constexpr float TicksPerMinute = 600'000'000.0f;

// Acts only on a change, because the refresh methods call it every frame with mostly unchanged
// values. A null object is accepted, so optional widgets need no check at the call.
void SetShown(platform::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

LotteryViewLogic::LotteryViewLogic() = default;
LotteryViewLogic::~LotteryViewLogic() = default;

// Divides the day into slots starting at 8, 12, 17 and 21 o'clock, lasting 240, 300, 240 and 660
// minutes, which add up to 1440. The length doubles as the cooldown, since the next slot starts
// when this one ends. A changed start therefore needs a changed length on both sides of it.
LotteryViewLogic::Slot LotteryViewLogic::SlotAt(int64_t now) {
    const int64_t midnight = now - now % platform::TicksPerDay;
    const int64_t hour = (now - midnight) / platform::TicksPerHour;
    if (hour >= 21)
        return {midnight + 21 * platform::TicksPerHour, 660};
    if (hour >= 17)
        return {midnight + 17 * platform::TicksPerHour, 240};
    if (hour >= 12)
        return {midnight + 12 * platform::TicksPerHour, 300};
    if (hour >= 8)
        return {midnight + 8 * platform::TicksPerHour, 240};
    // Before 8 o'clock the slot is the one that began the evening before: at 02:30 it started at
    // 21:00 yesterday, 3 hours before midnight, and its 660 minutes end at 08:00.
    return {midnight - 3 * platform::TicksPerHour, 660};
}

// Whether the slot was played is derived from the time of the last play, so nothing has to be
// reset when a slot ends. A play at 12:05 is later than the 12:00 start and counts until 17:00;
// then the start moves past it and the new slot is unplayed.
void LotteryViewLogic::UpdateLotteryReadyTicks(Energy::EnergyFeature& energy, int64_t now) {
    const Slot slot = SlotAt(now);
    energy.lotteryReadyTicks = slot.startTicks;
    energy.lotteryCooldown = slot.cooldownMinutes;
    // A play after the slot's start, even one "later" than now when the clock was moved back.
    energy.lotteryPlayed = energy.lotteryPlayedTicks > slot.startTicks;
}

// Reads the slot fields, so UpdateLotteryReadyTicks has to have run for the same moment. A player
// who has never played may do so at any time. Later plays are open only during the first
// lotteryDuration minutes of a slot: with a duration of 60, the 12:00 slot is open at 12:59 and
// shut from 13:00 until 17:00.
bool LotteryViewLogic::IsLotteryReady(const Energy::EnergyFeature& energy, int64_t now) {
    if (!energy.lotteryPlayedOnce)
        return true;
    const float minutes = static_cast<float>(now - energy.lotteryReadyTicks) / TicksPerMinute;
    return minutes < static_cast<float>(energy.settings.lottery.lotteryDuration) && !energy.lotteryPlayed;
}

void LotteryViewLogic::OnAwake() {
    if (LotteryOfferRefs* tile = offer.Get(); tile && tile->getBtn)
        _offerListener = tile->getBtn->onClick.AddListener([this] { ShowView(); });
    if (LotteryViewRefs* window = refs.Get())
        for (const auto& gift : window->gifts) {
            platform::Ref<GiftAtLotteryViewRefs> ref = gift;
            // A gift without a button still gets an entry, -1, so that the ids keep the same
            // indexes as the gifts. OnDestroyed relies on that match.
            _giftListeners.push_back(gift && gift->btn ? gift->btn->onClick.AddListener([this, ref] {
                if (GiftAtLotteryViewRefs* g = ref.Get())
                    GiftClicked(*g);
            })
                                                       : -1);
        }
    if (_views)
        _onSetActive =
            _views->OnSetActive.Subscribe([this](EnumView view, bool isActive) { ViewSetActive(view, isActive); });
    if (_saveAndLoad)
        _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool) {
            // Until this is set OnUpdate does nothing, and the counter's mark does not treat the
            // lottery as ready.
            _dataLoaded = true;
            if (_energy && _energy->settings.lottery.energiesPacksForLottery.empty())
                platform::Log::Error("Lottery settings: energiesPacksForLottery is empty; a play wins only the "
                                     "first-time amounts");
        });
    Common::DelayedCallUtil::DelayedCall(*this, 1.0f, [this] { RefreshEnergyView(); });
}

// Detaches the taps from both tiles and the gifts. A listener id below zero means nothing was
// attached, and tiles or gifts that are already gone are skipped.
void LotteryViewLogic::OnDestroyed() {
    if (LotteryOfferRefs* tile = offer.Get(); tile && tile->getBtn && _offerListener >= 0)
        tile->getBtn->onClick.RemoveListener(_offerListener);
    if (LotteryOfferRefs* tile = _shopOffer.Get(); tile && tile->getBtn && _shopOfferListener >= 0)
        tile->getBtn->onClick.RemoveListener(_shopOfferListener);
    if (LotteryViewRefs* window = refs.Get())
        for (size_t i = 0; i < window->gifts.size() && i < _giftListeners.size(); ++i)
            if (GiftAtLotteryViewRefs* gift = window->gifts[i].Get(); gift && gift->btn && _giftListeners[i] >= 0)
                gift->btn->onClick.RemoveListener(_giftListeners[i]);
    _onSetActive.Disconnect();
    _onAllDataLoaded.Disconnect();
}

int64_t LotteryViewLogic::Now() const {
    return Time::NowOr(_time.Get(), 0);
}

// Needs _energy, which its callers get checked by OnUpdate. The subtraction is done on whole ticks
// before the conversion, because a float keeps only about seven digits and would lose the minutes
// in a full timestamp.
float LotteryViewLogic::MinutesSinceSlotStart() const {
    return static_cast<float>(Now() - _energy->lotteryReadyTicks) / TicksPerMinute;
}

void LotteryViewLogic::OnUpdate() {
    if (!_dataLoaded || !_energy)
        return;
    // Comes first, since all the refreshes below read the slot fields written here.
    UpdateLotteryReadyTicks(*_energy, Now());
    BindShopTile();
    // The tiles are refreshed only while a window that can show one is open.
    if (_views && (_views->IsActive(EnumView::GetMoreEnergy) || _views->IsActive(EnumView::Shop) ||
                   _views->IsActive(EnumView::ExtendedShop))) {
        if (LotteryOfferRefs* tile = offer.Get())
            RefreshOfferView(*tile);
        if (LotteryOfferRefs* tile = _shopOffer.Get())
            RefreshOfferView(*tile);
    }
    RefreshLotteryView();
    // The ad feature tells no one when an ad has loaded, nor the subscription when it changes: the mark is
    // kept up to date here instead.
    RefreshEnergyView();
}

// Tried each frame until the shop's view exists. The flag is set even when that view has no tile,
// so the search ends there and the listener is added only once.
void LotteryViewLogic::BindShopTile() {
    if (_shopTileBound || !_shop || !_shop->shopView)
        return;
    _shopTileBound = true;
    _shopOffer = _shop->shopView->lotteryOffer;
    if (LotteryOfferRefs* tile = _shopOffer.Get(); tile && tile->getBtn)
        _shopOfferListener = tile->getBtn->onClick.AddListener([this] { ShowView(); });
}

// Opens the window whether or not a play is possible; outside a claimable slot RefreshLotteryView
// covers the gifts and shows the time left. Each opening starts with all gifts closed and the
// request to pick.
void LotteryViewLogic::ShowView() {
    if (_views)
        _views->SetActive(EnumView::Lottery, true);
    if (!_energy)
        return;
    _energy->lotteryWasPlayedAtLastViewOpen = false;
    LotteryViewRefs* window = refs.Get();
    if (!window)
        return;
    // Opened from the shop's tile too, whose window lies later on the same canvas: drawn over it.
    if (window->view)
        window->view->GetGameObject().SetAsLastSibling();
    for (const auto& gift : window->gifts) {
        if (!gift)
            continue;
        gift->isOpened = false;
        SetShown(gift->energyObj.Get(), gift->isOpened);
        SetShown(gift->giftObj.Get(), !gift->isOpened);
        // Holds the last win for now, but on the hidden open face; OpenGiftEffect overwrites it
        // before that face is shown.
        if (gift->energyText)
            gift->energyText->text = std::to_string(_energy->energyForLastLottery);
    }
    if (platform::ui::Text* pick = window->winEnergyText.Get())
        pick->text = Localization::Loc::Localize("lottery_pick_a_gift");
    const auto& packs = _energy->settings.lottery.energiesPacksForLottery;
    // An empty list has no largest element to read, so the line is then left as it was.
    if (window->maxEnergyText && !packs.empty())
        window->maxEnergyText->text = Localization::Loc::Localize(
            "lottery_max_energy", std::to_string(*std::max_element(packs.begin(), packs.end())));
}

// Decides the win, grants it and marks the slot as played in a single call, and leaves only
// visuals to the delayed calls. If there is nothing to draw from, it returns before any state has
// changed.
void LotteryViewLogic::GiftClicked(GiftAtLotteryViewRefs& gift) {
    if (!_energy)
        return;
    // The window's cover is only a picture: the lottery itself refuses a play outside a claimable slot.
    UpdateLotteryReadyTicks(*_energy, Now());
    if (_energy->lotteryIsPlayingEffects || !IsLotteryReady(*_energy, Now()))
        return;
    LotteryViewRefs* window = refs.Get();
    // A second barrier after the readiness check: once a gift is open, the others cannot be picked
    // until ShowView closes them again.
    if (window && std::any_of(window->gifts.begin(), window->gifts.end(),
                              [](const platform::Ref<GiftAtLotteryViewRefs>& g) { return g && g->isOpened; }))
        return;
    const auto& settings = _energy->settings.lottery;
    // A copy, because the drawn amount is removed from it and the remainder becomes the content of
    // the other gifts.
    std::vector<int32_t> rest = settings.energiesPacksForLottery;
    int32_t win = 0;
    const int32_t count = _energy->lotteryPlayedCount;
    // The first plays follow a fixed list: with 2 entries there, plays 0 and 1 take them in order
    // and play 2 is the first random one.
    if (count >= 0 && static_cast<size_t>(count) < settings.energiesForLotteryFirstTime.size())
        win = settings.energiesForLotteryFirstTime[static_cast<size_t>(count)];
    else if (!rest.empty())
        win = Helpers::RandomHelper::RandomElement(rest);
    else {
        platform::Log::Error("The lottery has no energy packs to draw from; nothing is played");
        return;
    }
    // Removes one occurrence only: {10, 20, 20, 50} with a win of 20 leaves {10, 20, 50}. A
    // first-time amount that is not among the packs removes nothing.
    if (auto found = std::find(rest.begin(), rest.end(), win); found != rest.end())
        rest.erase(found);

    gift.isOpened = true;
    _energy->energyForLastLottery = win;
    _energy->lotteryPlayedCount = count + 1;
    // The energy is posted before any effect starts, so a window closed halfway cannot lose it.
    _energy->PostTransaction(std::make_shared<const Energy::Data::EnergyTransaction>(
                                 "energy_for_lottery", Energy::Data::EnumEnergyChangeCategory::Lottery, win, false),
                             gift.collectableSpawnZone);
    _energy->lotteryPlayedTicks = Now();
    _energy->lotteryPlayedOnce = true;
    // Set here as well as derived in OnUpdate, so the slot counts as used right away and not only
    // from the next frame.
    _energy->lotteryPlayed = true;
    // Without this flag the window would show its cover and the come-back text over the result, as
    // the slot is no longer claimable.
    _energy->lotteryIsPlayingEffects = true;
    OpenGiftEffect(gift, win, true);
    // "Pick a gift!" is no longer true: the window, and the message that outlasts it, say what was won.
    const std::string won = Localization::Loc::Localize("lottery_won", std::to_string(win));
    if (window)
        if (platform::ui::Text* pick = window->winEnergyText.Get())
            pick->text = won;
    GetEngine().GetDevice().ShowToast(won);
    _energy->lotteryWasPlayedAtLastViewOpen = true;
    // `rest` is captured by value, since this call has returned by the time the gifts open.
    Common::DelayedCallUtil::DelayedCall(*this, settings.openOtherGiftsDelay, [this, rest] { OpenOtherGifts(rest); });
    // HideView stops the calls still pending, so this delay has to be long enough for the other
    // gifts to open first.
    Common::DelayedCallUtil::DelayedCall(*this, settings.afterOpenGiftHideViewDelay, [this] { HideView(); });
}

// Before the first play, only the red mark is shown. After it, either the ready line with the mark
// or the cooldown line is.
void LotteryViewLogic::RefreshOfferView(LotteryOfferRefs& tile) {
    const bool ready = IsLotteryReady(*_energy, Now());
    const bool playedBefore = _energy->lotteryPlayedOnce;
    const float minutes = MinutesSinceSlotStart();
    SetShown(tile.readyObj.Get(), ready && playedBefore);
    SetShown(tile.redPointObj.Get(), ready || !playedBefore);
    SetShown(tile.onCooldownObj.Get(), !ready && playedBefore);
    const float duration = static_cast<float>(_energy->settings.lottery.lotteryDuration);
    if (_items && tile.readyTimeLeftText)
        tile.readyTimeLeftText->text = Localization::Loc::Localize(
            "disappears_in", _items->SecondsToString((duration - minutes) * 60.0f, false, false));
    // Counts down to the next slot: at 14:00 in the 12:00 slot, 300 less 120 minutes leaves 10800
    // seconds, until 17:00.
    if (_items && tile.cooldownText)
        tile.cooldownText->text = Localization::Loc::Localize(
            "get_lucky_in", _items->SecondsToString((_energy->lotteryCooldown - minutes) * 60.0f, false, false));
    if (tile.getBtn)
        tile.getBtn->SetFakeDisabled(!ready);
}

// Does nothing while the window is closed. The cover and come-back text are one state, the message
// line the other, and they switch together.
void LotteryViewLogic::RefreshLotteryView() {
    LotteryViewRefs* window = refs.Get();
    if (!window || !_views || !_views->IsActive(EnumView::Lottery))
        return;
    const float minutes = MinutesSinceSlotStart();
    if (window->timeLeftText)
        window->timeLeftText->SetTime((_energy->lotteryCooldown - minutes) * 60.0f);
    const bool open = IsLotteryReady(*_energy, Now()) || _energy->lotteryIsPlayingEffects;
    SetShown(window->comeBackLaterTextObj.Get(), !open);
    SetShown(window->coverObj.Get(), !open);
    SetShown(window->winEnergyTextObj.Get(), open);
}

// Runs for every way of closing the window, not only HideView. If the playing flag were left set
// here, GiftClicked would refuse all later plays.
void LotteryViewLogic::ViewSetActive(EnumView view, bool isActive) {
    if (view == EnumView::Lottery && !isActive) {
        // The rest of the sequence is dropped; the win was granted at the tap.
        StopAllRoutines();
        if (LotteryViewRefs* window = refs.Get(); window && window->view)
            window->view->isActive = false;
        if (_energy)
            _energy->lotteryIsPlayingEffects = false;
    }
    RefreshEnergyView();
}

// Sets the counter's mark from two independent reasons, a lottery to play or a rewarded ad waiting
// for a subscriber. It also runs before the data is loaded, from view events and the delayed call
// in OnAwake.
void LotteryViewLogic::RefreshEnergyView() {
    if (!_energy)
        return;
    bool subscriberMark = false;
    if (_ads && _ads->AdReady(Ads::Data::EnumAdType::Rewarded, Ads::Data::EnumAdPlacementType::GetMoreEnergy)) {
        // While an ad is ready and the window is closed, the watched flag is cleared, so a
        // subscriber's mark comes back after leaving the window. While it is open, the flag is
        // left alone.
        if (!_views || !_views->IsActive(EnumView::GetMoreEnergy))
            _energy->isGetMoreEnergyWatched = false;
        subscriberMark = _subscription && _subscription->isActive && !_energy->isGetMoreEnergyWatched;
    }
    Energy::EnergyViewRefs* counter = _energy->energyView.Get();
    if (!counter)
        return;
    const bool ready = _dataLoaded && IsLotteryReady(*_energy, Now());
    SetShown(counter->redPointObj.Get(), ready || !_energy->lotteryPlayedOnce || subscriberMark);
}

// Changes only what the gift shows and leaves isOpened alone, so the gifts revealed afterwards do
// not count as picked. It uses _energy unchecked; the path from GiftClicked has checked it.
void LotteryViewLogic::OpenGiftEffect(GiftAtLotteryViewRefs& gift, int32_t amount, bool strong) {
    SetShown(gift.energyObj.Get(), true);
    SetShown(gift.giftObj.Get(), false);
    if (gift.energyText)
        gift.energyText->text = std::to_string(amount);
    const auto& possible = _energy->settings.lottery.possibleEnergyPacks;
    const auto found = std::find(possible.begin(), possible.end(), amount);
    if (found == possible.end())
        platform::Log::Error("Lottery settings: the amount " + std::to_string(amount) +
                             " has no picture in possibleEnergyPacks");
    // For an amount missing from the list the index equals the list's length, so no picture of a
    // matching set is shown and only the number remains. With {10, 20, 50}, an amount of 20 gives
    // index 1.
    const size_t index = static_cast<size_t>(found - possible.begin());
    for (size_t i = 0; i < gift.energyImages.size(); ++i)
        SetShown(gift.energyImages[i].Get(), i == index);
    SetShown((strong ? gift.psStrong : gift.psWeak).Get(), true);
}

// Deals the amounts not won to the gifts not picked, in gift order. It works on its own copy of
// `rest`, taking each dealt amount out so that none is shown more often than the settings list it.
void LotteryViewLogic::OpenOtherGifts(std::vector<int32_t> rest) {
    LotteryViewRefs* window = refs.Get();
    if (!window)
        return;
    float delay = 0;
    for (const auto& gift : window->gifts) {
        if (!gift || gift->isOpened)
            continue;
        // Stops at the first gift without an amount; the ones already scheduled still open.
        if (rest.empty()) {
            platform::Log::Error("Lottery settings: fewer energy packs than gifts; the rest stay closed");
            return;
        }
        const size_t pick = static_cast<size_t>(Helpers::RandomHelper::Random(static_cast<int>(rest.size())));
        const int32_t amount = rest[pick];
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(pick));
        platform::Ref<GiftAtLotteryViewRefs> ref = gift;
        Common::DelayedCallUtil::DelayedCall(*this, delay, [this, ref, amount] {
            if (GiftAtLotteryViewRefs* g = ref.Get())
                OpenGiftEffect(*g, amount, false);
        });
        // Staggers the gifts: with an offset of 0.3 the first opens after 0 seconds and the second
        // after 0.3.
        delay += _energy->settings.lottery.openOtherGiftsOffset;
    }
}

// Ends the sequence itself and does not depend on the view event, so the flag is cleared even
// without a views feature. When the event does arrive, ViewSetActive repeats the same steps
// without further effect.
void LotteryViewLogic::HideView() {
    StopAllRoutines();
    if (_energy)
        _energy->lotteryIsPlayingEffects = false;
    if (_views)
        _views->SetActive(EnumView::Lottery, false);
}

} // namespace Lottery

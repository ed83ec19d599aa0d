/*
 * Keeps one view in step with the selected item and turns its buttons into skips. An update copies
 * the selection and its remaining minutes into the view, opens it for a pending request, fills it
 * while open and closes it once nothing is left. Emeralds, adverts and the free skip all end in
 * MoveBack, which changes the item's stamp and not the view, so the shown minutes drop only once
 * the item's time is refreshed. Payments and adverts finish in callbacks, which look the view up
 * afresh.
 */
#include "items/logic/SkipCooldownsViewLogic.h"

#include "items/logic/ItemsClock.h"
#include "items/refs/ItemRefs.h"
#include "items/refs/SkipCooldownsViewRefs.h"
#include "items/settings/RecipeSettings.h"

#include "common/DelayedCallUtil.h"
#include "core/audio/SoundData.h"
#include "core/localization/Loc.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "views/TimeText.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Items::Logic {

using Ads::Data::EnumAdPlacementType;
using Ads::Data::EnumAdType;
using Refs::ItemRefs;
using Refs::SkipCooldownsViewRefs;

namespace {

// Ten million ticks a second for sixty seconds. A double holds the product in MoveBack to the
// tick, where a float's 24 significant bits would round it.
constexpr double TicksPerMinute = 600'000'000.0;

template <class T> void Show(const platform::Ref<T>& widget, bool shown) {
    if (widget && widget->GetGameObject().ActiveSelf() != shown)
        widget->GetGameObject().SetActive(shown);
}

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

// The thresholds must ascend, because the scan stops at the first one the wait does not exceed and
// uses its index for the price. With thresholds 60 and 300 and prices 1, 3 and 5, a wait of 60
// seconds costs 1, 61 costs 3 and 400 costs 5.
int32_t SkipCooldownsViewLogic::SkipPriceInEmeralds(float seconds, const std::vector<int32_t>& thresholds,
                                                    const std::vector<int32_t>& prices) {
    size_t index = 0;
    while (index < thresholds.size() && seconds > static_cast<float>(thresholds[index]))
        ++index;
    if (prices.empty()) {
        platform::Log::Error("Skip cooldown: the settings have no emerald prices; the skip cannot be bought");
        // A negative result means no price: Fill hides the emerald button and SkipByEmeralds stops
        // before it makes a transaction.
        return -1;
    }
    if (index >= prices.size()) {
        platform::Log::Error(
            fmt::format("Skip cooldown: no emerald price for threshold {0}; the last price is used", index));
        // With thresholds 60 and 300 but only the prices 1 and 3, a wait of 400 seconds gives
        // index 2, so index 1 is used and it costs 3. An empty list has to be ruled out first, or
        // the subtraction would wrap round.
        index = prices.size() - 1;
    }
    return prices[index];
}

void SkipCooldownsViewLogic::OnAwake() {
    if (_ads)
        _onWatched = _ads->AdWatched().Subscribe([this](bool watched) { OnAdWatched(watched); });
    if (_items)
        _onSelection = _items->OnCellSelectionChanged.Subscribe([this](const CellSelection&) { OnSelectionChanged(); });
    SkipCooldownsViewRefs* view = View();
    if (!view)
        return;
    auto wire = [this](const platform::Ref<platform::ui::Button>& button, void (SkipCooldownsViewLogic::*action)()) {
        if (button)
            button->onClick.AddListener([this, action] { (this->*action)(); });
    };
    wire(view->skipByEmeraldsBtn, &SkipCooldownsViewLogic::SkipByEmeralds);
    wire(view->skipFullByAdBtn, &SkipCooldownsViewLogic::SkipByAd);
    // The advert and subscription buttons share one action: how much comes off is settled in
    // OnAdWatched by the subscription at that moment, not by the button pressed.
    wire(view->skipPartByAdBtn, &SkipCooldownsViewLogic::SkipByAd);
    wire(view->skipFullBySubscriptionBtn, &SkipCooldownsViewLogic::SkipByAd);
    wire(view->skipPartBySubscriptionBtn, &SkipCooldownsViewLogic::SkipByAd);
    wire(view->skipForFreeBtn, &SkipCooldownsViewLogic::SkipForFree);
}

void SkipCooldownsViewLogic::OnDestroyed() {
    _onWatched.Disconnect();
    _onSelection.Disconnect();
}

// A non-null result also proves that _items is set, which the helpers taking a view rely on when
// they read its settings.
SkipCooldownsViewRefs* SkipCooldownsViewLogic::View() const {
    return _items ? _items->skipCooldownsView.Get() : nullptr;
}

bool SkipCooldownsViewLogic::IsMortar(const Data::BoardItem& item) const {
    return item.data && item.data->typeAndLevel.type == Data::EnumItemType::Mortar;
}

float SkipCooldownsViewLogic::SecondsLeft(const SkipCooldownsViewRefs& view) const {
    return view.cooldownTimeLeftInMinutes * 60.0f;
}

// The limit itself counts as free. ShouldOpen refuses such a wait, but a pop-up that is already
// open switches to the free button once the wait has run down this far.
bool SkipCooldownsViewLogic::IsFree(float secondsLeft) const {
    return secondsLeft <= _items->settings.skipGeneratorCooldownForFreeSeconds;
}

bool SkipCooldownsViewLogic::IsOpen(const SkipCooldownsViewRefs& view) const {
    return view.view && view.view->isActive;
}

// Closing also lets go of the item, so the button handlers do nothing until FollowTheSelectedItem
// sets it again.
void SkipCooldownsViewLogic::Open(SkipCooldownsViewRefs& view, bool isActive) {
    if (!isActive)
        view.item = nullptr;
    if (view.view)
        view.view->isActive = isActive;
}

void SkipCooldownsViewLogic::OnUpdate() {
    SkipCooldownsViewRefs* view = View();
    if (!view)
        return;
    FollowTheSelectedItem(*view);
    // Without the flag, opening is left to OnSelectionChanged; otherwise a pop-up closed over a
    // still selected item would reopen on the next update.
    if (_items->recipeCompleteBtnClicked)
        OpenWhenAsked(*view);
    if (IsOpen(*view) && view->item)
        Fill(*view);
    // The item is tested as well, because after a deselection the view still holds the previous
    // item's minutes.
    if (!view->item || view->cooldownTimeLeftInMinutes <= 0)
        Open(*view, false);
}

void SkipCooldownsViewLogic::OnSelectionChanged() {
    SkipCooldownsViewRefs* view = IsSystemActiveAndEnabled() ? View() : nullptr;
    if (!view)
        return;
    FollowTheSelectedItem(*view);
    OpenWhenAsked(*view);
}

// Brings both kinds of wait to minutes: a mortar with 90 seconds of cooking left gives 1.5, while
// other items already store minutes.
void SkipCooldownsViewLogic::FollowTheSelectedItem(SkipCooldownsViewRefs& view) const {
    view.item = _items->selectedItem;
    if (view.item && view.item->record->data && view.item->record->data->typeAndLevel.type != Data::EnumItemType::None)
        view.cooldownTimeLeftInMinutes = IsMortar(*view.item->record) ? view.item->record->cookRecipeSecondsLeft / 60.0f
                                                              : view.item->record->data->cooldownTimeLeftInMinutes;
}

void SkipCooldownsViewLogic::OpenWhenAsked(SkipCooldownsViewRefs& view) {
    if (!ShouldOpen(view))
        return;
    Open(view, true);
    // Cleared only on opening, so a request that ShouldOpen turned down stays set and is tried
    // again on the next update.
    _items->recipeCompleteBtnClicked = false;
}

bool SkipCooldownsViewLogic::ShouldOpen(const SkipCooldownsViewRefs& view) const {
    const ItemRefs* item = view.item;
    if (!item || !item->record->data)
        return false;
    // Shorter waits were skipped for free by the tap itself.
    if (SecondsLeft(view) <= _items->settings.skipGeneratorCooldownForFreeSeconds)
        return false;
    if (IsMortar(*item->record) && !_items->recipeCompleteBtnClicked)
        return false;
    // The tap that empties a generator does not open it.
    const int64_t sinceEmptied = ItemsClock::Now(_time.Get()) - item->record->data->lastEmptyfiedTicks;
    // A tap 0.3 seconds after that stamp is refused, one a full second after it is accepted.
    return sinceEmptied >= platform::TicksPerSecond;
}

void SkipCooldownsViewLogic::Fill(SkipCooldownsViewRefs& view) {
    const ItemsFeature& items = *_items;
    const ItemRefs& item = *view.item;
    const bool mortar = IsMortar(*item.record);
    Show(view.itemImage, mortar);
    Show(view.timerObj, !mortar);
    if (mortar && view.itemImage && item.record->data->cookingRecipe)
        view.itemImage->sprite = items.GetItemSprite(item.record->data->cookingRecipe->result, false);

    const float seconds = SecondsLeft(view);
    const float minutes = view.cooldownTimeLeftInMinutes;
    const int32_t skipped = items.settings.minutesSkippedOfCooldown;
    if (view.timeLeftText)
        view.timeLeftText->SetTime(seconds);
    const int32_t price = SkipPriceInEmeralds(seconds, items.settings.generatorTimeLeftForSkipCooldownCost,
                                              items.settings.generatorSkipCooldownCostInEmeralds);
    // A missing price of -1 is written as 0, on a button that is hidden below.
    if (view.costInEmeraldsText)
        view.costInEmeraldsText->text = std::to_string(std::max(price, 0));
    if (view.skipPartTimeText)
        view.skipPartTimeText->text = fmt::format("-{0} {1}", skipped, Localization::Loc::Localize("min"));

    const bool free = IsFree(seconds);
    const bool adReady = _ads && _ads->AdReady(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown);
    const bool sub = _subscription && _subscription->IsActive();
    const float adWait =
        _ads ? _ads->GetCooldownLeftInSeconds(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown) : 0;
    Show(view.skipForFreeBtn, free);
    // If an advert takes off 30 minutes, a wait of 20 or exactly 30 shows the full button and one
    // of 45 the part button. A subscriber's advert ends the whole wait, so the full subscription
    // button serves both cases.
    Show(view.skipFullByAdBtn, !free && minutes <= static_cast<float>(skipped) && adReady && !sub);
    Show(view.skipPartByAdBtn, !free && minutes > static_cast<float>(skipped) && adReady && !sub);
    Show(view.skipFullBySubscriptionBtn, !free && adReady && sub);
    Show(view.skipPartBySubscriptionBtn, false);
    Show(view.skipOnCooldownBtn, adWait > 0 && !free && !sub);
    Show(view.skipForSubscriptionOnCooldownBtn, adWait > 0 && !free && sub);
    Show(view.skipByEmeraldsBtn, !free && price >= 0);
    for (const auto& text : view.adCooldownLeftTimeTexts)
        if (text)
            text->SetTime(adWait);
}

// Makes the wait look as if it began earlier: 30 minutes take 18,000,000,000 ticks off, more than
// 32 bits hold. Cooking is counted from its own start stamp, other waits from the last use. The
// caller must have checked that the item has data.
void SkipCooldownsViewLogic::MoveBack(ItemRefs& item, float minutes) {
    const auto ticks = static_cast<int64_t>(static_cast<double>(minutes) * TicksPerMinute);
    if (IsMortar(*item.record))
        item.record->data->startCookRecipeTicks -= ticks;
    else
        item.record->data->lastUseTicks -= ticks;
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::TimeSkip, 1.0f});
}

void SkipCooldownsViewLogic::SkipByEmeralds() {
    SkipCooldownsViewRefs* view = View();
    if (!view || !view->item || !view->item->record->data || !_shop)
        return;
    const int32_t price = SkipPriceInEmeralds(SecondsLeft(*view), _items->settings.generatorTimeLeftForSkipCooldownCost,
                                              _items->settings.generatorSkipCooldownCostInEmeralds);
    if (price < 0)
        return;
    const bool mortar = IsMortar(*view->item->record);
    auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
        mortar ? "complete_recipe" : "skip_item_cooldown", Shop::Data::EnumCurrencyChangeCategory::SkipCooldown,
        Shop::Data::EnumCurrencyType::Emeralds, -price, _shop->emeralds >= price, false);
    // Both are copied at the press, since the view may follow another item with other minutes by
    // the time the payment completes.
    const platform::Ref<ItemRefs> paidFor(view->item);
    const float minutes = view->cooldownTimeLeftInMinutes;
    transaction->TransactionComplete = [this, paidFor, minutes](Shop::Data::CurrencyTransaction&) {
        SkipCooldownsViewRefs* shown = View();
        if (shown)
            Open(*shown, false);
        // Only the wait that was paid for: a view reused for another item meanwhile is left alone.
        if (ItemRefs* item = paidFor.Get(); item && item->record->data)
            MoveBack(*item, minutes);
    };
    _shop->CreateTransaction(transaction);
}

void SkipCooldownsViewLogic::SkipByAd() {
    if (_ads)
        _ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown, false);
}

void SkipCooldownsViewLogic::OnAdWatched(bool watched) {
    SkipCooldownsViewRefs* view = View();
    // Adverts from other placements may raise this event too, so only one shown for this placement
    // counts.
    if (!watched || !_ads || !_ads->IsLastAd(EnumAdType::Rewarded, EnumAdPlacementType::SkipGeneratorCooldown) ||
        !view || !view->item || !view->item->record->data)
        return;
    ItemRefs& item = *view->item;
    item.record->data->cooldownSkipped = true;
    const float left = view->cooldownTimeLeftInMinutes;
    const bool sub = _subscription && _subscription->IsActive();
    // With a limit of 30 minutes, 45 left becomes 15 and 20 left becomes 0; a subscriber loses the
    // whole wait in both cases.
    MoveBack(item, sub ? left : std::min(left, static_cast<float>(_items->settings.minutesSkippedOfCooldown)));
    // The view still holds the old minutes here. The delay leaves time for an update to refresh
    // them, and the pop-up stays open if some of the wait remains.
    Common::DelayedCallUtil::DelayedCall(*this, 0.1f, [this] {
        if (SkipCooldownsViewRefs* shown = View(); shown && shown->cooldownTimeLeftInMinutes <= 0)
            Open(*shown, false);
    });
}

void SkipCooldownsViewLogic::SkipForFree() {
    // The pop-up is the board's; without a board there is nothing to skip.
    if (!_missing.Find(_items, "SkipForFree", "ItemsFeature", this))
        return;
    SkipCooldownsViewRefs* view = View();
    if (!view || !view->item || !view->item->record->data)
        return;
    // Taken before the pop-up closes, because Open clears view->item.
    ItemRefs& item = *view->item;
    const float left = view->cooldownTimeLeftInMinutes;
    Open(*view, false);
    item.record->data->cooldownSkipped = true;
    MoveBack(item, std::min(left, static_cast<float>(_items->settings.minutesSkippedOfCooldown)));
}

} // namespace Items::Logic

// The pop-up that offers to shorten a wait. Selecting a waiting item (an empty generator that is cooling
// down, or a cooking mortar after its complete button) opens it, unless so little is left that the tap
// itself skipped the wait for free; it offers to end the wait for emeralds (the price grows with the time
// left), to take a fixed number of minutes off for a rewarded advert (all of it with a subscription), or
// to skip for free once little is left. A skip moves the item's start stamp back, so the board's timers
// see the time as passed. It closes when nothing is selected or the wait is over.
#pragma once

#include "items/logic/ItemsFeature.h"

#include "core/audio/AudioFeature.h"
#include "core/time/TimeFeature.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/UpdateSystem.h"
#include "wallet/ads/IAdverts.h"
#include "wallet/currency/CurrencyWallet.h"
#include "wallet/subscription/ISubscriptionStatus.h"

#include "framework/Event.h"

#include <cstdint>
#include <vector>

namespace Items::Refs {
class SkipCooldownsViewRefs;
}

namespace Items::Logic {

class SkipCooldownsViewLogic : public framework::UpdateSystem {
public:
    // The emerald price of a wait of `seconds`: the price of the first threshold the wait does not exceed,
    // or the last price when it exceeds them all.
    static int32_t SkipPriceInEmeralds(float seconds, const std::vector<int32_t>& thresholds,
                                       const std::vector<int32_t>& prices);

    // The pop-up's buttons.
    void SkipByEmeralds();
    void SkipByAd();
    void SkipForFree();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    bool IsMortar(const Data::BoardItem& item) const;
    float SecondsLeft(const Refs::SkipCooldownsViewRefs& view) const;
    bool IsFree(float secondsLeft) const;
    bool IsOpen(const Refs::SkipCooldownsViewRefs& view) const;
    void Open(Refs::SkipCooldownsViewRefs& view, bool isActive);
    bool ShouldOpen(const Refs::SkipCooldownsViewRefs& view) const;
    // A tap or a deselection: the pop-up follows the selected item and opens for one that may skip its rest.
    void OnSelectionChanged();
    void FollowTheSelectedItem(Refs::SkipCooldownsViewRefs& view) const;
    // Opens the pop-up when the selected item asks for it (also after the mortar's complete button).
    void OpenWhenAsked(Refs::SkipCooldownsViewRefs& view);
    void Fill(Refs::SkipCooldownsViewRefs& view);
    // Moves the item's start stamp back by that many minutes and plays the skip sound.
    void MoveBack(Refs::ItemRefs& item, float minutes);
    void OnAdWatched(bool watched);
    Refs::SkipCooldownsViewRefs* View() const;

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Shop::Logic::CurrencyWallet> _shop{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Ads::IAdverts> _ads{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Subscription::ISubscriptionStatus> _subscription{this};
    framework::MissingImplementation _missing{"SkipCooldownsViewLogic"};

    framework::Connection _onWatched;
    framework::Connection _onSelection;
    std::vector<int> _buttonListeners;
};

} // namespace Items::Logic

// The energy balloon: at most once per calendar day (never on the first day of play), right after a player
// who is no payer has spent energy and is down to 15 or less, a balloon shows the energy a rewarded video
// would give. Tapping it starts that video (the get-more-energy placement); when a video of that placement
// has paid, from the balloon or from the energy window, the balloon pops. The energy itself is paid by the
// energy window's logic, which answers every such video.
#pragma once

#include "shop/ads/AdsFeature.h"
#include "shop/balloons/BalloonsCommonLogic.h"
#include "shop/balloons/BalloonsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"

#include "core/time/TimeFeature.h"
#include "wallet/energy/EnergyFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <vector>

namespace Balloons {

class BalloonsWithEnergyLogic : public framework::UpdateSystem {
public:
    static constexpr int32_t MaxEnergyForBalloon = 15;

    void ShowBalloonOnGameStart();
    void ShowRewardedAd(BalloonRefs& balloon);
    // Shows an energy balloon at once, whatever the conditions; for developer tools only. True when one is
    // on show afterwards.
    bool ShowBalloonDebug();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void ShowBalloonWhenConditionsMet();
    void RefreshBalloons();
    void Watched(bool success);
    bool EnergyBalloonOnShow() const;
    bool IsPayer() const { return _purchases && _purchases->IsPayer(); }
    int64_t Now() const { return Time::NowOr(_time.Get(), 0); }
    void Show();

    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Ads::AdsFeature> _ads{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<BalloonsFeature> _balloons{this};
    framework::Inject<BalloonsCommonLogic> _common{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Connection _onLoaded, _onWatched;
    std::vector<std::pair<BalloonRefs*, int>> _buttonListeners;
    int32_t _energyAmount = 0;
};

} // namespace Balloons

/*
 * Watches the player's energy frame by frame and offers a rewarded video through a balloon when it
 * drops low enough. OnUpdate compares the current amount with the one kept from the previous
 * frame, so an offer is tied to the frame of the drop. A tap notes the balloon in the shared
 * BalloonsFeature and starts the video; the ads feature's OnWatched event later pops it. Energy
 * balloons that already sit in the pool but are not on show appear at start or once an ad has
 * loaded.
 */
#include "shop/balloons/BalloonsWithEnergyLogic.h"

#include "common/TimeHelper.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Balloons {

using Ads::Data::EnumAdPlacementType;
using Ads::Data::EnumAdType;
using Data::EnumBalloonType;

void BalloonsWithEnergyLogic::OnAwake() {
    if (_balloons)
        for (BalloonRefs* refs : _balloons->balloons)
            if (refs && refs->btn)
                _buttonListeners.emplace_back(refs, refs->btn->onClick.AddListener([this, refs] { ShowRewardedAd(*refs); }));
    if (_ads) {
        _onLoaded = _ads->OnLoaded.Subscribe([this] { ShowBalloonOnGameStart(); });
        _onWatched = _ads->OnWatched.Subscribe([this](bool success) { Watched(success); });
    }
}

void BalloonsWithEnergyLogic::OnStart() {
    _energyAmount = _energy ? _energy->energy : 0;
    ShowBalloonOnGameStart();
}

void BalloonsWithEnergyLogic::OnDestroyed() {
    _onLoaded.Disconnect();
    _onWatched.Disconnect();
    for (auto& [refs, id] : _buttonListeners)
        if (refs->btn)
            refs->btn->onClick.RemoveListener(id);
    _buttonListeners.clear();
}

void BalloonsWithEnergyLogic::OnUpdate() {
    if (!_energy || !_balloons || !_common)
        return;
    // Must run before _energyAmount is overwritten below, or no drop would ever be seen.
    ShowBalloonWhenConditionsMet();
    RefreshBalloons();
    _energyAmount = _energy->energy;
}

void BalloonsWithEnergyLogic::ShowBalloonOnGameStart() {
    if (!_balloons || !_common || !_ads || !_ads->AdLoaded(EnumAdType::Rewarded))
        return;
    for (BalloonRefs* refs : _balloons->balloons) {
        // The isActive test makes repeated calls harmless, as this runs at start and on each
        // OnLoaded. Stamping the time makes a restored balloon count as the latest one shown,
        // which holds back the next offer.
        if (refs && refs->Holds(EnumBalloonType::Energy) && !refs->isActive) {
            _common->ShowBalloon(*refs);
            _balloons->showEnergyBalloonTicks = Now();
        }
    }
}

bool BalloonsWithEnergyLogic::EnergyBalloonOnShow() const {
    for (const BalloonRefs* refs : _balloons->balloons)
        if (refs && refs->isActive && refs->Holds(EnumBalloonType::Energy))
            return true;
    return false;
}

void BalloonsWithEnergyLogic::ShowBalloonWhenConditionsMet() {
    const int32_t energy = _energy->energy;
    // A fall from 18 to 14 passes; 18 to 16 is still too high, and staying at 14 in the next frame
    // is no fall. A drop turned down by any check here is not retried until energy falls again.
    if (energy >= _energyAmount || IsPayer() || !_shop || !_shop->starterPackShown || energy > MaxEnergyForBalloon)
        return;
    const bool adReady = _ads && _ads->AdReady(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy);
    if (!_energy->GetMoreEnergyRewardedAdReady(adReady, IsPayer()))
        return;
    const int64_t now = Now();
    if (!_time || now < Helpers::TimeHelper::NextDay00(_time->firstStartGameTicks))
        return;
    if (now < Helpers::TimeHelper::NextDay00(_balloons->showEnergyBalloonTicks))
        return;
    if (EnergyBalloonOnShow())
        return;
    Show();
}

void BalloonsWithEnergyLogic::Show() {
    auto data = std::make_shared<Data::BalloonData>();
    data->type = EnumBalloonType::Energy;
    data->heightPercent = 100;
    // The time is stamped only when a balloon was really shown, so a refused one does not use up
    // the day's offer.
    if (_common->ShowBalloon(data))
        _balloons->showEnergyBalloonTicks = Now();
}

bool BalloonsWithEnergyLogic::ShowBalloonDebug() {
    if (!_balloons || !_common)
        return false;
    Show();
    return EnergyBalloonOnShow();
}

void BalloonsWithEnergyLogic::RefreshBalloons() {
    const std::string amount = std::to_string(_energy->EnergyAmountForGetMoreEnergyRewardedAd(IsPayer()));
    for (BalloonRefs* refs : _balloons->balloons)
        if (refs && refs->isActive && refs->Holds(EnumBalloonType::Energy) && refs->energyText)
            refs->energyText->text = amount;
}

void BalloonsWithEnergyLogic::ShowRewardedAd(BalloonRefs& balloon) {
    if (!_balloons || !_ads || !balloon.Holds(EnumBalloonType::Energy) || balloon.isDragging)
        return;
    // Set before the ad starts, so Watched finds the balloon even if the result arrives during the
    // call.
    _balloons->balloonPressed = &balloon;
    _ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, true);
}

void BalloonsWithEnergyLogic::Watched(bool success) {
    // The event carries only a success flag, so the static last-ad fields tell whether it was this
    // kind of video.
    if (!success || !_balloons || !_common || Ads::AdsFeature::LastAdType != EnumAdType::Rewarded ||
        Ads::AdsFeature::LastAdPlacement != EnumAdPlacementType::GetMoreEnergy)
        return;
    BalloonRefs* toPop = nullptr;
    BalloonRefs* pressed = _balloons->balloonPressed;
    // The pressed balloon may have been hidden or refilled since the tap, so it is tested again;
    // failing that, the first active energy balloon in pool order is popped.
    if (pressed && pressed->isActive && pressed->Holds(EnumBalloonType::Energy))
        toPop = pressed;
    for (BalloonRefs* refs : _balloons->balloons)
        if (!toPop && refs && refs->isActive && refs->Holds(EnumBalloonType::Energy))
            toPop = refs;
    if (toPop)
        _common->HideBalloon(*toPop, true);
}

} // namespace Balloons

// The energy-lottery hint: when the player closes the energy-required pop-up before ever playing the lottery,
// ClaimEnergyLottery starts and its hint opens the get-more-energy window over the lottery tile; once the
// lottery window opens, TakeEnergyLotteryGift points at the gifts and ends when a gift was played. Neither
// step outlives a restart.
#pragma once

#include "wallet/energy/EnergyFeature.h"
#include "shop/logic/ShopFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Tutorial::Logic {

class EnergyLotteryTutorialLogic : public framework::UpdateSystem {
public:
    // The cover hint of the gift step, placed in the scene.
    platform::Ref<Refs::TutorialCoverRefs> hintView;

    void CompleteEnergyLotteryGiftStep();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool EnergyRequiredPopupIsActive() const;
    // Shows the cover while `step` runs and hides it once another runs.
    void FollowStep(Refs::TutorialCoverRefs& hint, Data::EnumTutorialStep step, bool openGetMoreEnergy);

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Views::IViews> _views{this};

    bool _energyRequiredPopupIsActive = false;
};

} // namespace Tutorial::Logic

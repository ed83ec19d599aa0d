// The rate-us prompt's logic:
// - RateUsLogic shows the prompt (its first face, the question) when it is asked for and hides it once a button
//   has answered, counting the close; rate opens the store page, "no" turns to the second face, whose button
//   opens the game's social page.
// - RateUsTryShowLogic asks for it when the lottery screen opens or closes after a lottery played at level 3
//   or more that won at least 30 energy, if it was never shown in this save.
// - RateUsSaveAndLoadDataLogic keeps `playerRated`, `defaultIosViewShown` and `shownCount` in the save.
#pragma once

#include "services/rate-us/RateUsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <vector>

namespace RateUs {

class RateUsLogic : public framework::UpdateSystem {
public:
    static constexpr int32_t MinimumLevel = 3;

    // The store page of the game on this device's platform.
    static std::string StoreUrl(const RateUsSettings& settings, bool iOS);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Listen(platform::ui::Button* button, std::function<void()> action);
    bool IsShown() const;

    framework::Inject<RateUsFeature> _rateUs{this};
    std::vector<framework::Connection> _connections;
};

class RateUsTryShowLogic : public framework::UpdateSystem {
public:
    static constexpr int32_t MinimumLevel = 3;
    static constexpr int32_t MinimumLotteryEnergy = 30;

protected:
    void OnUpdate() override;

private:
    framework::Inject<RateUsFeature> _rateUs{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Views::IViews> _views{this};
    bool _isLotteryActive = false;
};

class RateUsSaveAndLoadDataLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<RateUsFeature> _rateUs{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace RateUs

// The pop-up of a completed astronomy upgrade: opened whenever a record's goal moves on, with the generator
// now in force and one line per item its level brings; its close and OK buttons close it.
#pragma once

#include "events/astronomy/AstronomyFeature.h"

#include "items/logic/ItemsFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace Astronomy::Views {

class AstronomyUpgradeSuccessPopupViewLogic : public framework::SingleBehaviour {
public:
    void Show(const Data::AstronomyUpgradeData& upgrade);
    void Close();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Connection _onGoalUpdated;
};

} // namespace Astronomy::Views

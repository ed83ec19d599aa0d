// The energy meter's save: the balance, the refill clock, the get-more-energy and lottery counters and the
// infinite-energy period go into the save root's member `energy` and come back at load. At the end of
// loading the end of infinite energy is worked out again: an older record that stored when the period began
// gets what is left of the period from now, a newer one keeps its stored end time.
#pragma once

#include "wallet/energy/EnergyFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Energy {

class EnergySaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    EnergySaveAndLoadDataLogic();
    ~EnergySaveAndLoadDataLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);
    void FixData(bool complete);

    framework::Inject<EnergyFeature> _energy{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
    framework::Connection _onAllDataLoaded;
};

} // namespace Energy

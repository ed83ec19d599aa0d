// The energy meter's work: once per frame it applies every posted transaction in order (a spend is dropped
// while infinite energy lasts), draws the counter, shows the generators' energy marks, ends infinite energy
// when its time is up and lets the shown value fall with the balance. A routine refills one point per refill
// period up to the maximum on the local game clock: the points gathered while the game was closed arrive
// at once without flying pieces, later ones fly in one by one. Double-tapped energy items become gains, and
// the developer command "energy" adds energy in developer mode.
#pragma once

#include "wallet/energy/EnergyTransaction.h"

#include "wallet/energy/EnergyFeature.h"

#include "items/logic/ItemsFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"

#include "framework/Event.h"
#include "framework/dev/DevFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>

namespace Items::Refs {
class ItemRefs;
}

namespace Energy {

class EnergyLogic : public framework::UpdateSystem {
public:
    // After the generators: a tap's charge is counted in the frame of the tap.
    EXECUTION_ORDER(framework::Priority::Low)

    EnergyLogic();
    ~EnergyLogic() override;

    static constexpr const char* ConsoleCommand = "energy";

    // The developer command: adds n energy (developer mode only); the reply.
    std::string AddEnergy(const std::string& args);
    // The double-tap handler: beans and energy items become gains and leave the board.
    void TryPickUpEnergy(const Items::Data::BoardItem& item);
    // The local game time in ticks.
    int64_t Now() const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void Init();
    // Applies every posted transaction; true when there was any. The energy's one drain point: its update
    // and the save's apply step both come here.
    bool RegisterTransactions();
    void RefreshView();
    // One pass of the refill.
    void GenerateEnergy();
    platform::Routine WaitAndGenerateEnergy();

    framework::Inject<EnergyFeature> _energy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<framework::DevFeature> _dev{this};

    bool _started = false;
    bool _firstEnergyGainAnimationSkipped = false;
    framework::Connection _onItemDoubleTapped;
    framework::Connection _onAllDataLoaded;
    framework::Connection _onApplyPendingChanges;
};

} // namespace Energy

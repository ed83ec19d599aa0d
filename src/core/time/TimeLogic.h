// Raises the clock's OnDayChanged once the game time has reached the UTC midnight after the last check that
// counted, whose time the save root keeps (time.lastStartupTime): once at load when a save existed and a
// midnight passed meanwhile, then whenever the running game crosses one. However many days passed, it is
// one change. A new game never raises it at its first load.
#pragma once

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>

namespace Time::Data {
struct TimeStoredData;
}

namespace Time::Logic {

class TimeLogic : public framework::UpdateSystem {
protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void AllDataLoaded(bool complete);
    // The clock's record in the live save root; none before the save is loaded.
    Data::TimeStoredData* Record() const;
    bool IsDayPassed(const Data::TimeStoredData& record) const;

    framework::Inject<TimeFeature> _time{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onAllDataLoaded;
};

} // namespace Time::Logic

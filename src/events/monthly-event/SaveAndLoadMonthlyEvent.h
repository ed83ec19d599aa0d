// Keeps the running monthly event in the save root's "monthlyEvent" record: a save copies its id, points,
// pass level, the three claim counters and the two flags (or the values of no running event); a load
// rebuilds the event of that id from the authored events (a saved id no longer configured is forgotten) and
// then marks the save as read, which is what lets an event start.
#pragma once

#include "events/monthly-event/MonthlyEventFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace MonthlyEvent {

class SaveAndLoadMonthlyEvent : public framework::SingleBehaviour {
public:
    SaveAndLoadMonthlyEvent();
    ~SaveAndLoadMonthlyEvent() override;

    void SaveData();
    void LoadData(bool complete);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<MonthlyEventFeature> _monthlyEvent{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace MonthlyEvent

// Copies the astronomy event between its facade and the save root's `astronomy` record: on every save the
// whole record (the task counts per generator as two parallel lists), on load the reverse. A new game, or a
// save without upgrade records, gets one record per first upgrade pack.
#pragma once

#include "events/astronomy/AstronomyFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Astronomy {

class AstronomySaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    void OnSave();
    void OnLoad(bool complete);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Astronomy

// The solitaire's save: the day's game (items, field, turns, found items), its deadline and the counters go
// into the save root's member `solitaire` and come back at load. A loaded game that could not be shown (a
// broken field, items without a field) is dropped with a logged error; turn counts that do not fit the field
// are started again from the field's own. The counters are kept in every case.
#pragma once

#include "mini-games/solitaire/SolitaireFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Solitaire::Logic {

class SolitaireSaveAndLoadLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);

    framework::Inject<SolitaireFeature> _solitaire{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Solitaire::Logic

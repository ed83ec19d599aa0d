// The pushes' save: the four switches go into the save root's member `pushes` and come back at load; a new
// game starts with notifications off, no permission, the starter pack not yet shown and no dialog shown. The
// shop's copy of whether the starter pack was shown is set from the same record.
#pragma once

#include "services/pushes/PushesFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Pushes {

class PushesSaveAndLoadDataLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);

    framework::Inject<PushesFeature> _pushes{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Pushes

// The alchemy's save: the stage and its step, the installed obstacles, the daily special and its refresh,
// and the event's end and running flag go into the save root's member `alchemy` on every save and come
// back at load (nextAlchemyEventPartId is kept as loaded). A record naming a part the settings no longer
// hold continues in the first part; a step outside the part's tasks, and obstacle types the game does not
// know, are mended with a logged error. Once read, the alchemy data is announced as loaded.
#pragma once

#include "mini-games/alchemy/AlchemyFeature.h"
#include "mini-games/alchemy/AlchemyInternalFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Alchemy::Logic {

class AlchemySaveAndLoadDataLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnLoaded(bool result);
    void OnSave();

    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<AlchemyInternalFeature> _internal{this};
    framework::Inject<AlchemyFeature> _alchemy{this};
    framework::Connection _onLoad;
    framework::Connection _onSave;
};

} // namespace Alchemy::Logic

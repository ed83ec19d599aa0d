// One check of the start-up pop-up queue: a player who has finished the opening story pack but has no record
// of the parallel world's pack (a save from before the parallel world existed) is shown the dialog that
// starts it. The three ids are global parameters.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "meta/dialogs/DialogsFeature.h"
#include "tools/GlobalParametersSettings.h"

namespace SaveAndLoadData::Logic {

class ActivatorParallelWorldsForOldUser : public framework::SingleBehaviour {
public:
    // Scene reference.
    Tools::Settings::GlobalParametersSettings _globalParameters;

    // True when it asked for the dialog.
    bool TryShowDialogParallelWorldForOldUser();

private:
    framework::Inject<SaveAndLoadDataFeature> _save{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogsFeature{this};
};

} // namespace SaveAndLoadData::Logic

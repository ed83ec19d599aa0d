// Moves the game to a dialog's world when a main-board dialog of another world is asked for (unless the
// dialog stays in the world it is asked in); a main-board dialog without a world is logged.
#pragma once

#include "meta/dialogs/DialogPartSettings.h"
#include "meta/dialogs/DialogsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Worlds {
class WorldsCaretaker;
}

namespace Dialogs {

class DialogsWorldLogic : public framework::SingleBehaviour {
public:
    // Scene reference.
    Worlds::WorldsCaretaker* _worldsCaretaker = nullptr;

    void OnShowDialog(const Settings::DialogPartSettings* dialogPartSettings);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<DialogsFeature> _dialogs{this};
    framework::Connection _onShowDialog;
};

} // namespace Dialogs

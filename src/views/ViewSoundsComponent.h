// Placed on a panel: the panel's entrance asks for the ViewShow sound and its exit for ViewHide. The panel's
// state when this component starts counts once, so a panel already on its way in is heard too.
#pragma once

#include "views/EnumViewVisibilityState.h"
#include "views/IViewSounds.h"

#include "framework/DefaultBehaviour.h"
#include "framework/Inject.h"
#include "platform/core/Object.h"

namespace Views {
class View;
}

namespace Audio {

class ViewSoundsComponent : public framework::DefaultBehaviour {
protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnVisibilityChanged(Views::EnumViewVisibilityState state);

    framework::Inject<Views::IViewSounds> _audio{this};
    platform::Ref<Views::View> _view;
    int _listener = 0;
};

} // namespace Audio

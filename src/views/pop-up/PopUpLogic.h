// Opens the dialog pop-up's screen whenever a feature hands the pop-up a request.
#pragma once

#include "views/IViews.h"
#include "views/pop-up/PopUpFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace PopUp::Logic {

class PopUpLogic : public framework::SingleBehaviour {
public:
    void OnChangeDialogPop(const Data::DialogPopUpData& data);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<PopUpFeature> _popUpFeature{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Connection _onSetDialogPopUp;
};

} // namespace PopUp::Logic

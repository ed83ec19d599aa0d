// The dialog pop-up's facade: a feature fills it with a request (SetDialogPopUpData), the pop-up logic
// opens the screen DialogPopUp and the pop-up's view shows the request. The pop-up closes only when the
// requester's actions close it (SetActive(DialogPopUp, false)).
#pragma once

#include "views/pop-up/DialogPopUpData.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

namespace PopUp {

class PopUpFeature : public framework::SingleBehaviour {
public:
    // The last request.
    const Data::DialogPopUpData& DialogPopUpData() const { return _dialogPopUp; }
    // Keeps a copy of the request and hands it to OnSetDialogPopUp.
    void SetDialogPopUpData(const Data::DialogPopUpData& data);

    framework::Event<const Data::DialogPopUpData&> OnSetDialogPopUp;

private:
    Data::DialogPopUpData _dialogPopUp;
};

} // namespace PopUp

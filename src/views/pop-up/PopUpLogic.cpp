/*
 * Turns a request event into an opened screen: the subscription lasts from OnAwake to OnDestroyed,
 * and the request's content is left to other listeners.
 */
#include "views/pop-up/PopUpLogic.h"

namespace PopUp::Logic {

void PopUpLogic::OnAwake() {
    if (_popUpFeature)
        _onSetDialogPopUp = _popUpFeature->OnSetDialogPopUp.Subscribe(
            [this](const Data::DialogPopUpData& data) { OnChangeDialogPop(data); });
}

void PopUpLogic::OnDestroyed() {
    _onSetDialogPopUp.Disconnect();
}

void PopUpLogic::OnChangeDialogPop(const Data::DialogPopUpData&) {
    if (_views)
        _views->SetActive(Views::Data::EnumView::DialogPopUp, true);
}

} // namespace PopUp::Logic

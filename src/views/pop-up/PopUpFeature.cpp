/*
 * Stores the request before raising the event, so listeners receive the stored copy.
 */
#include "views/pop-up/PopUpFeature.h"

namespace PopUp {

void PopUpFeature::SetDialogPopUpData(const Data::DialogPopUpData& data) {
    _dialogPopUp = data;
    OnSetDialogPopUp.Invoke(_dialogPopUp);
}

} // namespace PopUp

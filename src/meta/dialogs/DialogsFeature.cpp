#include "meta/dialogs/DialogsFeature.h"

namespace Dialogs {

void DialogsFeature::ShowDialog(const std::string& id, bool needForceShow) {
    OnShowDialogCallback.Invoke(id, needForceShow);
}

} // namespace Dialogs

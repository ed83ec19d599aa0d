// The dialogs' facade as far as other features use it: the request to show a dialog by its id. The dialogs'
// logic answers it (OnShowDialogCallback); with needForceShow false it ignores a dialog that is already
// waiting, shown or stopped.
#pragma once

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

#include <string>
#include <vector>

namespace Dialogs {

class DialogsFeature : public framework::SingleBehaviour {
public:
    void ShowDialog(const std::string& id, bool needForceShow);

    framework::Event<const std::string&, bool> OnShowDialogCallback;
    // The ids of the finished dialogs, oldest first.
    std::vector<std::string> completeDialogs;
};

} // namespace Dialogs

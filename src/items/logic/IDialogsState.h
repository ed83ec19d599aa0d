// What the board asks of the dialogs (implemented by DialogsFeature, found by injection): whether a dialog
// plays or waits for its window, so that a pointer on the board waits until it is over. Without the dialogs
// on the scene no dialog plays.
#pragma once

namespace Dialogs {

class IDialogsState {
public:
    virtual bool IsDialogPlayingOrWaiting() const = 0;

protected:
    ~IDialogsState() = default;
};

} // namespace Dialogs

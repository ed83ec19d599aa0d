/*
 * Turns consent, dialog and tutorial events into "tutorial_event" records, all sent through Send
 * with a board and a step name.
 */
#include "tutorial/TutorialAnalyticsLogic.h"

#include "common/EnumNames.h"

namespace Tutorial {

// Without analytics nothing is subscribed, which is why Send can use _analytics unchecked.
void TutorialAnalyticsLogic::OnAwake() {
    if (!_analytics)
        return;
    if (_gdpr)
        _onAccepted = _gdpr->OnAccepted.Subscribe(
            [this] { Send(ActiveField(), std::string("00.02_GdprAccepted_") + (_gdpr->accepted ? "True" : "False")); });
    if (_dialogs) {
        _onDialogShown = _dialogs->OnDialogShown.Subscribe([this] {
            // This event carries no id, so the current dialog is read from the feature; the
            // completion event below passes its id.
            if (_dialogs->currentDialogId == OpeningDialogId)
                Send(ActiveField(), std::string("00.01_DialogShown_") + OpeningDialogId);
        });
        _onDialogComplete = _dialogs->OnDialogComplete.Subscribe([this](const std::string& dialogId) {
            if (dialogId == OpeningDialogId)
                Send(ActiveField(), std::string("00.03_DialogComplete_") + OpeningDialogId);
        });
    }
    if (_tutorial)
        _onStepComplete = _tutorial->OnStepComplete.Subscribe([this](TutorialFeature::EnumTutorialStep step) {
            // A step with settings is sent under its own board as nameId, an underscore and the
            // step's name. One without settings goes out under the active board with the bare
            // name.
            const std::string name(Extensions::EnumName(step));
            if (const TutorialFeature::StepSettings* settings = _tutorial->ToSettings(step))
                Send(settings->field, settings->nameId + "_" + name);
            else
                Send(ActiveField(), name);
        });
}

void TutorialAnalyticsLogic::OnDestroyed() {
    _onAccepted.Disconnect();
    _onDialogShown.Disconnect();
    _onDialogComplete.Disconnect();
    _onStepComplete.Disconnect();
}

Items::Data::EnumField TutorialAnalyticsLogic::ActiveField() const {
    return _items ? _items->field : Items::Data::EnumField::Main;
}

// The "event" parameter holds the board's name, not the step's.
void TutorialAnalyticsLogic::Send(Items::Data::EnumField field, const std::string& step) {
    _analytics->SendEvent("tutorial_event", {{"event", std::string(Extensions::EnumName(field))}, {"step_name", step}},
                          false);
}

} // namespace Tutorial

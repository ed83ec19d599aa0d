// "tutorial_event" for each completed tutorial step (its board and its name) and for three marks of the
// opening: the first dialog shown, the consent answered, the first dialog read.
#pragma once

#include "tutorial/TutorialFeature.h"

#include "services/analytics/AnalyticsFeature.h"

#include "core/consent/GdprFeature.h"
#include "meta/dialogs/DialogsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Tutorial {

class TutorialAnalyticsLogic : public framework::SingleBehaviour {
public:
    static constexpr const char* OpeningDialogId = "001-01";

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Send(Items::Data::EnumField field, const std::string& step);
    Items::Data::EnumField ActiveField() const;

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Consent::GdprFeature> _gdpr{this};
    framework::Connection _onAccepted;
    framework::Connection _onDialogShown;
    framework::Connection _onDialogComplete;
    framework::Connection _onStepComplete;
};

} // namespace Tutorial

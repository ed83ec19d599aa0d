// The dispatcher's helpers in the game scene:
// - AnalyticsInitLogic asks the event service for the device id once, when it starts (kept in appmetricaId
//   and set as the profile's id; an error leaves it empty for the run), and passes the player's consent on to
//   the services, now and whenever it changes.
// - AnalyticsAbGroupsLogic reports each change of the A/B group as two "ab_group" events, the removal of the
//   old group first.
// - AnalyticsSaveAndLoadDataLogic keeps the six saved fields in the save root's `analytics`.
#pragma once

#include "services/analytics/AnalyticsFeature.h"

#include "core/consent/ConsentServiceLocator.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Analytics {

class AnalyticsInitLogic : public framework::SingleBehaviour {
protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Consent::ConsentServiceLocator> _consent{this};
    framework::Connection _onConsent;
};

class AnalyticsAbGroupsLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Report(const char* action, const std::string& group);

    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Connection _onAdded;
    framework::Connection _onRemoved;
};

class AnalyticsSaveAndLoadDataLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);

    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Analytics

/*
 * Holds three components that meet only in the shared AnalyticsFeature: one prepares the event
 * service, one turns group changes into events, and one copies the dispatcher's fields to and from
 * the save. Loading writes the group fields directly instead of calling SetNewAbGroup, so
 * restoring a save reports no group change.
 */
#include "services/analytics/AnalyticsLogics.h"

#include "services/analytics/AnalyticsStoredData.h"

#include "core/consent/ConsentServiceLocator.h"
#include "core/consent/UserConsentManager.h"
#include "core/save/StoredData.h"

#include "platform/analytics/IAnalyticsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <memory>

namespace Analytics {

void AnalyticsInitLogic::OnStart() {
    if (!_analytics)
        return;
    platform::IAnalyticsService* service = _analytics->Service();
    if (!service)
        return;
    // When no consent manager exists yet, consent is neither passed on nor followed by this
    // component.
    if (Consent::UserConsentManager* manager = _consent ? _consent->ExistingManager() : nullptr) {
        // An unanswered question is not passed on as a refusal; the answer arrives later through
        // the subscription.
        if (manager->IsAnswerKnown())
            service->SetConsent(manager->HasUserConsent());
        _onConsent = manager->OnUserConsentChanged.Subscribe([this](bool consent) {
            // The service is looked up at each change rather than captured, because SetService may
            // have replaced it since.
            if (platform::IAnalyticsService* current = _analytics ? _analytics->Service() : nullptr)
                current->SetConsent(consent);
        });
    }
    // The answer may come after this component is gone, so the callback carries its own reference
    // to it. That reference must be tested before _analytics, which is a member of the component.
    service->RequestDeviceId(
        [this, self = platform::Ref<AnalyticsInitLogic>(this)](const std::string& id, const std::string& error) {
            if (!self.Get() || !_analytics)
                return;
            if (!error.empty()) {
                platform::Log::Warning("Analytics: the device id is not known: " + error, this);
                return;
            }
            _analytics->appmetricaId = id;
            if (platform::IAnalyticsService* current = _analytics->Service())
                current->SetUserProfileId(id);
        });
}

void AnalyticsInitLogic::OnDestroyed() {
    _onConsent.Disconnect();
}

void AnalyticsAbGroupsLogic::OnAwake() {
    if (!_analytics)
        return;
    // Subscribing only when the dispatcher exists is what lets Report use it without a check.
    _onRemoved = _analytics->OnAbGroupRemoved.Subscribe([this](const std::string& group) { Report("remove", group); });
    _onAdded = _analytics->OnAbGroupAdded.Subscribe([this](const std::string& group) { Report("add", group); });
}

void AnalyticsAbGroupsLogic::OnDestroyed() {
    _onAdded.Disconnect();
    _onRemoved.Disconnect();
}

void AnalyticsAbGroupsLogic::Report(const char* action, const std::string& group) {
    _analytics->SendEvent(
        "ab_group", platform::AnalyticsParameters{{"action", std::string(action)}, {"ab_group_name", group}}, false);
}

void AnalyticsSaveAndLoadDataLogic::OnAwake() {
    // SaveData and LoadData use both features unchecked and run only through these subscriptions,
    // so both must be present here.
    if (!_saveAndLoad || !_analytics)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void AnalyticsSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void AnalyticsSaveAndLoadDataLogic::SaveData() {
    auto& record = _saveAndLoad->data->analytics;
    // The first save creates the record; later ones update the same record in place. A field added
    // to the stored data has to be copied both here and in LoadData.
    if (!record)
        record = std::make_shared<Data::AnalyticsStoredData>();
    const AnalyticsFeature& analytics = *_analytics;
    record->launchTicks = analytics.launchTicks;
    record->day2Sent = analytics.day2Sent;
    record->dayOfPlayNotInARow = analytics.dayOfPlayNotInARow;
    record->viewsDatas = analytics.viewsDatas;
    record->abGroup = analytics.abGroup;
    record->allUsedAbGroups = analytics.allUsedAbGroups;
}

void AnalyticsSaveAndLoadDataLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->analytics;
    // An incomplete load, or a save without an analytics record, leaves the dispatcher's current
    // values as they are.
    if (!complete || !record)
        return;
    AnalyticsFeature& analytics = *_analytics;
    analytics.launchTicks = record->launchTicks;
    analytics.day2Sent = record->day2Sent;
    analytics.dayOfPlayNotInARow = record->dayOfPlayNotInARow;
    analytics.abGroup = record->abGroup;
    // The plain fields above are overwritten even with defaults, but an empty saved list does not
    // clear the current one. The same holds for the groups below.
    if (!record->viewsDatas.empty())
        analytics.viewsDatas = record->viewsDatas;
    // With seven saved groups, the range up to the end minus five covers the first two, and those
    // are erased.
    if (!record->allUsedAbGroups.empty()) {
        analytics.allUsedAbGroups = record->allUsedAbGroups;
        // A save edited by hand may hold more than the kept five: the newest stay.
        if (analytics.allUsedAbGroups.size() > AnalyticsFeature::MaxAbGroups)
            analytics.allUsedAbGroups.erase(analytics.allUsedAbGroups.begin(),
                                            analytics.allUsedAbGroups.end() -
                                                static_cast<std::ptrdiff_t>(AnalyticsFeature::MaxAbGroups));
    }
}

} // namespace Analytics

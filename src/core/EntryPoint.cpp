/*
 * Works in three stages tied to the object's life. Waking sets the engine options, subscribes Load
 * to the save's OnLoad event and connects the ad service to the consent answer. Load then updates
 * the save root before it initialises the commands. Destruction cuts the connections made on
 * waking, whose handlers capture this object. Each injected feature is tested before use, so an
 * absent one skips only its own step.
 */
#include "core/EntryPoint.h"

#include "core/consent/ConsentServiceLocator.h"
#include "core/consent/UserConsentManager.h"
#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"

#include "platform/ads/IAdService.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/FileSystem.h"
#include "platform/tween/TweenSystem.h"

#include <limits>

namespace Core {

void EntryPoint::OnAwake() {
    platform::Engine& engine = GetEngine();
    // The engine's tweens recycle their slots, have no fixed capacity and stop by themselves when their
    // target is gone; starting them here is all they need.
    platform::tween::TweenSystem::Of(engine);
    platform::AppSettings& settings = engine.Settings();
    settings.screenNeverSleeps = true;
    settings.physicsAutoSimulation = false;
    settings.targetFrameRate = engine.GetDevice().isEditor ? EditorTargetFrameRate : TargetFrameRate;
    settings.vSyncCount = 0;
    settings.multiTouchEnabled = false;
    if (_saveAndLoadData)
        _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { Load(complete); });
    if (!ExternalLogEnabled() && engine.HasDataFolder())
        ClearLogs(engine.Files());
    if (platform::IAdService* service = _ads ? _ads->AdService() : nullptr) {
        _adService = service;
        // The service is held as a bare pointer, so the component providing it is kept beside it
        // to tell whether it still lives. A provider that is not a component gives null here, and
        // later consent changes and the listener's removal are then skipped.
        _adServiceOwner = dynamic_cast<platform::Component*>(_ads.Get());
        platform::AdServiceListener listener;
        listener.onSdkInitialized = [service](const platform::AdSdkConfiguration&) {
            service->SetIsAgeRestrictedUser(false);
        };
        _adListener = service->AddListener(std::move(listener));
        HandOverConsent();
    }
}

void EntryPoint::HandOverConsent() {
    Consent::UserConsentManager* manager = _consent ? _consent->ExistingManager() : nullptr;
    if (!manager)
        return;
    // Before the answer is known the service keeps what it has: it starts without consent.
    if (manager->IsAnswerKnown())
        _adService->SetHasUserConsent(manager->HasUserConsent());
    // Subscribed even while the answer is unknown, so one announced later can still reach the
    // service.
    _onConsentChanged = manager->OnUserConsentChanged.Subscribe([this](bool consent) {
        if (_adService && _adServiceOwner)
            _adService->SetHasUserConsent(consent);
    });
}

void EntryPoint::OnDestroyed() {
    _onLoad.Disconnect();
    _onConsentChanged.Disconnect();
    // Zero means no listener was added.
    if (_adListener && _adServiceOwner)
        _adService->RemoveListener(_adListener);
    _adListener = 0;
    _adService = nullptr;
}

void EntryPoint::Load(bool) {
    if (_saveAndLoadData && _saveAndLoadData->data) {
        // Clamping before counting turns -3 into 0 and then 1, while 7 becomes 8 and 2147483647
        // stays.
        SaveAndLoadData::Data::StoredData& data = *_saveAndLoadData->data;
        // A damaged count below zero starts again from zero; at its largest it stays there instead of
        // overflowing.
        SaveAndLoadData::ClampSavedValue(data.sessionsCount, 0, std::numeric_limits<int32_t>::max(), "sessionsCount",
                                         this);
        if (data.sessionsCount < std::numeric_limits<int32_t>::max())
            data.sessionsCount += 1;
        data.buildVersion = GetEngine().GetDevice().appVersion;
    }
    // Comes last, so replayed commands find this session's count and version already in the save
    // root.
    if (_commands)
        _commands->Initialize();
}

void EntryPoint::ClearLogs(platform::FileSystem& files) {
    for (const std::string& name : files.ListFiles())
        if (name.find(ExternalLogMark) != std::string::npos)
            files.Delete(name);
}

void BuildEntryPointObjects(platform::Scene& scene) {
    scene.CreateRoot("EntryPoint")->AddComponent<EntryPoint>();
}

} // namespace Core

/*
 * Runs the loading screen from waking until it is hidden, and again for a reload. The Loading
 * routine holds the next scene back while it shows progress, waits for the registered
 * initializables, checks the store and gets the consent answer, and only then lets the scene
 * activate. Other code steers it through events and callbacks: the consent callback sets a flag
 * that Loading polls, while the hide and reload events start routines of their own. UpdateProgress
 * sets the shown progress and starts the candle fades, and OnUpdate lets the percentage catch up
 * with them.
 */
#include "core/loading/LoaderLogic.h"

#include "core/loading/CandleRefs.h"
#include "core/loading/ILoaderInitializable.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/consent/ConsentServiceLocator.h"
#include "core/consent/UserConsentManager.h"
#include "core/localization/LocalizationFeature.h"
#include "views/View.h"

#include "framework/dev/DevTimer.h"
#include "platform/ads/IAdService.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Loader {

using framework::DevTimer;
using platform::tween::Tweens;

namespace {

// Halves to even, as the percentage and the progress marks round.
int RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

void Transparent(const platform::Ref<platform::ui::Image>& image) {
    if (image)
        image->color.a = 0;
}

void FadeTo(const platform::Ref<platform::ui::Image>& image, float to, float duration, float delay) {
    if (image)
        Tweens::Fade(*image, to, duration).SetDelay(delay);
}

} // namespace

void LoaderLogic::OnAwake() {
    DevTimer::Log("LoaderLogic.OnAwake Start");
    LoaderFeature& loader = *_loader;
    if (loader.devObj)
        loader.devObj->SetActive(!loader.devSettings.disabled);
    DevTimer::Log("LoaderLogic.OnAwake InitializePools");
    // The handlers capture this, so their connections are kept and dropped in OnDestroyed.
    _connections.push_back(loader.OnReloadCallback.Subscribe([this] { OnReload(); }));
    if (PlayFab::PlayFabFeature* playFab = _playFab.Get())
        if (const std::string id = playFab->UserID(); !id.empty() && loader.playerIDLabel)
            loader.playerIDLabel->text = "ID: " + id;
    for (const auto& object : loader.objectsToActivate)
        if (object)
            object->SetActive(true);
    DevTimer::Log("LoaderLogic.OnAwake Complete");
    _connections.push_back(loader.OnHideLoader.Subscribe([this] { OnHideLoader(); }));
    _loading = StartRoutine(Loading());
}

void LoaderLogic::OnStart() {
    for (ILoaderInitializable* initializable : _initList) {
        if (!initializable)
            continue;
        // The success flag is ignored: a failed start ends the wait just as a good one does.
        _connections.push_back(initializable->OnInitializationAttemptComplete.Subscribe(
            [this](bool, ILoaderInitializable* done) { _initMap.erase(done); }));
        // Inserted before Initialize, which may report completion before it returns. Inserted
        // afterwards, the entry would miss its erase and Loading would wait forever.
        _initMap.insert(initializable);
        initializable->Initialize();
    }
}

void LoaderLogic::OnDestroyed() {
    _connections.clear();
}

platform::Routine LoaderLogic::Loading() {
    LoaderFeature& loader = *_loader;
    DevTimer::Log("LoaderLogic.Loading Start");
    // A reload passes here too, so saving is held off again until the scene may activate.
    loader.isLoaded = false;
    // Without this reset a reload would skip the candles lit by the previous run.
    for (const auto& candle : loader.candles)
        if (candle)
            candle->isLighten = false;
    UpdateProgress(0);
    // OnAwake starts this routine before OnStart fills _initMap; yielding here comes well before
    // the map is first looked at.
    co_yield nullptr;

    DevTimer::Log("LoaderLogic.Loading LoadSceneAsync Start");
    _operation = GetEngine().LoadSceneAsync(loader.settings.nextSceneName);
    _operation->allowSceneActivation = false;
    DevTimer::Log("LoaderLogic.Loading LoadSceneAsync Complete");

    int lastTenth = 0;
    while (_operation->Progress() < 0.9f) {
        // Logs a tenth once, when the rounded value first rises: 0.34 counts as 3 and 0.36 as 4.
        if (const int tenth = RoundHalfEven(_operation->Progress() * 10.0); tenth > lastTenth) {
            lastTenth = tenth;
            DevTimer::Log(fmt::format("LoaderLogic.Loading Progress {0}", tenth));
        }
        // The held-back scene counts as loaded at 0.9, so progress is scaled to that: 0.45 is
        // shown as 50 %.
        UpdateProgress(_operation->Progress() / 0.9f);
        co_yield nullptr;
    }
    DevTimer::Log("LoaderLogic.Loading Scene Loaded");

    while (!_initMap.empty())
        co_yield nullptr;

    // The saved game lives in the data folder's store: when it cannot be read or written, no consent is
    // asked and no game starts, so nothing can be written over the player's save.
    if (const platform::KeyValueStore& prefs = GetEngine().Prefs(); !prefs.IsUsable()) {
        const std::string message = fmt::format("The game's data cannot be read or written ({0}); the game does not "
                                                "start, so that the saved game is kept as it is",
                                                prefs.OpenError());
        platform::Log::Error(message, this);
        if (loader.progressText)
            loader.progressText->text = message;
        GetEngine().GetDevice().ShowToast(message);
        // Leaves isLoaded false and activation held back. A reload request would run the whole
        // check again.
        co_return;
    }

    if (!_reloadLoader) {
        // The callback only leads to a flag being set, at once or after a delay, so activation
        // stays in this routine for first runs and reloads alike.
        Consent::UserConsentManager::Instance().HandleGdpr([this] { OnGDPRConfirmed(); });
        while (!_gdprAccepted)
            co_yield nullptr;
    }

    DevTimer::Log("LoaderLogic.Loading AllowSceneActivation Start");
    // Set before activation is allowed, so that whatever wakes in the new scene already finds it
    // true.
    loader.isLoaded = true;
    _operation->allowSceneActivation = true;
    DevTimer::Log("LoaderLogic.Loading AllowSceneActivation Complete");
    DevTimer::Log("LoaderLogic.Loading Complete");
}

void LoaderLogic::UpdateProgress(float progress) {
    LoaderFeature& loader = *_loader;
    // Zero marks the start of a run. Running fades would overwrite the cleared alphas, which is
    // why OnReload kills the tweens first.
    if (progress == 0)
        for (const auto& candle : loader.candles)
            if (candle) {
                Transparent(candle->halfImage);
                Transparent(candle->lightImage);
                Transparent(candle->flashImage);
            }
    const float p = std::min(progress, 1.0f);
    _shownProgress = p;
    // Rounds up, so any progress above 0 lights the first candle: with five candles, 0.5 gives 2.5
    // and lights three.
    const auto lit = static_cast<size_t>(std::ceil(p * static_cast<float>(loader.candles.size())));
    float delay = 0;
    for (size_t i = 0; i < loader.candles.size() && i < lit; ++i) {
        CandleRefs* candle = loader.candles[i].Get();
        if (!candle || candle->isLighten)
            continue;
        LightCandle(*candle, delay);
        // Grows only for candles lit in this call, so a jump lights them one after another: from 0
        // to 0.5 the three start at 0, 1 and 2 steps.
        delay += CandleLightStepSeconds;
    }
    ShowPercent();
}

// Missing candles and images count as lit, so they cannot hold the text at 99 %.
bool LoaderLogic::CandlesFullyLit() const {
    for (const auto& candle : _loader->candles)
        if (candle && candle->lightImage && candle->lightImage->color.a < 1)
            return false;
    return true;
}

void LoaderLogic::ShowPercent() {
    LoaderFeature& loader = *_loader;
    if (!loader.progressText)
        return;
    int percent = RoundHalfEven(_shownProgress * 100.0);
    // The candles light up over a few tenths of a second: the text waits for the last one.
    if (percent >= 100 && !CandlesFullyLit())
        percent = 99;
    const std::string text = fmt::format("{0}%", percent);
    // This runs on every update near the end, so an unchanged text is not assigned again.
    if (loader.progressText->text != text)
        loader.progressText->text = text;
}

void LoaderLogic::LightCandle(CandleRefs& candle, float delay) {
    if (candle.isLighten)
        return;
    // Ends earlier fades before any new one is queued; done later, it would also remove the new
    // ones.
    for (const auto* image : {&candle.halfImage, &candle.lightImage, &candle.flashImage})
        if (*image)
            Tweens::Kill(**image);
    // Set when the fades start, not when they end, so the next progress update does not queue them
    // again.
    candle.isLighten = true;
    const LoaderSettings& s = _loader->settings;
    FadeTo(candle.halfImage, 1, s.halfFadeTime, s.halfFadeDelay + delay);
    FadeTo(candle.lightImage, 1, s.lightFadeTime, s.lightFadeDelay + delay);
    FadeTo(candle.flashImage, 1, s.flashFadeInTime, s.flashFadeInDelay + delay);
    // Second fade on the same image: it shares the candle's delay with the fade-in, which keeps
    // the two in step.
    FadeTo(candle.flashImage, 0, s.flashFadeOutTime, s.flashFadeOutDelay + delay);
    _isLightening = true;
    _lighteningSecondsLeft = s.flashFadeOutDelay + s.flashFadeOutTime;
}

void LoaderLogic::OnUpdate() {
    _lighteningSecondsLeft -= static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    _isLightening = _lighteningSecondsLeft > 0;
    // 0.995 is where the rounded percentage first reaches 100. From there the text may be waiting
    // at 99 for the candles, and no further UpdateProgress call is needed to finish it.
    if (_shownProgress >= 0.995f)
        ShowPercent();
    if (!_loader->isLoaded)
        return;
    if (updateId < 3) {
        ++updateId;
        DevTimer::Log(fmt::format("OnUpdate after loaded: {0}", updateId));
    }
}

void LoaderLogic::OnHideLoader() {
    // Lights the candles still dark; hiding in a separate routine gives their fades time to show.
    UpdateProgress(1);
    StartRoutine(HideAfterDelay());
}

platform::Routine LoaderLogic::HideAfterDelay() {
    co_yield platform::WaitForSeconds(HideDelaySeconds);
    for (const auto& view : _loader->views)
        if (view)
            view->Hide();
    DevTimer::Log("HideLoader");
}

void LoaderLogic::OnReload() {
    _reloadLoader = true;
    // Comes before Show, so that a fade started by showing a panel is not killed with the old
    // ones.
    Tweens::KillAll(GetEngine());
    for (const auto& view : _loader->views)
        if (view)
            view->Show();
    // Two Loading routines at once would both write _operation and the progress.
    StopRoutine(_loading);
    _loading = StartRoutine(Loading());
    if (Localization::LocalizationFeature* localization = _localization.Get())
        localization->Reload();
}

void LoaderLogic::OnGDPRConfirmed() {
    Consent::UserConsentManager& consent = Consent::UserConsentManager::Instance();
    // Still true right after the player's first acceptance, because it describes the store as it
    // was when the manager was made. Only that first answer gets the extra delay.
    if (consent.NoAnsweredBefore())
        StartRoutine(AcceptAfterDelay(FirstAnswerDelaySeconds));
    else
        _gdprAccepted = true;
    // Loading sees the accepted flag only when it next polls, so the ad service has the answer
    // before the game scene may activate.
    Consent::ConsentServiceLocator::Of(GetEngine()).Ads().SetHasUserConsent(consent.HasUserConsent());
    if (Localization::LocalizationFeature* localization = _localization.Get())
        localization->LoadServerData();
}

platform::Routine LoaderLogic::AcceptAfterDelay(float seconds) {
    co_yield platform::WaitForSeconds(seconds);
    _gdprAccepted = true;
}

} // namespace Loader

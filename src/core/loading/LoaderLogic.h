// The loading sequence. It shows the loading screen, loads the "Game" scene in the background with its
// activation held back, fills the candle row with the load's progress, asks the consent flow and lets the
// game scene activate once the player has answered (a second later on a first answer, so the window has
// faded out). The loading screen then stays up until the board has spawned for the first time, fills to
// 100 % and hides half a second later. A reload after a save conflict runs the sequence again without
// asking for consent and applies the language again.
#pragma once

#include "core/cloud/PlayFabFeature.h"
#include "core/loading/LoaderFeature.h"
#include "core/localization/LocalizationFeature.h"
#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"

#include <memory>
#include <set>
#include <vector>

namespace platform {
class AsyncOperation;
}

namespace Loader {

class ILoaderInitializable;

class LoaderLogic : public framework::UpdateSystem {
public:
    static constexpr float CandleLightStepSeconds = 0.05f;
    static constexpr float HideDelaySeconds = 0.5f;
    static constexpr float FirstAnswerDelaySeconds = 1.0f;

    // Shows progress (0 to 1) on the text and the candles; the text says "100%" only once every candle
    // has finished lighting up.
    void UpdateProgress(float progress);
    void LightCandle(CandleRefs& candle, float delay);
    bool IsLightening() const { return _isLightening; }
    bool IsConsentAccepted() const { return _gdprAccepted; }
    // The background load of the running sequence; null before it started.
    const std::shared_ptr<platform::AsyncOperation>& Operation() const { return _operation; }

    // Those the sequence waits for before it asks for consent.
    std::vector<ILoaderInitializable*> _initList;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    platform::Routine Loading();
    platform::Routine HideAfterDelay();
    platform::Routine AcceptAfterDelay(float seconds);
    void OnHideLoader();
    void OnReload();
    void OnGDPRConfirmed();
    // The percentage of the progress shown, held at 99 while a candle is still lighting up.
    void ShowPercent();
    bool CandlesFullyLit() const;

    framework::Inject<LoaderFeature> _loader{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Inject<Localization::LocalizationFeature> _localization{this};
    std::set<ILoaderInitializable*> _initMap;
    std::vector<framework::Connection> _connections;
    std::shared_ptr<platform::AsyncOperation> _operation;
    platform::RoutineHandle _loading;
    float _lighteningSecondsLeft = 0;
    float _shownProgress = 0;
    bool _isLightening = false;
    bool _gdprAccepted = false;
    bool _reloadLoader = false;
    int updateId = 0;
};

} // namespace Loader

// Silences all audio while an advertisement is on screen: an advertisement that shows turns the audio off,
// and its end, whatever its result, turns it on again at once and once more a second later (the ad service
// may restore its own volume late).
#pragma once

#include "core/audio/AudioFeature.h"
#include "core/audio/IAdvertsOnScreen.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Audio::Logic {

class AudioAdsLogic : public framework::SingleBehaviour {
public:
    // An advert came on screen (true) or failed to (false).
    void OnAdDisplayed(bool success);
    // An advert ended.
    void OnAdWatched(bool watched);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Enable();

    framework::Inject<AudioFeature> _audio{this};
    framework::Inject<IAdvertsOnScreen> _ads{this};
    framework::Connection _onDisplayed, _onWatched;
};

} // namespace Audio::Logic

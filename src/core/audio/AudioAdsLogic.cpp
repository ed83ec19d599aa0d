/*
 * Drives the audio feature's disabled flag from two advert events, connected on waking and cut on
 * destruction; without an advert source nothing is connected.
 */
#include "core/audio/AudioAdsLogic.h"

#include "common/DelayedCallUtil.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Audio::Logic {

void AudioAdsLogic::OnAwake() {
    if (!_ads)
        return;
    _onDisplayed = _ads->AdDisplayed().Subscribe([this](bool success) { OnAdDisplayed(success); });
    _onWatched = _ads->AdWatched().Subscribe([this](bool watched) { OnAdWatched(watched); });
}

void AudioAdsLogic::OnDestroyed() {
    _onDisplayed.Disconnect();
    _onWatched.Disconnect();
}

void AudioAdsLogic::OnAdDisplayed(bool success) {
    if (!_audio)
        return;
    // A failed display writes false, so it also lifts a silence left from before.
    _audio->disabled = success;
    platform::Log::Info(std::string("Audio disabled: ") + (success ? "True" : "False"), this);
}

void AudioAdsLogic::OnAdWatched(bool) {
    Enable();
    Common::DelayedCallUtil::DelayedCall(*this, 1.0f, [this] { Enable(); });
}

void AudioAdsLogic::Enable() {
    if (_audio)
        _audio->disabled = false;
    platform::Log::Info("Audio disabled: False", this);
    // Done even without an audio feature, as the master volume belongs to the engine's audio
    // system.
    platform::audio::AudioSystem::Of(GetEngine()).SetMasterVolume(1);
}

} // namespace Audio::Logic

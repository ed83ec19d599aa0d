/*
 * Queues a sound request on the AudioFeature for each click of the button on the same object.
 */
#include "core/audio/BtnSoundComponent.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace Audio {

void BtnSoundComponent::OnAwake() {
    platform::ui::Button* button = GetComponent<platform::ui::Button>();
    if (!button)
        return;
    _button = button;
    _listener = button->onClick.AddListener([this] {
        if (_audio)
            _audio->soundsToPlay.push_back({sound, 1.0f});
    });
}

void BtnSoundComponent::OnDestroyed() {
    // The listener captures this component, so it must be removed from a button that outlives it.
    if (platform::ui::Button* button = _button.Get())
        button->onClick.RemoveListener(_listener);
}

} // namespace Audio

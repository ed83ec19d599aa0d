// A progress bar that animates its fill towards each new value: a filled image by its fill amount, any
// other image by its width (full width at maxValue being the sprite's native width). Values are clamped to
// [minValue, maxValue] for the picture; Value reads back what was given. The bar sits on an image; its fill
// is usually a child image.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Image;
}

namespace Common {

class CustomProgressBar : public framework::DefaultBehaviour {
public:
    platform::Ref<platform::ui::Image> fillImage;
    float lerpDuration = 0.5f; // seconds a change of Value is animated
    float minValue = 0;
    float maxValue = 1;

    // The last value given, unclamped.
    float Value() const { return _value; }
    void SetValue(float value) { SetValue(value, lerpDuration); }
    // A duration in seconds, whatever the name says.
    float LerpSpeed() const { return lerpDuration; }
    void SetLerpSpeed(float seconds) { lerpDuration = seconds; }
    // Animates the fill to the value over `duration` seconds; ignored while the fill image has no sprite.
    // A running animation of an earlier value is not stopped.
    void SetValue(float value, float duration);
    float NormalizedValue() const { return _normalizedValue; }
    // What adding the bar in the authoring tool does: its fill becomes the image of its own object.
    void Reset();

private:
    float FillWidth(float value) const;

    float _oldValue = 0;
    float _value = 0;
    float _normalizedValue = 0;
};

} // namespace Common

/*
 * Turns a value into a fill picture and animates towards it. SetValue checks the limits, records
 * the value and then starts one of two tweens: the fill amount for a Filled image, the width for
 * other types. The last accepted value is kept as the starting point of the next width animation.
 */
#include "views/components/CustomProgressBar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Common {

void CustomProgressBar::Reset() {
    fillImage = GetComponent<platform::ui::Image>();
}

float CustomProgressBar::FillWidth(float value) const {
    // With maxValue 2 and a sprite 200 wide, a value of 0.5 gives 0.5 / 2 * 200 = 50.
    return value / maxValue * fillImage->NativeSize().x;
}

void CustomProgressBar::SetValue(float value, float duration) {
    platform::ui::Image* image = fillImage.Get();
    if (!image || !image->HasSprite())
        return;
    // FillWidth divides by maxValue, and std::clamp needs its lower limit not to exceed the upper
    // one.
    if (maxValue <= 0 || minValue > maxValue) {
        platform::Log::Error("The progress bar " + GetGameObject().Name() +
                                 " needs 0 < maxValue and minValue <= "
                                 "maxValue",
                             this);
        return;
    }
    const float clamped = std::clamp(value, minValue, maxValue);
    _normalizedValue = clamped;
    _value = value;
    if (image->type == platform::ui::ImageType::Filled) {
        platform::tween::Tweens::FillAmount(*image, clamped, duration);
    } else {
        // _oldValue is stored unclamped, so it is brought into the limits as they are now.
        const float from = FillWidth(std::clamp(_oldValue, minValue, maxValue));
        platform::GameObject& fill = image->GetGameObject();
        // The tween can outlive the fill object, so its setter holds a Ref and checks it at each
        // step.
        platform::Ref<platform::GameObject> target(&fill);
        platform::tween::Tweens::To(
            GetEngine(), [from] { return from; },
            [target](float width) {
                if (platform::GameObject* go = target.Get())
                    platform::ui::RectTransform::SetSizeWithCurrentAnchors(*go, platform::ui::Axis::Horizontal, width);
            },
            FillWidth(clamped), duration)
            .SetTarget(&fill);
    }
    _oldValue = value;
}

} // namespace Common

// A bar of the running event's points in the step being filled ("{0}/{1}") with the picture of that step's
// reward (the pass reward once the pass is held, else the free one). Animated, new points that complete the
// step shown last fill it up over a second and fly its reward's picture off towards the chest; a second after
// the call the next step's bar rises from 0. Points that pass several steps at once show the step shown last
// completed and go straight to the current one. The last step stays on the bar even when full. The bar's
// value may be read as value against maximum; the fill image draws their ratio.
#pragma once

#include "events/monthly-event/MonthlyEventFeature.h"

#include "items/logic/ItemsFeature.h"
#include "resources/collectables/CollectablesFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/DefaultBehaviour.h"
#include "framework/Inject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>

namespace platform {
class GameObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace platform

namespace MonthlyEvent::Views {

class MonthlyEventProgressBar : public framework::DefaultBehaviour {
public:
    static constexpr float FillSeconds = 1.0f;
    static constexpr float NextStepDelaySeconds = 1.0f;

    platform::Ref<platform::ui::Image> fill;
    platform::Ref<platform::ui::Text> label;
    platform::Ref<platform::ui::Image> iconRewardItem;
    platform::Ref<platform::ui::Image> iconRewardCurrency;
    // Where the reward's picture flies from.
    platform::Ref<platform::GameObject> spawnReward;
    // The bar's widgets on screen (this component may sit elsewhere): while they are out of sight the next
    // step is drawn at once, without the second's wait.
    platform::Ref<platform::GameObject> shownObject;

    // Shows the running event's points; `onCompleted` runs once the bar has reached its final value.
    void ChangeProgress(bool isAnimationChange, std::function<void()> onCompleted, bool withEffect);

    float Value() const { return _value; }
    float Maximum() const { return _maximum; }
    // The step shown last, -1 before the first call.
    int32_t LastNumberReward() const { return _lastNumberReward; }

protected:
    void OnDestroyed() override;

private:
    void ShowStep(const Settings::MonthlyEventRewardSettings& step, int32_t p, bool isAnimationChange,
                  const std::function<void()>& onCompleted, bool needExecuteCompleted, bool withEffect);
    void SetValue(float value);
    void StopTweens();

    framework::Inject<MonthlyEventFeature> _monthlyEvent{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Collectables::CollectablesFeature> _collectables{this};

    float _value = 0.0f;
    float _maximum = 1.0f;
    int32_t _lastNumberReward = -1;
    platform::RoutineHandle _delayed;
};

} // namespace MonthlyEvent::Views

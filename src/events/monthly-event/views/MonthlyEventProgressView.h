// The points pop-up that opens each time an event item is turned into points: its bar slides down from above
// the screen's top, fills (see MonthlyEventProgressBar) and the pop-up closes itself. Points that arrive while
// it is open play the bar once more before it closes. It follows the running event and every later one.
#pragma once

#include "events/monthly-event/MonthlyEventFeature.h"
#include "events/monthly-event/views/MonthlyEventProgressBar.h"

#include "core/audio/AudioFeature.h"
#include "views/IViews.h"

#include "framework/DefaultBehaviour.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace platform {
class GameObject;
namespace ui {
class Image;
}
} // namespace platform

namespace MonthlyEvent::Views {

class MonthlyEventProgressView : public framework::DefaultBehaviour {
public:
    static constexpr float SlideSeconds = 0.3f;

    MonthlyEventProgressBar* progressBar = nullptr;
    // The panel that slides, and its resting and hidden vertical positions.
    platform::Ref<platform::GameObject> progressBarRect;
    float endPosition = 0.0f;
    float startPosition = 0.0f;
    platform::Ref<platform::ui::Image> targetItemImage;

    bool IsSliding() const { return _slide.IsActive(); }
    bool IsPlaying() const { return _playing; }
    bool RepeatPending() const { return _repeatAnimationProgressBar; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Bind(const std::shared_ptr<Data::MonthlyEvent>& event);
    void ShowProgress();
    void ChangeProgress();
    void Finish();
    void PlaceAt(float y);

    framework::Inject<MonthlyEventFeature> _monthlyEvent{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Audio::AudioFeature> _audio{this};

    std::vector<framework::Connection> _connections;
    framework::Connection _progressConnection;
    platform::tween::Tween _slide;
    bool _repeatAnimationProgressBar = false;
    // From the slide's start until the pop-up closes.
    bool _playing = false;
};

} // namespace MonthlyEvent::Views

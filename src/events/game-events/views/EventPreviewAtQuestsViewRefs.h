// One game event's preview in the quests window: the event it shows, its Play button, its time left, the
// next ladder step's item picture and the stars towards that step. Drawn by EventPreviewsAtQuestsViewLogic.
#pragma once

#include "items/data/EnumGameEventType.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Common {
class TimeText;
}

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace platform

namespace GameEvents::Views {

class EventPreviewAtQuestsViewRefs : public platform::Component {
public:
    Data::EnumGameEventType eventType = Data::EnumGameEventType::None;
    platform::Ref<platform::ui::Button> playBtn;
    platform::Ref<Common::TimeText> timeLeftText;
    platform::Ref<platform::GameObject> rewardObj;
    platform::Ref<platform::GameObject> ProgressBarObject;
    platform::Ref<platform::ui::Image> rewardImage;
    // A filled picture standing for the slider; `progressValue` keeps the value it was given (may pass 1).
    platform::Ref<platform::ui::Image> ProgressBar;
    float progressValue = 0.0f;
    platform::Ref<platform::ui::Text> ProgressValue;
};

// Makes a preview of the event type under `parent` (hidden until its event runs), `height` tall.
EventPreviewAtQuestsViewRefs* BuildEventPreview(platform::GameObject& parent, Data::EnumGameEventType type, float width,
                                                float height);

} // namespace GameEvents::Views

// One candle of the loading screen's progress row: its dark, half-lit, lit and flash images and whether the
// current loading run has lit it.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Image;
}

namespace Loader {

class CandleRefs : public framework::DefaultBehaviour {
public:
    platform::Ref<platform::ui::Image> darkImage;
    platform::Ref<platform::ui::Image> halfImage;
    platform::Ref<platform::ui::Image> lightImage;
    platform::Ref<platform::ui::Image> flashImage;
    bool isLighten = false;
};

} // namespace Loader

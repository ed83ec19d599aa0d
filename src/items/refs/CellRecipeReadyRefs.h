// The badge of a mortar whose recipe is ready: the result's picture and the button that collects it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Items::Refs {

class CellRecipeReadyRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Button> btn;
    // The button is wired once per pooled view.
    bool recipeReadyBtnConnected = false;
};

} // namespace Items::Refs

// The upper-layer companion of a cell, drawn above the items: the selection frames, the information button
// and the tap catcher, so taps land on the cell even where an item covers it. The grid hands them to the
// cell at the same child index.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Items::Refs {

class CellLayer1Refs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> selectedImage;
    platform::Ref<platform::ui::Image> selectedGrayImage;
    platform::Ref<platform::GameObject> tapCatcherParent;
    platform::Ref<platform::GameObject> tapCatcher;
    platform::Ref<platform::GameObject> infoBtn;
};

} // namespace Items::Refs

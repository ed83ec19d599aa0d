// One compared value in a box of the save-conflict screen: its picture, its label and its amount.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

namespace SaveAndLoadData::Views {

class SaveCompareItemRefs : public framework::DefaultBehaviour {
public:
    platform::Ref<platform::ui::Image> itemDisplay;
    platform::Ref<platform::ui::Text> itemLabel;
    platform::Ref<platform::ui::Text> itemAmountLabel;
};

} // namespace SaveAndLoadData::Views

// One box of the save-conflict screen, the device's or the cloud's save: the button that picks it, the picture
// of its side, the button's caption, the save's level and age, and the three compared values (experience,
// coins, emeralds, in that order).
#pragma once

#include "game/save/conflict/SaveCompareItemRefs.h"

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

#include <vector>

namespace Common {
class MyButton;
}

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

namespace SaveAndLoadData::Views {

class SaveConflictBoxRefs : public framework::DefaultBehaviour {
public:
    platform::Ref<Common::MyButton> selectSaveButton;
    platform::Ref<platform::ui::Image> saveTypeDisplay;
    platform::Ref<platform::ui::Text> saveSelectButtonLabel;
    platform::Ref<platform::ui::Text> saveLevel;
    platform::Ref<platform::ui::Text> saveTime;
    std::vector<platform::Ref<SaveCompareItemRefs>> compareItems;
};

} // namespace SaveAndLoadData::Views

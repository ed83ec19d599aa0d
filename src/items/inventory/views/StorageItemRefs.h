// One cell of the inventory window: the item part (picture, cooldown, ready markers, information and take-out
// buttons), the buy part (button and price), where the information panel's effects start, the cell's
// background and the record it shows.
#pragma once

#include "items/data/ItemData.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>

namespace Storage::Refs {

class StorageItemRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Text> levelText;
    platform::Ref<platform::ui::Text> cooldownText;
    platform::Ref<platform::GameObject> cooldownObj;
    platform::Ref<platform::GameObject> readyGreenObj;
    platform::Ref<platform::GameObject> readyBlueObj;
    platform::Ref<platform::GameObject> readyYellowObj;
    platform::Ref<platform::ui::Button> infoBtn;
    platform::Ref<platform::ui::Button> itemBtn;
    platform::Ref<platform::GameObject> itemObj;
    platform::Ref<platform::GameObject> buyCellObj;
    platform::Ref<platform::ui::Button> buyBtn;
    platform::Ref<platform::ui::Text> costText;
    platform::Ref<platform::GameObject> collectableSpawnZone;
    platform::Ref<platform::ui::Image> bgImage;
    // The record shown; none for an empty or a buy cell.
    std::shared_ptr<Items::Data::ItemData> data;
};

} // namespace Storage::Refs

// A small item view with its count ("x3"): the item's picture, the count, the info button and the zone a
// reward of that item flies from. The special offers' cards show their items and bonus with it.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Items::Refs {

class ItemWithMultiplierRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Text> multiplierText;
    platform::Ref<platform::ui::Button> infoBtn;
    platform::Ref<platform::GameObject> spawnZone;
    // The item it shows now, which its info button opens the item info panel for.
    Data::ItemTypeAndLevel item;
};

} // namespace Items::Refs

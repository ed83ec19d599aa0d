// One item cell of the item info pages and of the lists that reuse it (the content page, the where-to-get
// list, the grid items info box): the item's picture, name and level, its known and not-yet-discovered
// marks, the locked mark, the border towards the next cell, the cell as a button and an optional info
// button, and the item it shows.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ItemInfo {

class ItemAtContentRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> knownObj;
    platform::Ref<platform::GameObject> unknownObj;
    platform::Ref<platform::ui::Image> spriteImage;
    platform::Ref<platform::ui::Text> nameText;
    platform::Ref<platform::ui::Text> levelText;
    platform::Ref<platform::GameObject> lockedObj;
    platform::Ref<platform::GameObject> border;
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<platform::ui::Button> infoButton;
    Items::Data::ItemTypeAndLevel item;
};

} // namespace ItemInfo

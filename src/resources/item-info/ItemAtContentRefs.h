// One item cell of the item info pages and of the lists that reuse it: the item's picture, its name and its
// level. The pages add their own members when they are built.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ItemInfo {

class ItemAtContentRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> spriteImage;
    platform::Ref<platform::ui::Text> nameText;
    platform::Ref<platform::ui::Text> levelText;
    Items::Data::ItemTypeAndLevel item;
};

} // namespace ItemInfo

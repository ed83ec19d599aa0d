// The grid items info box's scene references: its screen, the templates of its rows (two slots or one) and
// of a heading block, the scrolled list with its layout, the title and the scroll view; a row (its slots and
// the line under it) and a heading block (its label).
#pragma once

#include "resources/item-info/ItemAtContentRefs.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Views {
class ViewRefs;
}

namespace GridItemsInfo {

class GridCellRefs : public platform::Component {
public:
    std::vector<platform::Ref<ItemInfo::ItemAtContentRefs>> cellItems;
    platform::Ref<platform::GameObject> underline;
};

class GroupHolderRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Text> label;
};

class GridItemsInfoRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::ObjectTemplate gridCell;
    platform::ObjectTemplate lineCell;
    platform::ObjectTemplate groupHolder;
    platform::Ref<platform::GameObject> itemsContent;
    platform::Ref<platform::ui::VerticalLayoutGroup> contentLayout;
    platform::Ref<platform::ui::Text> label;
    platform::Ref<platform::ui::ScrollRect> scroll;
};

} // namespace GridItemsInfo

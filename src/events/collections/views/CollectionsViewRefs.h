// The collections window's scene records: the window (its scroll list and rows), a row (one collection, or
// the field reward at the top) and a cell (one level of the collection's item type). Filled by
// CollectionsViewBuilder; drawn by CollectionsViewLogic.
#pragma once

#include "events/collections/CollectionData.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace Common {
class MyButton;
class MyScrollRect;
} // namespace Common

namespace platform {
class GameObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace platform

namespace Collections::Views {

class CollectionCellRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemIcon;
    platform::Ref<platform::ui::Image> itemIconClosed;
    platform::Ref<platform::ui::Image> itemIconClosedFront;
    platform::Ref<platform::GameObject> questionMark;
    platform::Ref<platform::GameObject> arrow;
};

class CollectionUiElementRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Text> collectionLabel;
    platform::Ref<platform::GameObject> cellsHandler;
    platform::Ref<platform::ui::Image> currencyIcon;
    platform::Ref<platform::ui::Text> currencyAmount;
    platform::Ref<Common::MyButton> claimButton;
    platform::Ref<platform::GameObject> disabledClaimButton;
    platform::Ref<platform::GameObject> completedLabel;
    platform::Ref<platform::GameObject> rewardGroup;
    platform::Ref<platform::ui::Text> disabledPrice;
    platform::Ref<platform::ui::Text> rewardLabel;
    std::vector<platform::Ref<CollectionCellRefs>> cells;
    // The record the row shows; for the field reward row, item type None with the field reward's amount.
    Data::CollectionData collectionData;
};

class CollectionViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> contentHandler;
    platform::Ref<Common::MyScrollRect> scroll;
    std::vector<platform::Ref<CollectionUiElementRefs>> uiElements;
    platform::Ref<CollectionUiElementRefs> fieldRewardElement;
};

} // namespace Collections::Views

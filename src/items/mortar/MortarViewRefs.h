// The mortar's views: each cell's bubble on a selected cooking mortar (its result, the time left, a button to
// finish it for emeralds and one to throw the recipe away) and stage bar under a selected mortar that has
// cooked before (how many of its recipes it has given), and the question asked before a recipe is thrown
// away.
#pragma once

#include "views/TimeText.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace platform

namespace Items::Data {
struct ItemData;
}

namespace Items::Refs {
class CellRefs;
}

namespace Items::Mortar {

class CellRecipeInfoRefs : public platform::Component {
public:
    // The cell it belongs to.
    platform::Ref<Refs::CellRefs> cell;
    platform::Ref<platform::GameObject> view;
    // Moved onto the selected cell.
    platform::Ref<platform::GameObject> toMove;
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<Common::TimeText> timeLeftText;
    platform::Ref<platform::ui::Button> completeBtn;
    platform::Ref<platform::ui::Button> discardBtn;
};

class CellRecipesStagesRefs : public platform::Component {
public:
    // The cell it belongs to.
    platform::Ref<Refs::CellRefs> cell;
    platform::Ref<platform::GameObject> view;
    platform::Ref<platform::ui::Image> fillImage;
    // The bar's fill after each count of recipes cooked; one entry per count below the mortar's maximum.
    std::vector<float> fillAmountStages;
};

class DiscardRecipeViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> view;
    platform::Ref<platform::ui::Button> discardBtn;
    platform::Ref<platform::ui::Button> cancelBtn;
    // The mortar asked about, by its record: the view on it may be reused for another item meanwhile.
    std::weak_ptr<Data::ItemData> item;
};

} // namespace Items::Mortar

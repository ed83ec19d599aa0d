// One cell of a board as the scene lays it out: its picture, its layers (its own and its upper-layer
// companion's), the selection frames, information button and tap catcher taken from the companion, and
// what the grid and the spawn logic set at run time: its board, its grid position and the item view on it, and
// the mortar's bubble and stage bar on it.
#pragma once

#include "common/Vec2.h"
#include "common/Vec2Int.h"
#include "items/data/EnumField.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Items::Mortar {
class CellRecipeInfoRefs;
class CellRecipesStagesRefs;
} // namespace Items::Mortar

namespace Items::Refs {

class ItemRefs;

class CellRefs : public platform::Component {
public:
    // Where collect effects from this cell start.
    platform::Ref<platform::GameObject> collectablesSpawnZone;
    // The boost timer of a selected gnome: its object, text and fill bar, whose width runs between the two
    // widths (min, max).
    platform::Ref<platform::GameObject> timerObj;
    platform::Ref<platform::ui::Text> timerLeft;
    platform::Ref<platform::GameObject> timerFillImage;
    Common::Vec2 timerFillImageMinMaxWidth;
    // A selected cooking mortar's bubble on this cell and the stage bar between two of its recipes; made by
    // the mortar the first time this cell needs them.
    platform::Ref<Mortar::CellRecipeInfoRefs> recipeInfo;
    platform::Ref<Mortar::CellRecipesStagesRefs> recipesStages;
    // The power-up timer of a selected infinite-energy item: how long the energy it gives lasts.
    platform::Ref<platform::GameObject> boosterTimeObj;
    platform::Ref<platform::ui::Text> boosterTimeText;
    platform::Ref<platform::ui::Image> img;
    // The cell's own node and its companion's.
    std::vector<platform::Ref<platform::GameObject>> layers;
    platform::Ref<platform::ui::Image> selectedImage;
    // The frame for an item at its chain's end.
    platform::Ref<platform::ui::Image> selectedGrayImage;
    platform::Ref<platform::GameObject> tapCatcherParent;
    platform::Ref<platform::GameObject> tapCatcher;
    platform::Ref<platform::GameObject> infoBtn;
    Data::EnumField field = Data::EnumField::None;
    Common::Vec2Int position;
    // The item view on the cell, or none.
    ItemRefs* item = nullptr;
    // The cell's picture as authored, for features that change it for a while.
    std::string originalSprite;
};

} // namespace Items::Refs

// Builds the mortar's throw-away question under the pop-ups canvas and adds its logic to the board; a cell's
// bubble and stage bar are built the first time the mortar shows them there.
#pragma once

#include <cstdint>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace Items::Refs {
class CellRefs;
}

namespace Items::Mortar {

class CellRecipeInfoRefs;
class CellRecipesStagesRefs;

void BuildMortar(platform::Scene& scene);
// A cell's bubble and stage bar, hidden, under the canvas (the pop-ups canvas: they lie over the items).
CellRecipeInfoRefs* BuildCellRecipeInfo(platform::GameObject& canvas, Refs::CellRefs& cell);
CellRecipesStagesRefs* BuildCellRecipesStages(platform::GameObject& canvas, Refs::CellRefs& cell,
                                              int32_t maxRecipesCookedCount);

} // namespace Items::Mortar

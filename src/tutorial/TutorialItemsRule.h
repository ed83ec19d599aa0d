// How the tutorial picks items on a board: the candidates in hint order (Locked before Opened, each from left
// to right, the board's order kept among equals) and whether the board holds the items a condition lists,
// one distinct item per listed identity.
#pragma once

#include "items/data/EnumField.h"
#include "tutorial/TutorialConditions.h"

#include "platform/core/Math.h"

#include <vector>

namespace Items::Data {
struct BoardItem;
}
namespace Items::Logic {
class ItemsFeature;
}
namespace Items::Refs {
class CellRefs;
}

namespace Tutorial::Logic {

// The board's items that are not Closed, sorted by x + 1000 for Opened ones.
std::vector<Items::Data::BoardItem*> SortedCandidates(const Items::Logic::ItemsFeature& items,
                                                      Items::Data::EnumField field);

bool BoardHoldsItems(const Items::Logic::ItemsFeature& items, Items::Data::EnumField field,
                     const Settings::ConditionItems& condition);

// The centre of a cell on screen, where a hint's hand points.
platform::Vector2 CellCentre(const Items::Refs::CellRefs& cell);

} // namespace Tutorial::Logic

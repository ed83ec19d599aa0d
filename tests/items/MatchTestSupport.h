// Shared by the tests of dragging and merging: the small board with a booster chain, the experience
// feature (the player's level) and the tutorial beside it, and drops made the way the movement logic
// records them: the view put at a screen point and recorded as released.
#pragma once

#include "items/BoardTestSupport.h"

#include "resources/experience/ExperienceFeature.h"
#include "tutorial/TutorialFeature.h"

#include "platform/core/Math.h"

namespace boardtest {

// SmallSettings on 7 x 9 with a magnet range of 60, a cell reach of 90 and a Booster chain of three levels.
Items::Settings::ItemsSettings MergeSettings();

class MergeTest : public BoardTest {
public:
    // Open to the arrangements of the tables of cases.
    using BoardTest::Items;
    using BoardTest::Queue;
    using BoardTest::vetoes;

    // The board, the experience feature at the given level, the tutorial with no step running and the
    // developer switch.
    void StartMerge(Items::Settings::ItemsSettings settings = MergeSettings(), int32_t playerLevel = 1,
                    bool developerMode = false);

    Experience::ExperienceFeature& Experience() const;
    Tutorial::TutorialFeature& TutorialSteps() const;
    // The view of the record after the spawn pass.
    ItemRefs* View(const std::shared_ptr<ItemData>& data) const;
    platform::Vector2 CellCentre(Common::Vec2Int cell) const;
    // Puts the view (all its moving objects) at a screen point.
    static void PutAt(ItemRefs& view, platform::Vector2 point);
    // Releases the view at the point, as a drag that ended there, and runs the frame that judges it.
    void Drop(ItemRefs& view, platform::Vector2 point);
    // Removes every item, forgets the last result and stops the tutorial, for the next case of a table.
    void ClearBoard();
    // Identity and state per cell: "x,y:type-level:state".
    std::vector<std::string> Board() const;
};

} // namespace boardtest

// The authored settings of one tutorial step, as far as the board reads them: which items a merge step
// lets the player merge.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "tutorial/EnumTutorialStep.h"

#include <vector>

namespace Tutorial::Settings {

struct TutorialStepSettings {
    Data::EnumTutorialStep step = Data::EnumTutorialStep::None;
    // The items a Match step allows to merge.
    std::vector<Items::Data::ItemTypeAndLevel> itemsToMatch;

    template <class V> void Fields(V& v) {
        v("step", step);
        v("itemsToMatch", itemsToMatch);
    }
};

} // namespace Tutorial::Settings

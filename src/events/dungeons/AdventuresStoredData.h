// What the weekly dungeons keep in the saved game: the dungeon tutorial's progress flags and the event's
// state, which is the dungeon feature's live record (null until the first event).
#pragma once

#include "events/dungeons/DungeonData.h"

#include <memory>

namespace Dungeons::Data {

struct AdventuresStoredData {
    bool isBtnOpenDungeonClicked = false;
    bool isFirstTutorialPassed = false;
    bool isFirstTutorialEnd = false;
    bool isTutorialStarted = false;
    std::shared_ptr<DungeonData> dungeon;

    template <class V> void Fields(V& v) {
        v("isBtnOpenDungeonClicked", isBtnOpenDungeonClicked);
        v("isFirstTutorialPassed", isFirstTutorialPassed);
        v("isFirstTutorialEnd", isFirstTutorialEnd);
        v("isTutorialStarted", isTutorialStarted);
        v("dungeon", dungeon);
    }
};

} // namespace Dungeons::Data

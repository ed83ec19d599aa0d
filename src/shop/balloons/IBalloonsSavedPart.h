// Where the balloons keep their bookkeeping in the saved game: inside the quests' record, whose keys it shares
// (the quests' record derives from BalloonsSavedPart, so the saved text is one object). The quests answer it
// (QuestsFeature, found by injection); without them on the scene the balloons neither save nor load, logged once.
#pragma once

#include "shop/balloons/BalloonData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace SaveAndLoadData::Data {
struct StoredData;
}

namespace Balloons {

namespace Data {

// The balloon of every pool slot in pool order (null for a free slot), when an energy balloon was last shown
// and the item balloons already offered per quest. The keys are spelt "baloon" in the saved format.
struct BalloonsSavedPart {
    std::vector<std::shared_ptr<BalloonData>> baloons;
    int64_t showEnergyBaloonTicks = 0;
    std::vector<BalloonQuestData> boosterBaloonsQuests;
};

} // namespace Data

class IBalloonsSavedPart {
public:
    // The balloons' part of the record in the root, made first when create is set and there is none; null
    // when there is no record to read.
    virtual Data::BalloonsSavedPart* BalloonsPart(SaveAndLoadData::Data::StoredData& data, bool create) = 0;

protected:
    ~IBalloonsSavedPart() = default;
};

} // namespace Balloons

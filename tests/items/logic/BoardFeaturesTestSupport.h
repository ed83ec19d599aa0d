// Shared by the tests of the board's features: the board test's engine, clock and seeded random source
// with a game scene holding the board and its features (and, when asked, the save system and the clock),
// and helpers that tap a cell through its tap catcher as a finger would.
#pragma once

#include "items/BoardTestSupport.h"

#include "common/Vec2Int.h"
#include "core/audio/SoundData.h"
#include "items/refs/CellRefs.h"
#include "wallet/energy/EnergyFeature.h"
#include "shop/subscription/SubscriptionFeature.h"

#include <vector>

namespace platform {
class IAdService;
}

namespace boardtest {

struct FeaturesSceneOptions {
    BoardSceneOptions board;
    // An audio facade whose sound queue nothing empties, so a test reads what was queued.
    bool withAudioQueue = false;
    // An energy meter whose posted transactions nothing applies, so a test reads what was charged.
    bool withEnergy = false;
    // The wallet's facade (no wallet applies its transactions), the subscription, and the ads facade over
    // this service.
    bool withShop = false;
    bool withSubscription = false;
    platform::IAdService* adService = nullptr;
};

class BoardFeaturesTest : public BoardTest {
protected:
    // Builds the board and its features from the settings and runs the frames after which they have started.
    void StartFeatures(Items::Settings::ItemsSettings settings, FeaturesSceneOptions options = {});
    // The queued sounds (with withAudioQueue).
    std::vector<Audio::Data::SoundData>& Sounds() const;
    // The energy meter (with withEnergy).
    Energy::EnergyFeature& EnergyMeter() const;
    Items::Refs::CellRefs* Cell(Common::Vec2Int position, EnumField field = EnumField::Main) const;
    // A click on the cell's tap catcher; no frame runs.
    void Tap(Common::Vec2Int position, EnumField field = EnumField::Main);
};

} // namespace boardtest

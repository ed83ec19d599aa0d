// Shared by the tests of the special items, the recipe arrows and the inventory: the board test fixture
// with a scene that also holds what a test asks for (the inventory, the special items, the screens), item
// chains for those items, a sound recorder and helpers to publish a drop result.
#pragma once

#include "items/BoardTestSupport.h"

#include "core/audio/EnumSound.h"
#include "items/data/MatchResult.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace specialstest {

using boardtest::BoardSceneOptions;
using boardtest::EnumField;
using boardtest::EnumItemAccessState;
using boardtest::EnumItemSpawnReason;
using boardtest::EnumItemType;
using boardtest::ItemData;
using boardtest::ItemRefs;
using boardtest::ItemsFeature;
using boardtest::ItemTypeAndLevel;
using Items::Settings::ItemSettings;
using Items::Settings::ItemsSettings;

using boardtest::Chain;

// The small board with the special items' chains added: Gnome (3 levels), Clock (3), Mortar (6),
// Bkombucha (1), Juice (1), Amulet (7), Booster (1), and gnome boosts of 30 and 60 minutes.
ItemsSettings SpecialSettings(int width = 5, int rows = 4);

class SpecialsTest : public boardtest::BoardTest {
protected:
    using SceneBuilder = std::function<void(platform::Scene&)>;

    // Like Start, with `more` building its objects after the board.
    void StartWith(ItemsSettings settings, SceneBuilder more, BoardSceneOptions options = {});
    // Drags item1's view onto item2's cell and lets go, as the movement logic records a drop, and runs the
    // frame in which the board judges it; answers the board's result for the drop.
    std::shared_ptr<Items::Data::MatchResult> Drop(const std::shared_ptr<ItemData>& item1,
                                                   const std::shared_ptr<ItemData>& item2);
    // The sounds queued since the last call, and the queue emptied.
    std::vector<Audio::Data::EnumSound> TakeSounds();
};

} // namespace specialstest

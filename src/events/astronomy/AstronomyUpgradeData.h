// The upgrade progress of one astronomy generator type: the generator of the pack worked on (level 0 and
// None once every pack is done), the pieces handed in per resource, and the generator now in force. The
// packs themselves are looked up again from the settings after a load, so only these fields are saved; the
// operations that need a pack take the upgrade settings.
#pragma once

#include "events/astronomy/AstronomySettings.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Astronomy::Data {

// Pieces of one resource handed in towards the current pack.
struct AstronomyUpgradeProgressData {
    Items::Data::ItemTypeAndLevel item;
    uint16_t progress = 0;

    template <class V> void Fields(V& v) {
        v("item", item);
        v("progress", progress);
    }
};

// One resource of the actual goal as the windows show it.
struct AstronomyUpgradeStatusData {
    uint16_t Goal = 0;
    uint16_t Current = 0;
    uint16_t Remains = 0;
    Items::Data::ItemTypeAndLevel Resource;
};

// A resource of the actual goal with its progress entry and their index.
struct AstronomyUpgradeResourceProgress {
    Settings::AstronomyUpgradeResourceData resource;
    uint16_t progress = 0;
    size_t index = 0;

    // quantity - progress, clamped to 0..65535.
    uint16_t Remains() const { return progress >= resource.quantity ? 0 : resource.quantity - progress; }
};

struct AstronomyUpgradeData {
    using Pack = Settings::AstronomyUpgradePackSettings;

    Items::Data::ItemTypeAndLevel generatorGoal;
    std::vector<AstronomyUpgradeProgressData> progressList;
    bool isComplete = false;
    Items::Data::ItemTypeAndLevel current;

    AstronomyUpgradeData() = default;
    // A new record working towards `goal`, with the level below it in force.
    explicit AstronomyUpgradeData(const Pack& goal);

    // Moves to `goal`: the old goal (when known) becomes the generator in force, progress starts at 0.
    void UpdateGoal(const Pack& goal);
    // Every pack of the type is done: the goal's generator is in force and no goal is left.
    void Complete();
    // The pack worked on, found again from generatorGoal after a load; none once complete or unknown.
    const Pack* GetGoal(const Settings::AstronomyUpgradesSettings& settings) const;
    // The last pack completed: the last pack whose generator is `current`; none when there is none.
    const Pack* GetPrevGoal(const Settings::AstronomyUpgradesSettings& settings) const;
    // The previous goal once complete, else the goal.
    const Pack* GetActualGoal(const Settings::AstronomyUpgradesSettings& settings) const;
    // The first resource of the actual goal with that item and its progress; none when it has none.
    std::optional<AstronomyUpgradeResourceProgress>
    GetProgressByItem(const Settings::AstronomyUpgradesSettings& settings, Items::Data::ItemTypeAndLevel item) const;
    std::optional<AstronomyUpgradeStatusData> GetProgress(const Settings::AstronomyUpgradesSettings& settings,
                                                          Items::Data::ItemTypeAndLevel item) const;
    // Adds `amount` to the resource's progress; true when it has reached the quantity.
    bool AdvanceProgress(const Settings::AstronomyUpgradesSettings& settings, uint16_t amount,
                         Items::Data::ItemTypeAndLevel item);

    template <class V> void Fields(V& v) {
        v("generatorGoal", generatorGoal);
        v("progressList", progressList);
        v("isComplete", isComplete);
        v("current", current);
    }

private:
    // Caches of the packs, never saved; settings packs never move while the game runs.
    mutable const Pack* _goal = nullptr;
    mutable const Pack* _prevGoal = nullptr;
};

} // namespace Astronomy::Data

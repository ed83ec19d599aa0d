// The generators. A board item whose type and level have a generator table holds a stock of items; each time
// the player selects its already selected cell it gives one into the nearest empty cell, at the table's
// energy cost. When it is empty it is destroyed, refills at once, waits for a refill after its cooldown (the
// board's cooldown logic computes the time left) or stays empty, as the table says. Once a frame it also
// keeps the generators' tables and active flags current, releases the items of generators that give by
// themselves once refilled, and lets gingerbread houses build new ones on their interval.
//
// It works through the board facade only: the selection changes it is handed (answered at once), the vetoes
// it asks before a tap is served, the spawn and destroy requests it makes, and itemGenerationResult, a new
// object per attempt.
#pragma once

#include "items/data/EnumItemType.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "core/time/TimeFeature.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "wallet/energy/EnergyFeature.h"
#include "wallet/experience/ExperienceWallet.h"

#include <cstdint>
#include <vector>

namespace Items::Logic {

class StoredItemsLogic : public framework::UpdateSystem {
public:
    // Gives one item of the generator if it can (step by step as a tap does, without the vetoes).
    void GenerateItem(Refs::ItemRefs& generator);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void RefreshTablesOnLevelUp(int32_t playerLevel);
    void UpdateActiveGenerators(int32_t playerLevel);
    // A second tap on a selected generator's cell generates, unless a veto says no.
    void ServeTappedGenerator(const CellSelection& selection);
    void ReleaseRefilled();
    void DestroyEmptyGenerators();
    void RefillWithCooldowns(int64_t now);
    void RefillWithoutCooldowns();
    void OnAutoGenerate(Data::EnumItemType type);
    void GenerateGingerbreadHouses();
    void CollectGingerbreadHouses();

    // Whether the generator's cost can be paid, and pays it; false when energy is short.
    bool PayEnergy(int32_t cost);
    int32_t PlayerLevel() const;
    int64_t Now() const;
    // The live item views, without those on their way out.
    std::vector<Refs::ItemRefs*> LiveItems() const;

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Experience::ExperienceWallet> _experience{this};

    int32_t _playerLevel = 0;
    std::vector<Refs::ItemRefs*> _gingerbreadHouses;
    // The items with a generator table, as this frame's walk over the board found them: the steps after that
    // walk look at these alone, leaving out any no longer live or without a table (spawns and destructions are
    // queued, so the board's list does not change within the update; an item a step destroys is left out
    // after it). Kept from frame to frame, so refilling it allocates nothing once it has held the generators.
    std::vector<Refs::ItemRefs*> _generators;
    framework::Connection _onAutoGenerate;
    framework::Connection _onItemsListChanged;
    framework::Connection _onSelection;
};

} // namespace Items::Logic

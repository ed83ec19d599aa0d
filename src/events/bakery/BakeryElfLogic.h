// The bakery's elves on the Bakery board: while an elf is there, every item a generator spawns on that board
// (not Dough or Flour) comes out two levels higher, within its type's top level, and uses up one of the elf's
// uses (the board item's own usagesLeft, saved with the board). Elves are used one after another, the one with
// the fewest uses left first; a used-up elf disappears. The working elf shows its highlight and its uses
// gauge, and the appliances' cells show the working picture while an elf is queued. Runs on board events
// only; the queue is rebuilt from the restored elves when the board is shown again in a new run.
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <deque>
#include <vector>

namespace Bakery {

class BakeryElfLogic : public framework::SingleBehaviour {
public:
    // The queue in use order; the head works next.
    const std::deque<Items::Refs::ItemRefs*>& Queue() const { return _bakeryElfQueue; }
    Items::Refs::ItemRefs* CurrentElf() const { return _currentElf; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void BeforeItemSpawned(Items::Data::ItemSpawnData& spawn);
    void AfterItemSpawned(Items::Data::BoardItem& record);
    void ItemDestroyed(const Items::Data::BoardItem& item);
    void ItemCellChanged(const Items::Data::BoardItem& item);
    void ActivateElf(Items::Refs::ItemRefs* item);
    void UpdateElfUsages(Items::Refs::ItemRefs* elf) const;
    void RefreshGenerators();
    bool IsElf(const Items::Refs::ItemRefs* item) const;

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<BakeryFeature> _bakery{this};
    std::deque<Items::Refs::ItemRefs*> _bakeryElfQueue;
    std::vector<Items::Refs::CellRefs*> _bakeryCells;
    Items::Refs::ItemRefs* _currentElf = nullptr;
    std::vector<framework::Connection> _connections;
};

} // namespace Bakery

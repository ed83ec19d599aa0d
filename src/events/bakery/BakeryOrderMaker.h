// How the bakery makes its orders, apart from the board: how many to make after a change, who places them
// (never a character who already waits, those just served only when nobody else is free), and what they ask
// for: the start orders first, then weighted picks from the current menu that avoid the item types of the
// last four picks while fewer than three menus are bought, then each menu level's fixed sequence, cycling.
// Draws come from Helpers::RandomHelper, so a seeded source makes it repeatable.
//
// Gaps in the authored settings never produce a broken order: when the last-four rule leaves no candidate it
// is dropped for that pick, and an order without settings (no menu of that level, an item no menu offers) is
// not made and the gap is logged.
#pragma once

#include "events/bakery/BakerySettings.h"
#include "events/bakery/MenuTaskData.h"
#include "items/data/EnumItemType.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace Bakery {

class BakeryOrderMaker {
public:
    using TaskPtr = std::shared_ptr<Data::MenuTaskData>;
    using Tasks = std::vector<TaskPtr>;

    // What the maker reads and advances of the facade.
    struct Counters {
        int32_t menuLevel = 0;
        int32_t totalTasksGeneratedCount = 0;
        int32_t currentStaticTask = 0;
    };

    // 1 for the first order, 2 while fewer than five were made, else 5 - open - r (r is 0 or 1), never below 0.
    static int32_t CountToMake(int32_t totalGenerated, int32_t openOrders, int32_t r);

    // The new orders after a change; `all` are the orders held, `lastChanged` the latest change.
    Tasks Make(const Settings::BakerySettings& settings, const Tasks& all, const Tasks& lastChanged,
               Counters& counters);

    // The characters free for n new orders (possibly more than n), not shuffled.
    static std::vector<Room::Data::EnumCharacter>
    PossibleCharacters(const Settings::BakerySettings& settings, const Tasks& all, const Tasks& lastChanged, int32_t n);

    const std::deque<Items::Data::EnumItemType>& LastGeneratedTypes() const { return _lastGeneratedTasksTypes; }

private:
    const Settings::BakeryMenuTaskSettings* PickRandom(const Settings::BakeryMenuSettings& menu);
    const Settings::BakeryMenuTaskSettings* StaticTask(const Settings::BakerySettings& settings, Counters& counters);

    std::deque<Items::Data::EnumItemType> _lastGeneratedTasksTypes;
    std::map<int32_t, std::vector<Settings::BakeryTaskData>> _staticTasksCache;
};

} // namespace Bakery

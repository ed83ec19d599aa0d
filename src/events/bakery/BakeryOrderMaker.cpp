/*
 * Builds a batch of new orders from the settings, the orders held and the caller's Counters, which
 * are advanced in place. Make counts the open orders, sizes the batch with CountToMake, gets
 * customers from PossibleCharacters and then chooses each order's item from one of three sources
 * by the running total and the menu level. Two pieces of state outlive a call: the recent item
 * types that steer PickRandom, and the fixed sequence StaticTask caches for one menu level.
 */
#include "events/bakery/BakeryOrderMaker.h"

#include "common/RandomHelper.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace Bakery {

using Data::EnumTaskState;
using Room::Data::EnumCharacter;
using Settings::BakeryMenuTaskSettings;

namespace {

constexpr size_t LastTypesKept = 4;

const BakeryMenuTaskSettings* FindInMenu(const Settings::BakeryMenuSettings& menu,
                                         const Items::Data::ItemTypeAndLevel& item) {
    for (const BakeryMenuTaskSettings& task : menu.tasks)
        if (task.task == item)
            return &task;
    return nullptr;
}

bool Contains(const std::vector<EnumCharacter>& list, EnumCharacter character) {
    return std::find(list.begin(), list.end(), character) != list.end();
}

} // namespace

// Starting from nothing, full batches of 1, 2 and 2 bring the total to 1, 3 and 5, without looking
// at the open orders. From then on the board is topped up: 3 open with r = 1 gives 5 - 3 - 1 = 1
// new order, and 5 open with r = 1 gives -1, raised to 0.
int32_t BakeryOrderMaker::CountToMake(int32_t totalGenerated, int32_t openOrders, int32_t r) {
    if (totalGenerated == 0)
        return 1;
    if (totalGenerated < 5)
        return 2;
    return std::max(0, 5 - openOrders - r);
}

std::vector<EnumCharacter> BakeryOrderMaker::PossibleCharacters(const Settings::BakerySettings& settings,
                                                                const Tasks& all, const Tasks& lastChanged, int32_t n) {
    std::vector<EnumCharacter> busy, served, free, chosen;
    for (const TaskPtr& task : all)
        if (task && task->state == EnumTaskState::InProgress)
            busy.push_back(task->character);
    for (const TaskPtr& task : lastChanged)
        if (task && task->state == EnumTaskState::Complete)
            served.push_back(task->character);
    // Keeps the settings' order and drops repeats, so a character listed twice can't be given two
    // orders in one batch.
    for (EnumCharacter character : settings.charactersForTasks)
        if (!Contains(busy, character) && !Contains(free, character))
            free.push_back(character);
    for (EnumCharacter character : free)
        if (!Contains(served, character))
            chosen.push_back(character);
    // Fills up from the free characters who were just served. With A, B and C free, C just served
    // and n = 3, the list starts as A, B and C is added here. It stops when nobody is left, so the
    // result can be shorter than n.
    while (static_cast<int32_t>(chosen.size()) < n) {
        std::vector<EnumCharacter> left;
        for (EnumCharacter character : free)
            if (!Contains(chosen, character))
                left.push_back(character);
        if (left.empty())
            break;
        chosen.push_back(Helpers::RandomHelper::Random(left));
    }
    return chosen;
}

BakeryOrderMaker::Tasks BakeryOrderMaker::Make(const Settings::BakerySettings& settings, const Tasks& all,
                                               const Tasks& lastChanged, Counters& counters) {
    Tasks made;
    const Settings::BakeryMenuSettings* menu = nullptr;
    // Used only for the weighted picks below menu level 3. With no entry for the level it stays
    // null, which still lets the start orders be made.
    for (const Settings::BakeryMenuSettings& entry : settings.menus)
        if (entry.level == counters.menuLevel) {
            menu = &entry;
            break;
        }
    int32_t open = 0;
    for (const TaskPtr& task : all)
        if (task && task->state == EnumTaskState::InProgress)
            ++open;
    // Drawn only once five orders exist, since CountToMake ignores r before that; early batches
    // use up no draw here.
    const int32_t r = counters.totalTasksGeneratedCount >= 5 ? Helpers::RandomHelper::Random(2) : 0;
    const int32_t n = CountToMake(counters.totalTasksGeneratedCount, open, r);
    if (n <= 0)
        return made;
    std::vector<EnumCharacter> characters = PossibleCharacters(settings, all, lastChanged, n);
    // Shuffled by fresh random keys.
    std::vector<std::pair<float, EnumCharacter>> keyed;
    // The characters come in settings order and only the first n are used, so without the shuffle
    // the earliest listed would be favoured.
    for (EnumCharacter character : characters)
        keyed.emplace_back(Helpers::RandomHelper::Random(), character);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Slot i takes the i-th shuffled character, and as the list has no repeats, the orders of one
    // batch go to different customers.
    for (int32_t i = 0; i < n; ++i) {
        if (static_cast<size_t>(i) >= keyed.size()) {
            platform::Log::Error("Bakery orders: no free character for a new order; check charactersForTasks");
            break;
        }
        const BakeryMenuTaskSettings* picked = nullptr;
        const auto generated = static_cast<size_t>(counters.totalTasksGeneratedCount);
        // The source is chosen afresh for each order because the total grows inside the loop. With
        // two start orders and a total of 1, a batch of two takes its first item from
        // startTasks[1] and its second from the menu.
        if (generated < settings.startTasks.size()) {
            // Start orders take their stars, experience and coins from the first menu, whatever
            // the current level.
            picked = settings.menus.empty() ? nullptr : FindInMenu(settings.menus[0], settings.startTasks[generated]);
        } else if (counters.menuLevel < 3) {
            picked = menu ? PickRandom(*menu) : nullptr;
        } else {
            picked = StaticTask(settings, counters);
        }
        if (!picked) {
            platform::Log::Error("Bakery orders: no order settings for order " +
                                 std::to_string(counters.totalTasksGeneratedCount) + " at menu level " +
                                 std::to_string(counters.menuLevel) + "; no order made");
            break;
        }
        auto task = std::make_shared<Data::MenuTaskData>();
        // The id is the total before this order, so ids begin at 0 and run on across batches.
        task->id = counters.totalTasksGeneratedCount;
        task->menuLevel = counters.menuLevel;
        task->task = picked->task;
        task->character = keyed[static_cast<size_t>(i)].second;
        task->state = EnumTaskState::InProgress;
        task->stars = picked->rewardPoints;
        task->experience = picked->experience;
        task->coins = picked->coins;
        made.push_back(task);
        ++counters.totalTasksGeneratedCount;
    }
    return made;
}

const BakeryMenuTaskSettings* BakeryOrderMaker::PickRandom(const Settings::BakeryMenuSettings& menu) {
    std::vector<const BakeryMenuTaskSettings*> candidates;
    std::vector<float> weights;
    // Fills candidates and weights side by side; the two must keep the same length and order for
    // the weighted draw.
    auto collect = [&](bool avoidRecent) {
        candidates.clear();
        weights.clear();
        for (const BakeryMenuTaskSettings& task : menu.tasks) {
            const bool recent = std::find(_lastGeneratedTasksTypes.begin(), _lastGeneratedTasksTypes.end(),
                                          task.task.type) != _lastGeneratedTasksTypes.end();
            if (avoidRecent && recent)
                continue;
            candidates.push_back(&task);
            weights.push_back(static_cast<float>(task.chance));
        }
    };
    collect(true);
    // Every type of the menu among the last four: the rule is dropped for this pick.
    if (candidates.empty())
        collect(false);
    const BakeryMenuTaskSettings* picked = Helpers::RandomHelper::Random(candidates, weights);
    if (!picked)
        return nullptr;
    // Only weighted picks enter this history; start orders and fixed sequences leave it alone. A
    // type can appear in it twice after the rule was dropped, so four entries may stand for fewer
    // than four types.
    _lastGeneratedTasksTypes.push_back(picked->task.type);
    if (_lastGeneratedTasksTypes.size() > LastTypesKept)
        _lastGeneratedTasksTypes.pop_front();
    return picked;
}

const BakeryMenuTaskSettings* BakeryOrderMaker::StaticTask(const Settings::BakerySettings& settings,
                                                           Counters& counters) {
    const int32_t level = counters.menuLevel;
    if (level < 3 || level > static_cast<int32_t>(settings.menus.size()))
        return nullptr;
    // One level is cached at a time and filtered from staticTasks again only when the level
    // changes. A level without entries is cached as an empty sequence, so it is not searched for
    // on each call.
    if (!_staticTasksCache.contains(level)) {
        _staticTasksCache.clear();
        auto& sequence = _staticTasksCache[level];
        for (const Settings::BakeryTaskData& entry : settings.staticTasks)
            if (entry.menuLevel == level)
                sequence.push_back(entry);
    }
    const auto& sequence = _staticTasksCache[level];
    if (sequence.empty())
        return nullptr;
    // The position is not reset on a level change here: 2 carries on as 2 in the next level's
    // sequence if that is long enough, and otherwise starts over at 0.
    if (counters.currentStaticTask < 0 || counters.currentStaticTask >= static_cast<int32_t>(sequence.size()))
        counters.currentStaticTask = 0;
    const Items::Data::ItemTypeAndLevel item = sequence[static_cast<size_t>(counters.currentStaticTask)].taskItem;
    // Advanced before the lookup, so an item that no menu offers is passed over on the next call
    // instead of holding up the sequence. With three entries the positions run 0, 1, 2, 0.
    counters.currentStaticTask = (counters.currentStaticTask + 1) % static_cast<int32_t>(sequence.size());
    // The first menu that offers the item supplies the rewards, which may be a lower menu than the
    // current one.
    for (const Settings::BakeryMenuSettings& menu : settings.menus)
        if (const BakeryMenuTaskSettings* found = FindInMenu(menu, item))
            return found;
    return nullptr;
}

} // namespace Bakery

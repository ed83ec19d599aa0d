// The play half of DungeonsCoreLogic: paying a road, passing it, the next part and the next dungeon, the
// golden room. The road choices themselves are the pure rules of DungeonRoads.
#include "events/dungeons/DungeonsCoreLogic.h"

#include "events/dungeons/DungeonRoads.h"
#include "events/dungeons/refs/DungeonViewRefs.h"

#include "common/ArraysHelper.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemRecordOf.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "wallet/energy/EnergyTransaction.h"
#include "wallet/experience/ExperienceTransaction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Dungeons {

using Data::EnumDungeonEventState;
using Data::EnumRoadType;
using GoldenTools::Data::EnumTool;
using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;

namespace {

constexpr const char* GoldenToolsTransactionId = "dungeon_golden_tools";

// Returned by reference, so that the push_back in CompleteRoad lands in the record itself.
std::vector<int32_t>& PassedList(Data::DungeonData& record, EnumRoadType type) {
    if (type == EnumRoadType::Hard)
        return record.hardRoadsPassed;
    if (type == EnumRoadType::Medium)
        return record.mediumRoadsPassed;
    return record.easyRoadsPassed;
}

} // namespace

// Looks the event up by its eventId. The pointer leads into the feature's settings; it is null
// while the logic is not enabled or when no event matches, so callers test it before use.
const std::vector<Settings::DungeonSettings>* DungeonsCoreLogic::CurrentDungeons() const {
    if (!Enabled())
        return nullptr;
    for (const Settings::DungeonEventSettings& event : _dungeons->settings.events)
        if (event.eventId == Record().eventConfigId)
            return &event.dungeons;
    return nullptr;
}

// Compares addresses, so two cards with the same price are still told apart. The position also
// indexes the record's roads: card i has to stand for road i. Without a screen, or for an unknown
// card, it is -1, which TaskBtnClicked refuses.
int32_t DungeonsCoreLogic::IndexOfTask(const Refs::TaskRefs& task) const {
    const Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    if (!view)
        return -1;
    for (std::size_t i = 0; i < view->tasks.size(); ++i)
        if (view->tasks[i].Get() == &task)
            return static_cast<int32_t>(i);
    return -1;
}

// The item price is looked at first; tools count only when the card names no item. A card with
// neither cannot be paid, even with the developer pass.
bool DungeonsCoreLogic::CanPayTask(const Refs::TaskRefs& task) const {
    const bool pass = DeveloperPass();
    if (!task.item.IsEmpty()) {
        if (pass)
            return true;
        return _items && !_items->GetRecords(EnumField::Main, task.item, EnumItemAccessState::Opened).empty();
    }
    if (task.tools.tool != EnumTool::None) {
        if (pass)
            return true;
        return _tools && _tools->core && _tools->core->HasToolsAmount(task.tools);
    }
    return false;
}

// The order matters: checks, payment, the record's step forward, then the screen's effect.
// TryGoToNextDungeonPart can draw new roads, after which enterId would point at a road of the next
// part.
void DungeonsCoreLogic::TaskBtnClicked(Refs::TaskRefs& task) {
    if (!Enabled())
        return;
    const Data::DungeonData& record = Record();
    if (_dungeons->isGoingToNextDungeonPartEffectActive || record.needToGiveGrandPrizes || record.tryGiveDailyReward)
        return;
    const int32_t enterId = IndexOfTask(task);
    // An uncollected golden room blocks every road, because the step to the next part is still
    // owed by OverlayBtnClicked.
    if (record.state != EnumDungeonEventState::InProgress || record.isFinished || record.roomRewards.needToCollect ||
        enterId < 0 || enterId >= static_cast<int32_t>(record.roads.size()))
        return;
    // The card may be older than the board: a road is only passed when its price can still be paid.
    if (!CanPayTask(task)) {
        platform::Log::Info(fmt::format("Dungeon road {0} refused: its price {1} is no longer there", enterId,
                                        task.item.IsEmpty() ? task.tools.ToString() : task.item.ToString()),
                            this);
        return;
    }
    DestroyItemForTask(task);
    RemoveGoldenToolsForTask(task);
    TryGoToNextDungeonPart(&task, enterId);
    _dungeons->GotoNextDungeonPartEffectCallback(&task);
    // Set after the new roads are drawn, so GetNewRoads still sees the old value during the first
    // payment.
    _dungeons->isFirstTutorialEnd = true;
}

void DungeonsCoreLogic::DestroyItemForTask(const Refs::TaskRefs& task) {
    if (DeveloperPass() || task.item.IsEmpty() || !_items)
        return;
    // The one with the longest cooldown left goes first (the first of equals in the board's order).
    Items::Logic::ItemsFeature::ItemDataPtr chosen;
    // With 0, 30 and 30 minutes left the loop settles on the second item, since the strict
    // comparison keeps the third from replacing it.
    for (const Items::Data::BoardItem& item :
         _items->GetRecords(EnumField::Main, task.item, EnumItemAccessState::Opened))
        if (item.data && (!chosen || item.data->cooldownTimeLeftInMinutes > chosen->cooldownTimeLeftInMinutes))
            chosen = item.data;
    if (chosen)
        _items->DestroyItem(chosen, 0.0f);
}

// Unlike the item, tools are still spent under the developer pass; it skips the change only when
// none are left.
void DungeonsCoreLogic::RemoveGoldenToolsForTask(const Refs::TaskRefs& task) {
    if (task.tools.tool == EnumTool::None || !_tools || !_tools->core)
        return;
    if (DeveloperPass() && _tools->core->GetToolsAmount(task.tools.tool).value <= 0)
        return;
    _tools->core->ChangeToolsAmount(task.tools.tool, -task.tools.value,
                                    GoldenTools::Data::EnumToolsChangeReason::OpenDungeonDoor);
}

// Counts the road, then either opens a golden room or moves on at once. When SetGoldenRewards
// returns true, the record keeps the paid part's roads until OverlayBtnClicked makes the step.
void DungeonsCoreLogic::TryGoToNextDungeonPart(Refs::TaskRefs* task, int32_t enterId) {
    const std::vector<Settings::DungeonSettings>* dungeons = CurrentDungeons();
    if (!dungeons || dungeons->empty())
        return;
    Data::DungeonData& record = Record();
    // With all steps of the last dungeon done there is nowhere left to go, so no further road may
    // be paid out or counted.
    if (record.dungeonId == dungeons->back().id &&
        record.dungeonStepsPassed >= _dungeons->settings.stepsForDungeonComplete)
        return;
    // Stays -1 when the record's dungeon is not in this event's list. CompleteRoad then pays
    // nothing, and GotoNextDungeonPart starts with the first dungeon.
    int32_t current = -1;
    for (std::size_t i = 0; i < dungeons->size(); ++i)
        if ((*dungeons)[i].id == record.dungeonId)
            current = static_cast<int32_t>(i);
    record.enterId = enterId;
    CompleteRoad(enterId, current, *dungeons);
    if (!record.roads.empty() && enterId >= 0 && enterId < static_cast<int32_t>(record.roads.size()))
        record.selectedRoad = record.roads[static_cast<std::size_t>(enterId)];
    if (current != -1 && task && SetGoldenRewards(*task, enterId))
        return;
    GotoNextDungeonPart();
}

// Adds one part but as many steps as the road has: after 4 steps, a road of 2 gives 6. A bad
// index, an empty road slot or an unknown dungeon changes neither counters nor rewards.
void DungeonsCoreLogic::CompleteRoad(int32_t enterId, int32_t currentDungeonIndex,
                                     const std::vector<Settings::DungeonSettings>& dungeonsSettings) {
    Data::DungeonData& record = Record();
    if (currentDungeonIndex == -1 || enterId < 0 || enterId >= static_cast<int32_t>(record.roads.size()) ||
        !record.roads[static_cast<std::size_t>(enterId)])
        return;
    const std::shared_ptr<Data::DungeonRoadData> road = record.roads[static_cast<std::size_t>(enterId)];
    record.dungeonPartsPassed += 1;
    record.dungeonStepsPassed += road->steps;
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    GiveExpAndMoneyReward(*road, view && enterId < static_cast<int32_t>(view->tasks.size())
                                     ? view->tasks[static_cast<std::size_t>(enterId)].Get()
                                     : nullptr);
    std::vector<int32_t>& passed = PassedList(record, road->roadType);
    const auto& parts = dungeonsSettings[static_cast<std::size_t>(currentDungeonIndex)].dungeonsParts;
    const auto candidates =
        std::count_if(parts.begin(), parts.end(), [&](const auto& part) { return part.roadType == road->roadType; });
    // The list stops one short of the number of parts of this type. With three easy parts, two
    // easy roads are recorded and a third is not; with a single easy part nothing is recorded.
    if (static_cast<long>(passed.size()) < candidates - 1)
        passed.push_back(road->roadId);
}

// The id joins dungeon and road, so dungeon 3 and road 12 give dungeon_3_12 for both experience
// and coins. A missing service skips just its own payment.
void DungeonsCoreLogic::GiveExpAndMoneyReward(const Data::DungeonRoadData& selectedRoad, Refs::TaskRefs* task) {
    // Paid at once, with the road: a game stopped in the next moment keeps what the road earned.
    const std::string id = fmt::format("dungeon_{0}_{1}", selectedRoad.dungeonId, selectedRoad.roadId);
    if (_exp)
        _exp->AddExperience(Experience::Data::ExperienceTransaction(
            id, Experience::Data::EnumExperienceChangeCategory::Dungeon, selectedRoad.rewardExp, std::nullopt));
    if (_shop) {
        _shop->moneySource = task ? &task->GetGameObject() : nullptr;
        _shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
            id, Shop::Data::EnumCurrencyChangeCategory::Dungeon, Shop::Data::EnumCurrencyType::Coins,
            selectedRoad.rewardCoins, true, false));
    }
}

// True means that roomRewards is filled and waits to be collected; false lets
// TryGoToNextDungeonPart move on directly.
bool DungeonsCoreLogic::SetGoldenRewards(const Refs::TaskRefs& task, int32_t enterId) {
    if (task.tools.tool == EnumTool::None)
        return false;
    Data::DungeonData& record = Record();
    if (enterId < 0 || enterId >= static_cast<int32_t>(record.roads.size()) ||
        !record.roads[static_cast<std::size_t>(enterId)])
        return false;
    const Data::EnumObstacle obstacle = record.roads[static_cast<std::size_t>(enterId)]->obstacle;
    const Settings::DungeonGoldenRewardSettings* table = _dungeons->settings.GoldenRewardsOf(obstacle);
    if (!table) {
        // The road is paid and counted already: go on to the next part rather than leave no roads.
        platform::Log::Error(
            fmt::format("Dungeon obstacle {0} has no golden-room table; no room is shown", static_cast<int>(obstacle)),
            this);
        return false;
    }
    const int32_t level = PlayerLevel();
    // The filter admits items that have settings and are available by the player's level: at level
    // 10, an availableOnLevel of 10 passes and 11 does not. Without the items feature it refuses
    // everything.
    record.roomRewards = Rules::RollGoldenRoom(*table, [this, level](const Items::Data::ItemTypeAndLevel& item) {
        const Items::Settings::ItemSettings* settings = _items ? _items->GetSettings(item.type) : nullptr;
        return settings && settings->availableOnLevel <= level;
    });
    // Has to follow the roll, whose result overwrites the whole of roomRewards, this flag
    // included.
    record.roomRewards.needToCollect = true;
    return true;
}

// Pays out the golden room and makes the step that TryGoToNextDungeonPart left open. The
// needToCollect check keeps a second tap from paying again.
void DungeonsCoreLogic::OverlayBtnClicked() {
    if (!Enabled() || _dungeons->isGoingToNextDungeonPartEffectActive)
        return;
    Data::DungeonData& record = Record();
    if (!record.roomRewards.needToCollect)
        return;
    const Data::DungeonRoomRewards room = record.roomRewards;
    if (_energy)
        _energy->PostTransaction(std::make_shared<Energy::Data::EnergyTransaction>(
            GoldenToolsTransactionId, Energy::Data::EnumEnergyChangeCategory::DungeonGoldenTools, room.energy, false));
    if (_shop)
        _shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
            GoldenToolsTransactionId, Shop::Data::EnumCurrencyChangeCategory::DungeonGoldenTools,
            Shop::Data::EnumCurrencyType::Coins, room.coins, true, false));
    if (_items && !room.items.empty())
        _items->PostChestBatch(
            Items::Data::ItemsToChestTransaction(room.items, EnumField::Main, std::vector<platform::Rect>{}));
    GotoNextDungeonPart();
    // Fetched anew, because GotoNextDungeonPart may have closed the event, and a reference taken
    // before that need not be the current record.
    Data::DungeonData& after = Record();
    after.enterId = 1;
    after.roomRewards.needToCollect = false;
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    Refs::TaskRefs* middle = view && view->tasks.size() > 1 ? view->tasks[1].Get() : nullptr;
    if (middle)
        middle->tools = {};
    _dungeons->GotoNextDungeonPartEffectCallback(middle);
}

// Decides whether the event is won, lets TryGoToNextDungeon pick the dungeon, then fills in its
// roads and prizes. Record() is called again after FinishDungeonEvent instead of keeping one
// reference across it.
void DungeonsCoreLogic::GotoNextDungeonPart() {
    const std::vector<Settings::DungeonSettings>* dungeons = CurrentDungeons();
    if (!dungeons || dungeons->empty())
        return;
    int32_t current = -1;
    for (std::size_t i = 0; i < dungeons->size(); ++i)
        if ((*dungeons)[i].id == Record().dungeonId)
            current = static_cast<int32_t>(i);
    const bool complete = Record().dungeonStepsPassed >= _dungeons->settings.stepsForDungeonComplete &&
                          Record().dungeonId == dungeons->back().id;
    Record().isFinished = complete;
    // From here on the closed record, when the event ended.
    if (complete)
        FinishDungeonEvent(false);
    const auto [index, isNewDungeon] = TryGoToNextDungeon(current);
    if (index < 0 || index >= static_cast<int32_t>(dungeons->size()))
        return;
    const Settings::DungeonSettings& dungeon = (*dungeons)[static_cast<std::size_t>(index)];
    const Settings::DungeonSettings* next = index + 1 < static_cast<int32_t>(dungeons->size())
                                                ? &(*dungeons)[static_cast<std::size_t>(index) + 1]
                                                : nullptr;
    Data::DungeonData& record = Record();
    record.dungeonId = dungeon.id;
    // GetNewRoads still reads the old record.roads for the previous ids; they are replaced only
    // once it has returned.
    record.roads = GetNewRoads(dungeon, isNewDungeon);
    if (record.isFinished)
        return;
    record.prevGrandPrizes = record.grandPrizes;
    // Worked out at every part, not just in a new dungeon, so the player's level at that moment
    // decides. After the last dungeon in the list the next prizes are empty.
    record.grandPrizes = dungeon.GetReward(PlayerLevel());
    record.nextGrandPrizes = next ? next->GetReward(PlayerLevel()) : std::vector<Items::Data::ItemTypeAndLevel>{};
}

// Returns the dungeon to play and whether it is new. If 10 steps are needed, index 2 with 9 steps
// gives {2, false}; with 12 it gives {3, true} and restarts at 0, dropping the surplus. An index
// of -1 gives {0, true} without a prize.
std::pair<int32_t, bool> DungeonsCoreLogic::TryGoToNextDungeon(int32_t currentDungeonIndex) {
    Data::DungeonData& record = Record();
    const bool reached = record.dungeonStepsPassed >= _dungeons->settings.stepsForDungeonComplete;
    if ((record.isFinished || !reached) && currentDungeonIndex != -1)
        return {currentDungeonIndex, false};
    // Must run before GotoNextDungeonPart writes the next dungeon's prizes over grandPrizes. The
    // flag also holds back TaskBtnClicked.
    if (currentDungeonIndex != -1 && !record.grandPrizes.empty()) {
        record.needToGiveGrandPrizes = true;
        if (_rewards)
            _rewards->AddItems(Rewards::Data::EnumRewardSource::DungeonPrize, EnumField::Main, EnumField::Main,
                               _dungeons->settings.grandPrizeShowDelay, record.grandPrizes);
    }
    if (currentDungeonIndex != -1)
        record.dungeonsPassed += 1;
    record.dungeonStepsPassed = 0;
    record.dungeonPartsPassed = 0;
    record.easyRoadsPassed.clear();
    record.mediumRoadsPassed.clear();
    record.hardRoadsPassed.clear();
    return {currentDungeonIndex + 1, true};
}

// Draws at most one road per type, in the order in which enterId will index them. A type for which
// ChooseRoad returns nothing is left out, so there can be fewer than three.
std::vector<std::shared_ptr<Data::DungeonRoadData>>
DungeonsCoreLogic::GetNewRoads(const Settings::DungeonSettings& dungeonSettings, bool isNewDungeon) {
    Data::DungeonData& record = Record();
    if (record.isFinished)
        return {};
    std::vector<EnumRoadType> types{EnumRoadType::Easy, EnumRoadType::Medium, EnumRoadType::Hard};
    // Until the first tutorial has ended, a dungeon without any steps gets a fixed order; a single
    // step is enough for a shuffle.
    if (_dungeons->isFirstTutorialEnd || record.dungeonStepsPassed != 0)
        types = Helpers::ArraysHelper::Shuffled(types);
    else
        types = {EnumRoadType::Medium, EnumRoadType::Easy, EnumRoadType::Hard};
    std::vector<std::shared_ptr<Data::DungeonRoadData>> roads;
    for (EnumRoadType type : types) {
        // Stays 0 in a new dungeon. Otherwise it is the id of this type's road in the part being
        // left, whether or not that road was the one taken.
        int32_t prevId = 0;
        if (!isNewDungeon)
            for (const auto& road : record.roads)
                if (road && road->roadType == type) {
                    prevId = road->roadId;
                    break;
                }
        if (auto road = Rules::ChooseRoad(dungeonSettings, type, PassedList(record, type), prevId, PlayerLevel()))
            roads.push_back(std::move(road));
    }
    return roads;
}

} // namespace Dungeons

/*
 * Handles orders by comparing the facade's live tasks with copies kept from the previous update.
 * Each update on the Bakery board claims items for orders newly handed in, adds new orders, pays
 * the completed ones and then refreshes the copies. The steps pass work on through _claimed and
 * the facade's changed list, where a replaced pointer, not the contents, signals that there is
 * something to do. Running them in another order would break that hand-over.
 */
#include "events/bakery/BakeryTasksLogic.h"

#include "events/bakery/views/BakeryViewRefs.h"
#include "items/logic/ItemRecordOf.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "wallet/experience/ExperienceTransaction.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Bakery {

using Data::EnumTaskState;
using Data::MenuTaskData;
using Items::Data::EnumField;

namespace {

// Gives no value for an empty reference, so a reward can still be paid when there is no place on
// screen for it to start from.
std::optional<platform::Rect> ZoneOf(const platform::Ref<platform::GameObject>& zone) {
    if (platform::GameObject* object = zone.Get())
        return platform::ui::RectTransform::WorldRect(*object);
    return std::nullopt;
}

} // namespace

std::string BakeryTasksLogic::TransactionId(const MenuTaskData& task) {
    // Menu level 2 and order 15 give "bakery_task_2_15"; the coins and the experience of one order
    // carry the same id.
    return "bakery_task_" + std::to_string(task.menuLevel) + "_" + std::to_string(task.id);
}

void BakeryTasksLogic::OnAwake() {
    if (_energy)
        _onEnergyChanged = _energy->OnEnergyChanged.Subscribe(
            [this](const Energy::Data::EnergyTransactionPtr& transaction) { EnergyChanged(transaction); });
}

void BakeryTasksLogic::OnStart() {
    // Takes the copies before the first comparison, so orders already in the facade at this point
    // are not reported as changed.
    if (_bakery)
        RefreshLogicData();
}

void BakeryTasksLogic::OnDestroyed() {
    _onEnergyChanged.Disconnect();
}

void BakeryTasksLogic::EnergyChanged(const Energy::Data::EnergyTransactionPtr& transaction) {
    // Spending arrives as a negative delta: -5 adds 5 to the session's count, while gains are
    // ignored.
    if (_bakery && _items && transaction && transaction->delta < 0 && _items->field == EnumField::Bakery)
        _bakery->energySpentDuringSession += -transaction->delta;
}

void BakeryTasksLogic::OnUpdate() {
    if (!_bakery || !_items || _items->field != EnumField::Bakery)
        return;
    CalculateLastTasksWithChangedState();
    GenerateNewTasks();
    MakeResultsWhenTaskComplete();
    // Must stay last: the payment step recognises a new completion by the copies still holding the
    // earlier state.
    RefreshLogicData();
}

void BakeryTasksLogic::RefreshLogicData() {
    // Copies the orders by value. The live ones are shared and change in place, so kept pointers
    // would always compare equal and no hand-in would be noticed.
    _tasks.clear();
    for (const BakeryFeature::TaskPtr& task : *_bakery->tasks)
        if (task)
            _tasks.push_back(*task);
    _lastTasksWithChangedState = _bakery->lastTasksWithChangedState;
}

std::shared_ptr<Items::Data::ItemData> BakeryTasksLogic::ClaimItem(const MenuTaskData& task) {
    if (!_items)
        return nullptr;
    // Takes the first matching record that no other order claimed in this update. With two orders
    // for the same item and one such item on the board, the first order gets it and the second
    // gets null.
    for (const Items::Data::BoardItem& item :
         _items->GetRecords(Items::Data::EnumField::Bakery, task.task, Items::Data::EnumItemAccessState::Opened)) {
        const bool taken = std::any_of(_claimed.begin(), _claimed.end(),
                                       [&item](const auto& entry) { return entry.second == item.data; });
        if (item.data && !taken)
            return item.data;
    }
    return nullptr;
}

void BakeryTasksLogic::CalculateLastTasksWithChangedState() {
    BakeryFeature& bakery = *_bakery;
    _claimed.clear();
    BakeryFeature::Tasks changed;
    for (const BakeryFeature::TaskPtr& task : *bakery.tasks) {
        if (!task)
            continue;
        // Orders are matched by id; one without a copy is new since the last update and counts as
        // changed whatever its state.
        auto copy = std::find_if(_tasks.begin(), _tasks.end(), [&](const MenuTaskData& t) { return t.id == task->id; });
        if (copy != _tasks.end() && copy->state == task->state)
            continue;
        if (task->state == EnumTaskState::Complete &&
            (copy == _tasks.end() || copy->state != EnumTaskState::Complete)) {
            // Handed in: it takes its item now, or goes back to open.
            std::shared_ptr<Items::Data::ItemData> item = ClaimItem(*task);
            if (item)
                _claimed[task->id] = item;
            else if (!bakery.IsHandedInByDeveloper(task->id)) {
                // The state goes back before anything is paid. An order that has a copy is then
                // left out of the changed list, while one without a copy is still reported, as a
                // new open order.
                task->state = EnumTaskState::InProgress;
                if (copy != _tasks.end())
                    continue;
            }
        }
        changed.push_back(task);
    }
    // Publishes a new list only when something changed, because the later steps take a different
    // pointer as their signal.
    if (!changed.empty())
        bakery.lastTasksWithChangedState = std::make_shared<const BakeryFeature::Tasks>(std::move(changed));
}

void BakeryTasksLogic::GenerateNewTasks() {
    BakeryFeature& bakery = *_bakery;
    if (bakery.menuLevel == 0)
        return;
    // With orders present, the maker is asked only after a change; with none left it is asked in
    // every update, so an empty list can fill again.
    if (!bakery.tasks->empty() && bakery.lastTasksWithChangedState == _lastTasksWithChangedState)
        return;
    BakeryOrderMaker::Counters counters{bakery.menuLevel, bakery.totalTasksGeneratedCount, bakery.currentStaticTask};
    BakeryFeature::Tasks made =
        _maker.Make(bakery.settings, *bakery.tasks, *bakery.lastTasksWithChangedState, counters);
    // Written back before the empty check, so the counters keep what Make did to them even when it
    // returned no orders.
    bakery.totalTasksGeneratedCount = counters.totalTasksGeneratedCount;
    bakery.currentStaticTask = counters.currentStaticTask;
    if (made.empty())
        return;
    // Extends a copy and publishes that. Changing the shared list in place would keep the old
    // pointer and hide the change from the comparisons with _lastTasksWithChangedState.
    BakeryFeature::Tasks changed = *bakery.lastTasksWithChangedState;
    changed.insert(changed.end(), made.begin(), made.end());
    bakery.lastTasksWithChangedState = std::make_shared<const BakeryFeature::Tasks>(std::move(changed));
    BakeryFeature::Tasks all = *bakery.tasks;
    all.insert(all.end(), made.begin(), made.end());
    bakery.SetTasks(std::move(all));
}

void BakeryTasksLogic::MakeResultsWhenTaskComplete() {
    BakeryFeature& bakery = *_bakery;
    if (bakery.lastTasksWithChangedState == _lastTasksWithChangedState)
        return;
    std::vector<std::shared_ptr<Items::Data::ItemData>> toDestroy;
    for (const BakeryFeature::TaskPtr& task : *bakery.lastTasksWithChangedState) {
        if (!task || task->state != EnumTaskState::Complete)
            continue;
        const bool known = std::any_of(_tasks.begin(), _tasks.end(), [&](const MenuTaskData& t) {
            return t.id == task->id && t.state == EnumTaskState::Complete;
        });
        // Paid once: in the update that noticed it.
        if (known)
            continue;
        ++bakery.totalCompleteTasksCount;
        ++bakery.completeTasksCountDuringSession;
        bakery.ForgetDeveloperHandIn(task->id);
        // A developer's hand-in has no claimed entry, so it is paid like the others but destroys
        // nothing.
        if (auto claimed = _claimed.find(task->id); claimed != _claimed.end())
            toDestroy.push_back(claimed->second);
        const Refs::BakeryTaskCardRefs* card = nullptr;
        if (bakery.tasksView) {
            // Looks for the card showing this very task object. If none does, the first card lends
            // its zones; if there are no cards at all, the rewards are paid without a starting
            // place.
            for (const auto& candidate : bakery.tasksView->tasks)
                if (candidate && candidate->taskData == task) {
                    card = candidate.Get();
                    break;
                }
            if (!card && !bakery.tasksView->tasks.empty())
                card = bakery.tasksView->tasks[0].Get();
        }
        const std::string id = TransactionId(*task);
        if (task->coins > 0 && _shop) {
            // Set before the transaction is created, since the transaction itself carries no zone;
            // null clears the source left by an earlier payment.
            _shop->moneySource = card ? card->coinsSpawnZone.Get() : nullptr;
            _shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
                id, Shop::Data::EnumCurrencyChangeCategory::BakeryTask, Shop::Data::EnumCurrencyType::Coins,
                task->coins, true, false));
        }
        if (task->experience > 0 && _exp)
            _exp->AddExperience(Experience::Data::ExperienceTransaction(
                id, Experience::Data::EnumExperienceChangeCategory::BakeryTask, task->experience,
                card ? ZoneOf(card->expSpawnZone) : std::nullopt));
        if (task->stars > 0)
            bakery.AddPoints(task->stars, card ? ZoneOf(card->starsSpawnZone) : std::nullopt);
    }
    for (const std::shared_ptr<Items::Data::ItemData>& item : toDestroy)
        _items->DestroyItem(item, 0.0f);
    _claimed.clear();
}

} // namespace Bakery

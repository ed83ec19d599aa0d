/*
 * Runs the loop of offering, completing and refilling astronomy tasks. On start it lists the
 * possible tasks and fills the offer; CompleteTask then takes one item off the board, pays the
 * reward and refills. Two subscriptions keep derived data current between these calls: a completed
 * upgrade swaps one generator level's possible tasks for the next, and a change in the item list
 * recomputes the flag for a task that can be handed in. The offer, the counters and the flag live
 * in AstronomyFeature.
 */
#include "events/astronomy/AstronomyTasksLogic.h"

#include "events/astronomy/AstronomyTaskDraw.h"
#include "events/game-events/BoardSweep.h"
#include "items/logic/ItemRecordOf.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "wallet/experience/ExperienceTransaction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace Astronomy {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;

namespace {

// Gives the area a reward flies from; an absent zone object yields no area, and the payment still
// goes through.
std::optional<platform::Rect> ZoneOf(const platform::Ref<platform::GameObject>& zone) {
    if (platform::GameObject* object = zone.Get())
        return platform::ui::RectTransform::WorldRect(*object);
    return std::nullopt;
}

} // namespace

// Names the generator and item, not the single task, so two tasks with the same pair share an id.
std::string AstronomyTasksLogic::TransactionId(const Data::AstronomyTaskData& task) {
    return "astronomy_task_" + task.generator.ToString() + "_" + task.task.ToString();
}

void AstronomyTasksLogic::OnAwake() {
    if (_astronomy)
        _onUpgradeCompleted = _astronomy->OnUpgradeCompleted.Subscribe(
            [this](const Data::AstronomyUpgradeData& upgrade) { CalculatePossibleTasksOnUpgrade(upgrade); });
    if (_items)
        _onItemsListChanged = _items->OnItemsListChanged.Subscribe([this] { CalculateIfAnyTaskCanBeComplete(); });
}

void AstronomyTasksLogic::OnDestroyed() {
    _onUpgradeCompleted.Disconnect();
    _onItemsListChanged.Disconnect();
}

void AstronomyTasksLogic::OnStart() {
    CalculatePossibleTasks();
    SetTasksToInProgress();
}

void AstronomyTasksLogic::CalculatePossibleTasks() {
    if (!_astronomy)
        return;
    AstronomyFeature& astronomy = *_astronomy;
    astronomy.possibleTasks = PossibleAstronomyTasks(
        astronomy.tasksSettings, [&astronomy](Items::Data::EnumItemType type) { return astronomy.GetItemLevel(type); });
}

// Relies on being raised before the record moves on: upgrade.current is still the old generator,
// so going from level 3 to 4 removes the level 3 tasks and adds those of level 4.
void AstronomyTasksLogic::CalculatePossibleTasksOnUpgrade(const Data::AstronomyUpgradeData& upgrade) {
    if (!_astronomy)
        return;
    AstronomyFeature& astronomy = *_astronomy;
    auto& possible = astronomy.possibleTasks;
    if (const auto* old = astronomy.tasksSettings.FindGenerator(upgrade.current))
        for (const Settings::AstronomyTaskSettings& task : old->tasks) {
            const auto found = std::find_if(possible.begin(), possible.end(), [&](const auto& p) {
                return p.generator == task.generator && p.item == task.item;
            });
            if (found != possible.end())
                possible.erase(found);
        }
    const Items::Data::ItemTypeAndLevel next(upgrade.current.type, upgrade.current.level + 1);
    if (const auto* entry = astronomy.tasksSettings.FindGenerator(next))
        possible.insert(possible.end(), entry->tasks.begin(), entry->tasks.end());
}

void AstronomyTasksLogic::CalculateIfAnyTaskCanBeComplete() {
    if (!_astronomy || !_items)
        return;
    bool any = false;
    for (const auto& task : _astronomy->tasksInProgress) {
        if (task && !_items->GetRecords(EnumField::Astronomy, task->task, EnumItemAccessState::Opened).empty()) {
            any = true;
            break;
        }
    }
    _astronomy->isAnyTaskCanBeComplete = any;
}

void AstronomyTasksLogic::SetTasksToInProgress() {
    if (!_astronomy)
        return;
    AstronomyFeature& astronomy = *_astronomy;
    const auto level = [&astronomy](Items::Data::EnumItemType type) { return astronomy.GetItemLevel(type); };
    // Clamped first, since a negative setting would turn into a huge size_t and the offer would
    // grow far past any limit.
    const size_t wanted = static_cast<size_t>(std::max(0, astronomy.tasksSettings.maxActiveTasks));
    while (astronomy.tasksInProgress.size() < wanted) {
        auto task = std::make_shared<Data::AstronomyTaskData>(
            MakeAstronomyTask(astronomy.tasksSettings, astronomy.generatedTasksCount, level));
        // Settings that cannot make a task would fill the offer with nothing to hand in.
        if (task->task == Items::Data::ItemTypeAndLevel()) {
            platform::Log::Error("The astronomy settings made an empty task; the offer is left short");
            break;
        }
        // MakeAstronomyTask reads the count as a 0-based position. It is raised just for a task
        // that joined the offer, and before the event, so listeners see the offer and the count
        // agree.
        astronomy.tasksInProgress.push_back(task);
        ++astronomy.generatedTasksCount;
        astronomy.OnTaskStateSet.Invoke(task);
    }
}

bool AstronomyTasksLogic::CompleteTask(const AstronomyFeature::TaskPtr& handedIn) {
    // A copy: the caller may pass an entry of the offer, which leaves it below.
    const AstronomyFeature::TaskPtr task = handedIn;
    if (!_astronomy || !_items || !task)
        return false;
    AstronomyFeature& astronomy = *_astronomy;
    auto& offer = astronomy.tasksInProgress;
    // Found by pointer, not by value: an equal copy of an offered task is refused.
    const auto offered = std::find(offer.begin(), offer.end(), task);
    if (offered == offer.end() || task->state != Bakery::Data::EnumTaskState::InProgress)
        return false;
    const auto items =
        GameEvents::ItemsToSweep(_items->GetRecords(EnumField::Astronomy, task->task, EnumItemAccessState::Opened));
    // Paid only for an item handed in.
    if (items.empty()) {
        platform::Log::Warning("The astronomy task " + TransactionId(*task) + " has no item on the board to hand in");
        return false;
    }
    // The task leaves the offer before its item is destroyed, so code reacting to the board change
    // no longer finds it there, and a second call with the same task returns false.
    task->state = Bakery::Data::EnumTaskState::Complete;
    ++astronomy.completeTasksCount;
    offer.erase(offered);
    _items->DestroyItem(items.front(), 0.0f);
    PayRewards(*task);
    // Refilling raises OnTaskStateSet for the new tasks before the event for the finished one, and
    // after the payment has looked up its card.
    SetTasksToInProgress();
    astronomy.OnTaskStateSet.Invoke(task);
    return true;
}

// Needs _astronomy to be set, which CompleteTask has checked. Shop and experience are optional,
// and a missing one skips just its own payment.
void AstronomyTasksLogic::PayRewards(const Data::AstronomyTaskData& task) {
    AstronomyFeature& astronomy = *_astronomy;
    const GameEvents::Views::EventTaskViewRefs* card = nullptr;
    if (AstronomyTasksViewRefs* window = astronomy.tasksView.Get(); window && window->tasksPage) {
        const auto& cards = window->tasksPage->tasks;
        for (const auto& candidate : cards)
            if (candidate && candidate->astronomyTaskData && *candidate->astronomyTaskData == task) {
                card = candidate.Get();
                break;
            }
        // With no matching card the first one serves as the starting point; without a window card
        // stays null and the rewards are paid with no starting point.
        if (!card && !cards.empty())
            card = cards.front().Get();
    }
    const std::string id = TransactionId(task);
    if (task.coins > 0 && _shop) {
        // The source is set first because the coin transaction is given no zone of its own; null
        // replaces one left from an earlier payment.
        _shop->moneySource = card ? card->coinsSpawnZone.Get() : nullptr;
        _shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
            id, Shop::Data::EnumCurrencyChangeCategory::AstronomyTask, Shop::Data::EnumCurrencyType::Coins, task.coins,
            true, false));
    }
    if (task.experience > 0 && _exp)
        _exp->AddExperience(
            Experience::Data::ExperienceTransaction(id, Experience::Data::EnumExperienceChangeCategory::AstronomyTask,
                                                    task.experience, card ? ZoneOf(card->expSpawnZone) : std::nullopt));
    if (task.stars >= 1)
        astronomy.AddPoints(task.stars, card ? ZoneOf(card->starsSpawnZone) : std::nullopt);
}

} // namespace Astronomy

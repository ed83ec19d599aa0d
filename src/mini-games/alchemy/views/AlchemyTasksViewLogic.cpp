/*
 * Redraws the task side of the blueprint from the alchemy feature whenever TasksReloaded is
 * raised. OnAwake counts the machine's slots once and ties listeners to the item cells; after that
 * Redraw sets the progress bar and label, fills the holders through FillHolder and ends with
 * PlaceArrows. The arrow objects are pooled between redraws. RewardGained sets the bar to zero
 * without a full redraw.
 */
#include "mini-games/alchemy/views/AlchemyTasksViewLogic.h"

#include "mini-games/alchemy/AlchemyRules.h"

#include "core/localization/Loc.h"
#include "views/components/CustomProgressBar.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <string>

namespace Alchemy::Views {

using platform::GameObject;

void AlchemyTasksViewLogic::OnAwake() {
    if (!_alchemy || !_alchemy->blueprintRefs)
        return;
    Refs::AlchemyBlueprintRefs& blueprint = *_alchemy->blueprintRefs;
    // Adds up the slots of the whole machine: three pipes of 4 slots make 12. The sum is never
    // reset, so this must run once per object.
    if (blueprint.machineRefs)
        for (const auto& pipe : blueprint.machineRefs->pipesRefs)
            if (pipe)
                _totalStepsCount += static_cast<int32_t>(pipe->pipeParts.size());
    for (const auto& holder : blueprint.tasksHoldersRefs)
        if (holder)
            for (const auto& cell : holder->taskItemsRefs)
                if (cell && cell->itemButton) {
                    Refs::AlchemyTaskItemRefs* refs = cell.Get();
                    // The listener keeps the cell, not its item, and reads itemData at the tap;
                    // FillHolder can then give the cell another item without touching the
                    // listener.
                    cell->itemButton->onClick.AddListener([this, refs] { OnTaskItemClicked(refs->itemData); });
                }
    _onReloaded = _alchemy->TasksReloaded.Subscribe([this] { Redraw(); });
    _onRewardGained = _alchemy->RewardGained.Subscribe([this] {
        Refs::AlchemyProgressBarRefs* bar =
            _alchemy->blueprintRefs ? _alchemy->blueprintRefs->progressBarRefs.Get() : nullptr;
        if (bar && bar->progressBar)
            bar->progressBar->SetValue(0, 0);
    });
}

void AlchemyTasksViewLogic::OnDestroyed() {
    _onReloaded.Disconnect();
    _onRewardGained.Disconnect();
}

void AlchemyTasksViewLogic::OnTaskItemClicked(Items::Data::ItemTypeAndLevel itemData) {
    if (itemData.type != Items::Data::EnumItemType::None && _info)
        _info->ShowItemInfo(itemData);
}

void AlchemyTasksViewLogic::Redraw() {
    AlchemyInternalFeature& a = *_alchemy;
    if (!a.blueprintRefs)
        return;
    Refs::AlchemyBlueprintRefs& blueprint = *a.blueprintRefs;
    const size_t installed = a.obstaclesInstalled.size();
    if (Refs::AlchemyProgressBarRefs* bar = blueprint.progressBarRefs.Get()) {
        // With 3 obstacles in 12 slots the bar gets 0.25. A machine without slots skips it, as the
        // division would be by zero.
        if (bar->progressBar && _totalStepsCount > 0)
            bar->progressBar->SetValue(static_cast<float>(installed) / static_cast<float>(_totalStepsCount));
        if (bar->stepsLabel)
            bar->stepsLabel->text = Localization::Loc::Localize(
                "of_steps", std::vector<std::string>{std::to_string(installed), std::to_string(_totalStepsCount)});
    }
    const TaskItemsLists* lists = a.TaskItems();
    const CurrentTasks* tasks = a.Tasks();
    // Index r ties holder, item list and task together. A missing list goes on as null, so
    // FillHolder still runs and hides the holder's cells.
    for (size_t r = 0; r < 3 && r < blueprint.tasksHoldersRefs.size(); ++r)
        if (Refs::AlchemyTaskHolderRefs* holder = blueprint.tasksHoldersRefs[r].Get())
            FillHolder(*holder, lists ? &(*lists)[r] : nullptr, tasks ? (*tasks)[r] : nullptr);
    PlaceArrows();
}

void AlchemyTasksViewLogic::FillHolder(Refs::AlchemyTaskHolderRefs& holder,
                                       const std::vector<Data::AlchemyTaskItemData>* items,
                                       const Settings::AlchemyTaskSettings* task) {
    // The cells are hidden first, so a task with fewer items than the last one leaves no old cell
    // in view.
    for (const auto& cell : holder.taskItemsRefs)
        if (cell)
            cell->GetGameObject().SetActive(false);
    if (items)
        for (size_t k = 0; k < items->size() && k < holder.taskItemsRefs.size(); ++k) {
            Refs::AlchemyTaskItemRefs* cell = holder.taskItemsRefs[k].Get();
            if (!cell)
                continue;
            const Data::AlchemyTaskItemData& entry = (*items)[k];
            cell->GetGameObject().SetActive(true);
            const std::string sprite = _items ? _items->GetItemSprite(entry.ItemData, false) : std::string{};
            // Both images get the same sprite and, when both exist, exactly one is active, so the
            // cell swaps between them as availability changes.
            const bool available = _alchemy->IsItemAvailable(entry);
            if (cell->openedItemImage) {
                cell->openedItemImage->sprite = sprite;
                cell->openedItemImage->GetGameObject().SetActive(available);
            }
            if (cell->closedItemImage) {
                cell->closedItemImage->sprite = sprite;
                cell->closedItemImage->GetGameObject().SetActive(!available);
            }
            cell->itemData = entry.ItemData;
        }
    holder.task = task;
    if (!task)
        return;
    // The chance is a fraction: 0.25 is shown as 25.
    if (holder.chancePercentLabel)
        holder.chancePercentLabel->text =
            Localization::Loc::Localize("alchemy_chance", fmt::format("{}", task->dailyRewardChance * 100.0f));
    if (holder.expRewardRefs && holder.expRewardRefs->currencyAmountLabel)
        holder.expRewardRefs->currencyAmountLabel->text = std::to_string(task->rewardExp);
    if (holder.moneyRewardRefs && holder.moneyRewardRefs->currencyAmountLabel)
        holder.moneyRewardRefs->currencyAmountLabel->text = std::to_string(task->rewardCoins);
    if (holder.pipesAmountLabel)
        holder.pipesAmountLabel->text = std::to_string(task->steps);
}

void AlchemyTasksViewLogic::PlaceArrows() {
    // The arrows of the last drawing go back under the view's own object before the slots are
    // read. Hiding them is not enough: a slot counts as taken when it has a child, so an arrow
    // left there could pass for an obstacle.
    for (size_t i = 0; i < _shownArrows && i < _spawnedArrows.size(); ++i)
        if (GameObject* arrow = _spawnedArrows[i].Get()) {
            arrow->SetParent(&GetGameObject());
            arrow->SetActive(false);
        }
    _shownArrows = 0;
    const AvailableTasksList* available = _alchemy->AvailableTasks();
    // The last available task sets the number of arrows. The clamp comes before the cast, since a
    // negative step count would become a huge size_t.
    const size_t count = available && !available->empty() && available->back()
                             ? static_cast<size_t>(std::max(available->back()->steps, 0))
                             : 0;
    Refs::AlchemyMachineRefs* machine = _alchemy->blueprintRefs->machineRefs.Get();
    if (!machine || count == 0)
        return;
    // A slot with a child holds an obstacle.
    std::vector<std::vector<bool>> occupied;
    // A null pipe still gets an empty row, so that row and slot numbers match pipesRefs and
    // pipeParts, where the positions from ArrowSlots are used as indices. A null slot is marked
    // taken. A pipe with an obstacle in the first of 3 slots gives true, false, false.
    for (const auto& pipe : machine->pipesRefs) {
        occupied.emplace_back();
        if (pipe)
            for (const auto& slot : pipe->pipeParts)
                occupied.back().push_back(!slot || slot->ChildCount() > 0);
    }
    for (const Rules::SlotPosition& at : Rules::ArrowSlots(occupied, count)) {
        GameObject* slot =
            machine->pipesRefs[static_cast<size_t>(at.pipe)]->pipeParts[static_cast<size_t>(at.slot)].Get();
        if (_shownArrows == _spawnedArrows.size()) {
            GameObject* arrow = GetGameObject().CreateChild("AlchemyArrow", false);
            arrow->GetTransform().size = {56, 56};
            auto* image = arrow->AddComponent<platform::ui::Image>();
            image->sprite = _alchemy->settings.arrowRefsPrefab;
            image->raycastTarget = false;
            _spawnedArrows.emplace_back(arrow);
        }
        GameObject* arrow = _spawnedArrows[_shownArrows++].Get();
        if (!arrow)
            continue;
        arrow->SetParent(slot);
        // Set after SetParent, because these values are relative to the slot: the arrow ends at
        // the slot's origin, unturned and at full scale, wherever it was before.
        arrow->GetTransform().localPosition = {0, 0};
        arrow->GetTransform().localRotation = 0;
        arrow->GetTransform().localScale = {1, 1};
        arrow->SetActive(true);
    }
}

std::vector<GameObject*> AlchemyTasksViewLogic::ShownArrows() const {
    std::vector<GameObject*> shown;
    // Entries whose object is null are skipped, so the result can be shorter than _shownArrows.
    for (size_t i = 0; i < _shownArrows && i < _spawnedArrows.size(); ++i)
        if (_spawnedArrows[i])
            shown.push_back(_spawnedArrows[i].Get());
    return shown;
}

} // namespace Alchemy::Views

/*
 * Redraws the dungeon screen from the event record on each update and keeps no drawing state, so a
 * change in the record shows at the next one. The open button comes first, because the rest is
 * skipped while the screen is closed. Each task card then receives its road's price before its
 * picture and pay button are worked out, as both are derived from the card. A waiting golden room
 * hides the cards and brings up its own panel and the overlay.
 */
#include "events/dungeons/views/DungeonViewLogic.h"

#include "events/dungeons/refs/DungeonViewRefs.h"

#include "core/localization/Loc.h"
#include "views/TimeText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace Dungeons::Views {

using Data::EnumDungeonEventState;

namespace {

// Writes only on a difference, since Draw runs each frame and the text is mostly unchanged.
void SetText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (platform::ui::Text* widget = text.Get(); widget && widget->text != value)
        widget->text = value;
}

void SetActive(platform::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

} // namespace

void DungeonViewLogic::OnUpdate() {
    Draw();
}

void DungeonViewLogic::OpenDungeon() {
    if (!_dungeons || !_views)
        return;
    // Set before the view is switched on, so code that reacts to the opening can already read it.
    _dungeons->isBtnOpenDungeonClicked = true;
    _views->SetActive(::Views::Data::EnumView::Dungeon, true);
}

// An item price wins over a tool price. An unknown tool gives an empty sprite name, and find adds
// no entry to the settings map.
std::string DungeonViewLogic::PriceSprite(const Refs::TaskRefs& task) const {
    if (!task.item.IsEmpty())
        return _items ? _items->GetItemSprite(task.item, false) : std::string{};
    if (_tools) {
        auto found = _tools->typeToToolSettings.find(task.tools.tool);
        if (found != _tools->typeToToolSettings.end())
            return found->second.sprite;
    }
    return {};
}

void DungeonViewLogic::Draw() {
    if (!_dungeons || !_dungeons->settingsValid)
        return;
    const Data::DungeonData& record = *_dungeons->dungeonData;
    // A finished record does not count as running, even if its state still says InProgress.
    const bool running = record.state == EnumDungeonEventState::InProgress && !record.isFinished;
    // Must stay above the visibility test, or the button would stop following the event while the
    // screen is closed.
    SetActive(openButton.Get(), running);
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    // Nothing to draw while the screen is closed.
    if (!view || !view->GetGameObject().ActiveInHierarchy())
        return;
    const bool room = record.roomRewards.needToCollect;
    for (std::size_t i = 0; i < view->tasks.size(); ++i) {
        Refs::TaskRefs* task = view->tasks[i].Get();
        if (!task)
            continue;
        // Cards and roads are matched by position. With 3 cards and 2 roads, the third card gets
        // null, is hidden and keeps its old contents.
        const Data::DungeonRoadData* road = i < record.roads.size() ? record.roads[i].get() : nullptr;
        SetActive(&task->GetGameObject(), road && running && !room);
        if (!road)
            continue;
        // Both fields must be written before PriceSprite and CanPayTask, which are given the card
        // and not the road. The tools are reset for an item price, so that no earlier tool price
        // lingers.
        task->item = road->taskItem;
        task->tools = road->taskItem.IsEmpty() ? road->taskToolsAmount : GoldenTools::Data::ToolsAmount{};
        if (platform::ui::Image* image = task->itemImageNormal.Get())
            image->sprite = PriceSprite(*task);
        // The chance is a fraction and is rounded, not cut: 0.256 shows as 26%.
        SetText(task->chancesText, std::to_string(static_cast<int>(std::lround(road->dailyRewardChance * 100))) + "%");
        SetText(task->coinsRewardText, std::to_string(road->rewardCoins));
        SetText(task->expRewardText, std::to_string(road->rewardExp) + " XP");
        // A price of 2 tools for 5 steps reads "2 x  +5"; with no tool it is just "+5".
        SetText(task->stepsCountText, task->tools.tool != GoldenTools::Data::EnumTool::None
                                          ? std::to_string(task->tools.value) + " x  +" + std::to_string(road->steps)
                                          : "+" + std::to_string(road->steps));
        const bool payable = _dungeons->CanPayTask(*task);
        SetActive(task->readyObj.Get(), payable);
        if (platform::ui::Button* button = task->btn.Get())
            SetActive(&button->GetGameObject(), payable);
    }
    if (Refs::DungeonGoldenRewardsRefs* golden = view->roomWithRewards.Get()) {
        // The panel is switched off here too, once the room has been collected; its contents are
        // only refreshed while it waits.
        SetActive(golden->root.Get(), room);
        if (room) {
            SetText(golden->energyAmountText, std::to_string(record.roomRewards.energy));
            SetText(golden->coinsAmountText, std::to_string(record.roomRewards.coins));
            // One slot per rolled item; a room may hold fewer items than it has slots.
            for (std::size_t i = 0; i < golden->items.size(); ++i) {
                platform::ui::Image* image = golden->items[i].Get();
                if (!image)
                    continue;
                const bool shown = i < record.roomRewards.items.size();
                SetActive(&image->GetGameObject(), shown);
                if (shown && _items)
                    image->sprite = _items->GetItemSprite(record.roomRewards.items[i], false);
            }
        }
    }
    if (platform::ui::Button* overlay = view->overlayBtn.Get())
        SetActive(&overlay->GetGameObject(), room);
    SetActive(view->finishObj.Get(), record.isFinished);
    // Clamped so that an event past its end shows zero rather than a negative time.
    if (Common::TimeText* left = view->eventTimeLeftText.Get())
        left->SetTime(std::max(0.0f, record.dungeonEventSecondsLeft));
    SetText(view->stepsText, std::to_string(record.dungeonStepsPassed) + " / " +
                                 std::to_string(_dungeons->settings.stepsForDungeonComplete));
    SetText(view->dungeonNameText, Localization::Loc::Localize("dungeon") + " " + record.dungeonId);
    // DungeonGrandPrizeLogic writes this same picture, also from the first prize, and decides
    // whether its frame is visible. Here an empty prize list clears the sprite.
    if (platform::ui::Image* prize = view->grandPrizeImage.Get())
        prize->sprite = record.grandPrizes.empty() || !_items
                            ? std::string{}
                            : _items->GetItemSprite(record.grandPrizes.front(), false);
}

} // namespace Dungeons::Views

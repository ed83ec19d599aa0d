/*
 * Opens the dungeon screen's explaining windows from their buttons and reacts to the views'
 * visibility event. For the information windows, wake-up hands each one an anchor object from the
 * dungeon screen, and the visibility handler later raises or drops the canvases below that anchor.
 * For the progress window, the handler rebuilds the bar at each opening from the event settings
 * and the record. Both classes add their listeners at wake-up and take them off when destroyed.
 */
#include "events/dungeons/views/DungeonInfoLogic.h"

#include "events/dungeons/refs/DungeonViewRefs.h"

#include "common/DelayedCallUtil.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Dungeons::Views {

using ViewId = ::Views::Data::EnumView;

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get(); o && o->ActiveSelf() != active)
        o->SetActive(active);
}

void SetWidth(const platform::Ref<platform::GameObject>& object, float width) {
    if (platform::GameObject* o = object.Get())
        platform::ui::RectTransform::SetSizeWithCurrentAnchors(*o, platform::ui::Axis::Horizontal, width);
}

} // namespace

// --- the information windows ---------------------------------------------------------------------------

void DungeonInfoLogic::OnAwake() {
    if (!_dungeons)
        return;
    // Buttons and anchors are wired only here, so the dungeon view has to exist by the time this
    // runs.
    if (Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get()) {
        const auto open = [this](const platform::Ref<platform::ui::Button>& button, ViewId id) {
            // The id is captured by value because the click comes long after this helper and its
            // parameters are gone.
            if (platform::ui::Button* b = button.Get())
                b->onClick.AddListener([this, id] {
                    if (_views)
                        _views->SetActive(id, true);
                });
        };
        open(view->grandPrizeInfoBtn, ViewId::DungeonGrandPrizeInfo);
        open(view->dailyRewardInfoBtn, ViewId::DungeonDailyRewardInfo);
        // The anchor belongs to the dungeon screen, but SetOverrideSortingCanvases receives only
        // the information window, so the window has to carry the reference.
        if (Refs::DungeonInfoViewRefs* info = _dungeons->GrandPrizeInfoView.Get())
            info->parentOfCanvasesToOverrideSorting = view->CanvasForGrandPrizeInfo;
        if (Refs::DungeonInfoViewRefs* info = _dungeons->DailyRewardInfoView.Get())
            info->parentOfCanvasesToOverrideSorting = view->CanvasForDailyRewardInfo;
    }
    if (_views)
        _connections.push_back(_views->OnSetActive.Subscribe(
            [this](ViewId view, bool visible) { OnChangeVisibleDungeonInfo(view, visible); }));
}

void DungeonInfoLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
    // The click handlers capture this and must not outlive it. RemoveAllListeners empties the
    // button's whole list, including listeners added by other classes.
    if (Refs::DungeonViewRefs* view = _dungeons ? _dungeons->DungeonView.Get() : nullptr) {
        if (platform::ui::Button* b = view->grandPrizeInfoBtn.Get())
            b->onClick.RemoveAllListeners();
        if (platform::ui::Button* b = view->dailyRewardInfoBtn.Get())
            b->onClick.RemoveAllListeners();
    }
}

void DungeonInfoLogic::OnChangeVisibleDungeonInfo(ViewId view, bool visible) {
    // The event reports other views too. This filter is also what lets the choice below treat
    // anything but the grand prize window as the daily reward window.
    if (view != ViewId::DungeonGrandPrizeInfo && view != ViewId::DungeonDailyRewardInfo)
        return;
    // Kept as a Ref rather than a raw pointer, because the delayed callback holds it and must ask
    // again whether the window still exists.
    platform::Ref<Refs::DungeonInfoViewRefs> window =
        view == ViewId::DungeonGrandPrizeInfo ? _dungeons->GrandPrizeInfoView : _dungeons->DailyRewardInfoView;
    if (!window)
        return;
    if (visible) {
        SetOverrideSortingCanvases(*window, true);
        return;
    }
    // Raising happens at once, only dropping waits. The callback needs nothing but the window,
    // since SetOverrideSortingCanvases is static.
    Common::DelayedCallUtil::DelayedCall(*this, InfoSortingDropDelay, [window] {
        if (Refs::DungeonInfoViewRefs* info = window.Get())
            SetOverrideSortingCanvases(*info, false);
    });
}

void DungeonInfoLogic::SetOverrideSortingCanvases(Refs::DungeonInfoViewRefs& infoView, bool overrideSorting) {
    platform::GameObject* parent = infoView.parentOfCanvasesToOverrideSorting.Get();
    if (!parent)
        return;
    // No earlier value is remembered: after a window has closed, each canvas found here ends with
    // the override off, so that has to be its resting state.
    for (platform::ui::Canvas* canvas : parent->GetComponentsInChildren<platform::ui::Canvas>(true))
        canvas->overrideSorting = overrideSorting;
}

// --- the progress window -------------------------------------------------------------------------------

void DungeonProgressInfoLogic::OnAwake() {
    if (!_dungeons)
        return;
    if (Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get())
        if (platform::ui::Button* b = view->dungeonProgressInfoBtn.Get())
            b->onClick.AddListener([this] {
                if (_views)
                    _views->SetActive(ViewId::DungeonProgressInfo, true);
            });
    if (_views)
        _connections.push_back(
            _views->OnSetActive.Subscribe([this](ViewId view, bool active) { OnChangeVisibilityView(view, active); }));
}

void DungeonProgressInfoLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
    if (Refs::DungeonViewRefs* view = _dungeons ? _dungeons->DungeonView.Get() : nullptr)
        if (platform::ui::Button* b = view->dungeonProgressInfoBtn.Get())
            b->onClick.RemoveAllListeners();
}

// Gives null when no event carries the record's id, and the bar is then left untouched. The
// pointer leads into the settings list, so use it within the call and don't store it.
const Settings::DungeonEventSettings* DungeonProgressInfoLogic::CurrentEvent() const {
    // By id; the authored list holds the event with id k at position k, so this is the same entry.
    for (const Settings::DungeonEventSettings& event : _dungeons->settings.events)
        if (event.eventId == _dungeons->dungeonData->eventConfigId)
            return &event;
    return nullptr;
}

void DungeonProgressInfoLogic::OnChangeVisibilityView(ViewId view, bool isActive) {
    // The drawing methods use _dungeons unchecked, so this test guards them when they are reached
    // from here.
    if (!_dungeons || !_dungeons->settingsValid)
        return;
    // Drawn at each opening, so progress made while the window was closed shows up then. This
    // handler does not refresh a window that is already open.
    if (view == ViewId::DungeonProgressInfo && isActive) {
        InitMenuRewardsBar();
        DrawRewardsAtBar();
        DrawFillImage();
    }
    Refs::DungeonProgressInfoViewRefs* window = _dungeons->ProgressInfoView.Get();
    // Asks for the close only if the progress window is open. The event for that close matches
    // neither branch, so the handler does not loop.
    if (view == ViewId::Dungeon && !isActive && window && window->view && window->view->isActive && _views)
        _views->SetActive(ViewId::DungeonProgressInfo, false);
}

void DungeonProgressInfoLogic::InitMenuRewardsBar() {
    Refs::DungeonProgressInfoViewRefs* window = _dungeons->ProgressInfoView.Get();
    Refs::DungeonRewardsBarRefs* bar = window ? window->progressBar.Get() : nullptr;
    const Settings::DungeonEventSettings* event = CurrentEvent();
    if (!bar || !event)
        return;
    // With 3 dungeons and 5 built stops, stops 0 to 2 are shown and 3 and 4 hidden. Section 2 is
    // then the last one and is filled to 0.2, the others to 1. Comparing i + 1 with the count
    // avoids subtracting from an unsigned zero.
    const std::size_t count = event->dungeons.size();
    for (std::size_t i = 0; i < bar->rewards.size(); ++i)
        if (bar->rewards[i])
            SetActive(platform::Ref<platform::GameObject>(&bar->rewards[i]->GetGameObject()), i < count);
    for (std::size_t i = 0; i < bar->sections.size(); ++i)
        if (platform::ui::Image* section = bar->sections[i].Get()) {
            SetActive(platform::Ref<platform::GameObject>(&section->GetGameObject()), i < count);
            // The last section closes the bar.
            section->fillAmount = i + 1 == count ? 0.2f : 1.0f;
        }
    // With 100 per reward, a right offset of 20 and 5 dungeons, the scroll content and the bar's
    // back both become 520 wide. The fill's back becomes 500 plus its own offset.
    const float w = bar->rectWidthPerReward;
    const float n = static_cast<float>(count);
    SetWidth(bar->scrollContentRect, bar->scrollContentRectRightOffset + w * n);
    SetWidth(bar->rewardsProgressBarBackRect, bar->scrollContentRectRightOffset + w * n);
    SetWidth(bar->fillImageBackRect, w * n + bar->fillImageBackRectOffsetRight);
}

void DungeonProgressInfoLogic::DrawRewardsAtBar() {
    Refs::DungeonProgressInfoViewRefs* window = _dungeons->ProgressInfoView.Get();
    Refs::DungeonRewardsBarRefs* bar = window ? window->progressBar.Get() : nullptr;
    const Settings::DungeonEventSettings* event = CurrentEvent();
    if (!bar || !event)
        return;
    // Prizes depend on the player's level; without the experience feature level 1 stands in.
    const int32_t level = _experience ? _experience->playerLevel : 1;
    const int32_t passed = _dungeons->dungeonData->dungeonsPassed;
    // Stops at positions below the passed count are complete: with 2 passed, stops 0 and 1 are
    // gray and stop 2 is coloured. The loop ends at the shorter of the two lists.
    for (std::size_t i = 0; i < event->dungeons.size() && i < bar->rewards.size(); ++i)
        if (Refs::DungeonRewardRefs* stop = bar->rewards[i].Get())
            DrawReward(*stop, event->dungeons[i].GetReward(level), static_cast<int32_t>(i) < passed, _items.Get());
}

void DungeonProgressInfoLogic::DrawReward(Refs::DungeonRewardRefs& stop,
                                          const std::vector<Items::Data::ItemTypeAndLevel>& rewards, bool isComplete,
                                          const Items::Logic::ItemsFeature* items) {
    // Stored before the empty test, so the stop's list follows the event even when its pictures
    // are left alone.
    stop.rewards = rewards;
    // A dungeon without a prize for this level keeps its stop's pictures as they were.
    if (rewards.empty())
        return;
    // The first reward's sprite goes on each picture, whichever of the objects below is shown.
    // Without the items feature the old sprites stay.
    for (const auto& image : stop.itemImages)
        if (image && items)
            image->sprite = items->GetItemSprite(rewards.front(), false);
    // Exactly one of the four objects is switched on: two rewards of a passed dungeon, for
    // example, show only stuffGrayObj.
    const bool single = rewards.size() < 2;
    SetActive(stop.itemGrayObj, single && isComplete);
    SetActive(stop.itemColoredObj, single && !isComplete);
    SetActive(stop.stuffGrayObj, !single && isComplete);
    SetActive(stop.stuffColoredObj, !single && !isComplete);
}

void DungeonProgressInfoLogic::DrawFillImage() {
    Refs::DungeonProgressInfoViewRefs* window = _dungeons->ProgressInfoView.Get();
    Refs::DungeonRewardsBarRefs* bar = window ? window->progressBar.Get() : nullptr;
    if (!bar)
        return;
    const Data::DungeonData& record = *_dungeons->dungeonData;
    const float w = bar->rectWidthPerReward;
    // At least 1, because the value divides below. The steps text uses the same number, so a
    // setting of 0 reads as "/1".
    const int n = std::max(1, _dungeons->settings.stepsForDungeonComplete);
    // With 100 per reward, 2 dungeons passed, 3 of 10 steps and an offset of 5, the width is 200 +
    // 30 + 5 = 235. The steps are converted to float before the division, otherwise partial
    // progress could be cut off.
    float width =
        w * static_cast<float>(record.dungeonsPassed) +
        (w * static_cast<float>(record.dungeonStepsPassed) / static_cast<float>(n) + bar->fillImageRectOffset);
    // A lower bound only: a computed 5 with a minimum of 20 gives 20. The marker below uses this
    // adjusted width too, so it stays at the visible end.
    width = std::max(width, bar->minWidthFillImageRect);
    // The marker's place is a sum of local positions, so marker and fill need parents whose
    // coordinates line up.
    SetWidth(bar->fillImageRect, width);
    // The marker stands at the fill's end: the fill grows from the bar's left edge.
    if (platform::GameObject* cat = bar->catIcon.Get())
        if (platform::GameObject* fill = bar->fillImageRect.Get())
            cat->GetTransform().localPosition.x = fill->GetTransform().localPosition.x + width;
    // The window is known to exist here, since the bar was reached through it.
    if (platform::ui::Text* text = window->stepsText.Get())
        text->text = std::to_string(record.dungeonStepsPassed) + "/" + std::to_string(n);
}

} // namespace Dungeons::Views

/*
 * Puts a ladder's state on the bar's widgets, using the layout functions for the arithmetic.
 * Initialize must come first: it keeps the ladder, makes the slots and sets the widths that the
 * fill is measured against. DrawRewards then stores in each slot the step it shows, and scrolling
 * searches those stored steps, so it depends on the latest draw. The progress text is placed last,
 * after a delay, because its position is read from widgets that the layout may still be moving.
 */
#include "events/game-events/views/EventRewardsBarRefs.h"

#include "events/game-events/views/HeapRefs.h"

#include "common/DelayedCallUtil.h"
#include "items/logic/ItemsFeature.h"
#include "views/components/MyScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace GameEvents::Views {

namespace {

using platform::ui::Axis;
using platform::ui::RectTransform;

// Real-time waits of the bar: the text waits for the layout to settle, the jump for the content's width.
constexpr float RefreshDelaySeconds = 0.2f;
constexpr float ScrollJumpDelaySeconds = 0.05f;
constexpr float FullSection = 1.0f;
// How much of its tick the last section shows, against the full height of the others.
constexpr float ClosingSection = 0.2f;

void SetWidth(const platform::Ref<platform::GameObject>& object, float width) {
    if (object)
        RectTransform::SetSizeWithCurrentAnchors(*object, Axis::Horizontal, width);
}

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

// The background's width is read at the time of the call, so it has to be set by Initialize before
// the fill is drawn. Without a background the largest width is 0, and so is the fill.
StarsFillMetrics EventRewardsBarRefs::FillMetrics() const {
    return {rectWidthPerReward, starsFillImageRectOffset, minWidthStarsFillImageRect,
            starsProgressBarBackRect ? RectTransform::RectSize(*starsProgressBarBackRect).x : 0.0f};
}

void EventRewardsBarRefs::Initialize(Items::Logic::ItemsFeature* itemsFeature,
                                     const std::vector<Data::EventRewardPtr>& allRewards,
                                     const std::vector<Data::EventRewardPtr>& completeRewards,
                                     const Data::EventRewardPtr& nextReward) {
    _allRewards = allRewards;
    // A plain pointer that the bar doesn't own; it has to stay valid as long as rewards are drawn.
    _items = itemsFeature;
    const size_t needed = RewardSlotsNeeded(allRewards, completeRewards.size(), nextReward);
    // The template is itself the first slot, so only the remaining ones are made. On a later call
    // the list is no longer empty and the template isn't added again.
    if (rewards.empty() && rewardTemplate)
        rewards.emplace_back(rewardTemplate.Get());
    if (sections.empty() && sectionTemplate)
        sections.emplace_back(&sectionTemplate->GetGameObject());
    if (sectionsLayoutGroup)
        sectionsLayoutGroup->spacing = rectWidthPerReward;
    platform::GameObject* rewardParent = rewardTemplate ? rewardTemplate->GetGameObject().Parent() : nullptr;
    platform::GameObject* sectionParent = sectionTemplate ? sectionTemplate->GetGameObject().Parent() : nullptr;
    // Only the shortfall is made: 5 needed with 1 present gives 4, and a repeated call with the
    // same ladder gives 0.
    const size_t missing = needed > rewards.size() ? needed - rewards.size() : 0;
    SectionRefs* lastSection = nullptr;
    for (size_t i = 0; i < missing && rewardParent && sectionParent && makeReward && makeSection; ++i) {
        EventRewardRefs* slot = makeReward(*rewardParent);
        SectionRefs* section = makeSection(*sectionParent);
        // Slot and section are added together or not at all, so the two lists grow in step.
        if (!slot || !section)
            break;
        if (section->fillImage)
            section->fillImage->fillAmount = FullSection;
        rewards.emplace_back(slot);
        sections.emplace_back(&section->GetGameObject());
        lastSection = section;
    }
    // Applies to the last tick made in this call; when no slot was missing, the ticks stay as they
    // are.
    if (lastSection && lastSection->fillImage)
        lastSection->fillImage->fillAmount = ClosingSection;
    // Five slots of 190 take 950; each background adds its own right offset to that.
    const float slotsWidth = rectWidthPerReward * static_cast<float>(needed);
    SetWidth(scrollContentRect, scrollContentRectRightOffset + slotsWidth);
    SetWidth(starsProgressBarBackRect, starsProgressBarBackRectRightOffset + slotsWidth);
    SetWidth(rewardsProgressBarBackRect, scrollContentRectRightOffset + slotsWidth);
}

void EventRewardsBarRefs::DrawRewards(const std::vector<Data::EventRewardPtr>& completeRewards,
                                      const Data::EventRewardPtr& nextReward) {
    const std::vector<RewardSlotPlan> plan = PlanRewardSlots(_allRewards, completeRewards, nextReward);
    _slotsDrawn = 0;
    for (const RewardSlotPlan& step : plan) {
        if (_slotsDrawn >= rewards.size())
            break; // a bar not initialised for this ladder draws what fits
        if (EventRewardRefs* slot = rewards[_slotsDrawn].Get())
            DrawReward(*slot, step.step, step.isComplete);
        // Counts a null slot too, so that slot and plan positions keep matching.
        ++_slotsDrawn;
    }
}

void EventRewardsBarRefs::DrawReward(EventRewardRefs& rewardRefs, const Data::EventRewardPtr& rewardData,
                                     bool isComplete) {
    // ScrollTarget reads this back to find the slot that shows the next step.
    rewardRefs.reward = rewardData;
    const std::vector<Items::Data::ItemTypeAndLevel> items =
        rewardData ? rewardData->Rewards() : std::vector<Items::Data::ItemTypeAndLevel>{};
    const bool single = items.size() == 1;
    // The heap is shared by the whole bar, so every slot drawn overwrites its state and the last
    // one decides: it shows when that step doesn't have exactly one item, and is active while the
    // step is unpaid.
    if (heapRefs) {
        heapRefs->GetGameObject().SetActive(!single);
        heapRefs->SetIsActive(!isComplete);
    }
    if (single) {
        const std::string sprite = _items ? _items->GetItemSprite(items.front(), false) : std::string();
        for (const auto& image : rewardRefs.itemImages)
            if (image)
                image->sprite = sprite;
    }
    Show(rewardRefs.itemGrayObj, single && isComplete);
    Show(rewardRefs.itemColoredObj, single && !isComplete);
    if (rewardRefs.multiplierText) {
        const int32_t count = rewardData ? rewardData->count : 0;
        // A count of 1 needs no multiplier, so the label appears from "x2" on.
        rewardRefs.multiplierText->GetGameObject().SetActive(count > 1);
        rewardRefs.multiplierText->text = "x" + std::to_string(count);
    }
    Show(rewardRefs.checkMarkObj, isComplete);
}

void EventRewardsBarRefs::DrawStarsProgress(const std::vector<Data::EventRewardPtr>& completeRewards,
                                            const Data::EventRewardPtr& nextReward, int32_t starsVisible) {
    const bool hasNext = HasNextStep(nextReward);
    Show(progressTextGroupParent, hasNext);
    if (hasNext) {
        if (progressText)
            progressText->text = std::to_string(starsVisible) + "/" + std::to_string(nextReward->starsRequired);
        // May come before the width is set below, because the text is placed only after the delay,
        // when the fill's end has moved.
        Refresh();
    }
    SetWidth(starsFillImageRect, StarsFillWidth(FillMetrics(), completeRewards.size(), starsVisible, nextReward));
}

EventRewardRefs* EventRewardsBarRefs::ScrollTarget(const Data::EventRewardPtr& nextReward) const {
    std::vector<Data::EventRewardPtr> drawn;
    // A null slot still adds an entry, so the index found here is valid in rewards as well.
    for (size_t i = 0; i < _slotsDrawn && i < rewards.size(); ++i)
        drawn.push_back(rewards[i] ? rewards[i]->reward : nullptr);
    const std::optional<size_t> target = ScrollTargetSlot(drawn, nextReward);
    return target ? rewards[*target].Get() : nullptr;
}

// Jumps without animation. The target is chosen now but scrolled to after the delay, hence the
// held Ref and the second check inside the call.
void EventRewardsBarRefs::SetScrollToNextReward(const Data::EventRewardPtr& nextReward) {
    EventRewardRefs* target = ScrollTarget(nextReward);
    if (!target || !GetGameObject().ActiveInHierarchy())
        return;
    platform::Ref<EventRewardRefs> held = target;
    Common::DelayedCallUtil::DelayedCall(
        *this, ScrollJumpDelaySeconds,
        [this, held] {
            if (held && held->rectToScrollTo && scroll) {
                scroll->ScrollToRectCenter(*held->rectToScrollTo, Axis::Horizontal, 0);
                PlaceProgressText();
            }
        },
        true);
}

// Starts scrolling at once, then places the text when the movement is over. As Refresh adds its
// own delay, a transition of 0.5 seconds places it after about 0.7.
void EventRewardsBarRefs::SetScrollToNextReward(const Data::EventRewardPtr& nextReward, float transitionTime) {
    EventRewardRefs* target = ScrollTarget(nextReward);
    if (!target || !target->rectToScrollTo || !scroll)
        return;
    scroll->ScrollToRectCenter(*target->rectToScrollTo, Axis::Horizontal, transitionTime);
    // The text is kept within the part of the bar in view, which the scroll has moved.
    if (GetGameObject().ActiveInHierarchy())
        Common::DelayedCallUtil::DelayedCall(
            *this, std::max(transitionTime, 0.0f), [this] { Refresh(); }, true);
}

void EventRewardsBarRefs::Refresh() {
    // A routine needs an active host; a hidden bar places its text when it is enabled again.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    Common::DelayedCallUtil::DelayedCall(
        *this, RefreshDelaySeconds, [this] { PlaceProgressText(); }, true);
}

void EventRewardsBarRefs::PlaceProgressText() {
    if (!progressTextGroupParent || !progressTextGroupAnchor)
        return;
    const platform::Vector2 anchor = RectTransform::WorldPosition(*progressTextGroupAnchor);
    float x = anchor.x;
    if (progressTextGroupAnchorLeft && progressTextGroupAnchorRight) {
        const float left = RectTransform::WorldPosition(*progressTextGroupAnchorLeft).x;
        const float right = RectTransform::WorldPosition(*progressTextGroupAnchorRight).x;
        // std::clamp requires its lower bound not to exceed the upper one, so the ends are sorted
        // first in case they cross on a narrow bar. With ends at 60 and 540, a fill ending at 700
        // puts the text at 540.
        x = std::clamp(x, std::min(left, right), std::max(left, right));
    }
    RectTransform::SetWorldPosition(*progressTextGroupParent, {progressTextOffset + x, anchor.y});
    // Must follow the world position, whose height it overrides: the text stays on the stars bar's
    // own line and only x follows the fill.
    progressTextGroupParent->GetTransform().localPosition.y = 0;
}

void EventRewardsBarRefs::OnEnable() {
    Refresh();
}

} // namespace GameEvents::Views

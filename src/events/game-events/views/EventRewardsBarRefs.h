// The reward-ladder bar every game event shows on its board and in its tasks window: a horizontal scroll
// list of slots (one per ladder step: its item or a heap, a multiplier, a tick once paid), the sections
// under them, the stars fill towards the next step with its "{visible}/{required}" text, and a button over
// the bar. The bar only draws what it is given; RewardBarsLogic decides when. BuildEventRewardsBar makes one.
//
// Use: Initialize with the ladder, the paid steps and the next step (the bar grows to the slots needed and
// never shrinks), then DrawRewards and DrawStarsProgress; SetScrollToNextReward centres the slot after the
// next step. The next step is found by identity: pass the event's own NextReward object.
#pragma once

#include "events/game-events/EventRewardData.h"
#include "events/game-events/views/EventRewardsBarLayout.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <functional>
#include <vector>

namespace Common {
class MyButton;
class MyScrollRect;
} // namespace Common

namespace Items::Logic {
class ItemsFeature;
}

namespace platform {
class GameObject;
namespace ui {
class HorizontalLayoutGroup;
class Image;
class Text;
} // namespace ui
} // namespace platform

namespace GameEvents::Views {

class HeapRefs;

// One section under the slots: full (fill 1), or the closing one (0.2).
class SectionRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> fillImage;
};

// One slot of the bar, drawing one ladder step.
class EventRewardRefs : public platform::Component {
public:
    std::vector<platform::Ref<platform::ui::Image>> itemImages;
    platform::Ref<platform::GameObject> itemGrayObj;
    platform::Ref<platform::GameObject> itemColoredObj;
    platform::Ref<platform::GameObject> checkMarkObj;
    platform::Ref<platform::ui::Text> multiplierText;
    // What scrolling centres.
    platform::Ref<platform::GameObject> rectToScrollTo;
    // The step drawn last into the slot.
    Data::EventRewardPtr reward;
};

class EventRewardsBarRefs : public platform::Component {
public:
    platform::Ref<Common::MyScrollRect> scroll;
    platform::Ref<Common::MyButton> scrollBtn;
    platform::Ref<platform::ui::Text> progressText;
    float progressTextOffset = 0;
    platform::Ref<platform::GameObject> progressTextGroupParent;
    platform::Ref<platform::GameObject> progressTextGroupAnchorLeft;
    platform::Ref<platform::GameObject> progressTextGroupAnchorRight;
    platform::Ref<platform::GameObject> progressTextGroupAnchor;
    platform::Ref<platform::GameObject> scrollContentRect;
    float scrollContentRectRightOffset = 0;
    platform::Ref<platform::GameObject> rewardsProgressBarBackRect;
    platform::Ref<platform::GameObject> starsProgressBarBackRect;
    float starsProgressBarBackRectRightOffset = 0;
    float rectWidthPerReward = 100;
    platform::Ref<platform::GameObject> starsFillImageRect;
    float minWidthStarsFillImageRect = 0;
    float starsFillImageRectOffset = 0;
    platform::Ref<SectionRefs> sectionTemplate;
    platform::Ref<EventRewardRefs> rewardTemplate;
    platform::Ref<HeapRefs> heapRefs;
    platform::Ref<platform::ui::HorizontalLayoutGroup> sectionsLayoutGroup;
    // The sections and slots, templates first.
    std::vector<platform::Ref<platform::GameObject>> sections;
    std::vector<platform::Ref<EventRewardRefs>> rewards;
    // What copying a template makes, under the given parent (scenes are built in code, not cloned).
    std::function<SectionRefs*(platform::GameObject& parent)> makeSection;
    std::function<EventRewardRefs*(platform::GameObject& parent)> makeReward;

    // Sizes the bar for the ladder: adds the slots and sections missing (never removes any) and sets the
    // widths of the content and the two backgrounds.
    void Initialize(Items::Logic::ItemsFeature* itemsFeature, const std::vector<Data::EventRewardPtr>& allRewards,
                    const std::vector<Data::EventRewardPtr>& completeRewards, const Data::EventRewardPtr& nextReward);
    // Draws the paid steps, the next step and the later ones into the slots, in ladder order.
    void DrawRewards(const std::vector<Data::EventRewardPtr>& completeRewards, const Data::EventRewardPtr& nextReward);
    void DrawReward(EventRewardRefs& rewardRefs, const Data::EventRewardPtr& rewardData, bool isComplete);
    // The stars fill and the progress text; the text is hidden without a next step.
    void DrawStarsProgress(const std::vector<Data::EventRewardPtr>& completeRewards,
                           const Data::EventRewardPtr& nextReward, int32_t starsVisible);
    // Centres the slot after the next step (the last slot without one): after 0.05 s of real time at once,
    // or now over transitionTime seconds; the progress text is placed again once the scroll is over. Nothing
    // when no slot draws the step.
    void SetScrollToNextReward(const Data::EventRewardPtr& nextReward);
    void SetScrollToNextReward(const Data::EventRewardPtr& nextReward, float transitionTime);
    // Places the progress text at the fill's end, kept between its two anchors (the ends of the bar's view),
    // after 0.2 s of real time; also when the bar is enabled.
    void Refresh();

    // The slots drawn by the last DrawRewards, in order; the rest of `rewards` are spare.
    size_t SlotsDrawn() const { return _slotsDrawn; }
    StarsFillMetrics FillMetrics() const;

protected:
    void OnEnable() override;

private:
    EventRewardRefs* ScrollTarget(const Data::EventRewardPtr& nextReward) const;
    void PlaceProgressText();

    Items::Logic::ItemsFeature* _items = nullptr;
    std::vector<Data::EventRewardPtr> _allRewards;
    size_t _slotsDrawn = 0;
};

} // namespace GameEvents::Views

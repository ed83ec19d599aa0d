/*
 * Draws the event's current reward step as a filling bar with a label and the picture of the next
 * reward. ChangeProgress walks the point total through the track and hands steps to ShowStep,
 * which sets picture, label and maximum, then moves the fill through SetValue, by tween or at
 * once. The index of the last drawn step is kept between calls, so a step completed since then is
 * first shown full and the new one follows after a pause.
 */
#include "events/monthly-event/views/MonthlyEventProgressBar.h"

#include "common/DelayedCallUtil.h"
#include "resources/collectables/CollectablesCoreLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace MonthlyEvent::Views {

using Items::Data::ItemWithCount;

namespace {

// Shows or hides the image and swaps its sprite, writing only what differs. A hidden image keeps
// its old sprite.
void SetSprite(platform::ui::Image* image, const std::string& sprite, bool shown) {
    if (!image)
        return;
    if (image->GetGameObject().ActiveSelf() != shown)
        image->GetGameObject().SetActive(shown);
    if (shown && image->sprite != sprite)
        image->sprite = sprite;
}

} // namespace

void MonthlyEventProgressBar::OnDestroyed() {
    StopTweens();
}

void MonthlyEventProgressBar::StopTweens() {
    // A fill cut short still ends as it would have, so a completed step's reward always flies off.
    if (platform::Engine::HasCurrent())
        platform::tween::TweenSystem::Of(GetEngine()).Kill(this, true);
}

void MonthlyEventProgressBar::SetValue(float value) {
    _value = value;
    if (platform::ui::Image* image = fill.Get()) {
        // The stored value stays unclamped; only the drawn ratio is limited. 30 of 40 fills 0.75,
        // and a maximum of 0 draws a full bar instead of dividing by zero.
        const float ratio = _maximum > 0 ? std::clamp(value / _maximum, 0.0f, 1.0f) : 1.0f;
        if (image->fillAmount != ratio)
            image->fillAmount = ratio;
    }
}

// Brings the bar up to the event's points. With targets 10, 20, 30, step 0 last drawn and 15
// points, step 0 is drawn full, 5 points are left for step 1, and that step is drawn as 5/20 after
// the delay.
void MonthlyEventProgressBar::ChangeProgress(bool isAnimationChange, std::function<void()> onCompleted,
                                             bool withEffect) {
    const std::shared_ptr<Data::MonthlyEvent> event = _monthlyEvent ? _monthlyEvent->CurrentEvent() : nullptr;
    if (!event || !event->Settings)
        return;
    const auto& steps = event->Settings->Rewards;
    const auto count = static_cast<int32_t>(steps.size());
    if (count == 0)
        return;
    // A step still waiting from an earlier call would draw points that are out of date.
    if (_delayed) {
        StopRoutine(_delayed);
        _delayed = {};
    }
    int32_t p = event->Progress();
    int32_t i = 0;
    // Stops at the last step even when its target is met, so the index stays in range and a
    // finished track keeps showing its final step.
    while (p >= steps[static_cast<std::size_t>(i)].TargetReward && i < count - 1) {
        // Of the completed steps only the one last on screen is drawn; others passed in the same
        // jump are skipped.
        if (i == _lastNumberReward)
            ShowStep(steps[static_cast<std::size_t>(i)], p, isAnimationChange, onCompleted, false, withEffect);
        p -= steps[static_cast<std::size_t>(i)].TargetReward;
        ++i;
    }
    const Settings::MonthlyEventRewardSettings& step = steps[static_cast<std::size_t>(i)];
    const platform::GameObject* shown = shownObject ? shownObject.Get() : &GetGameObject();
    // The pause is taken only when moving on by exactly one step while the bar is visible.
    // Otherwise the step is drawn immediately.
    if (i == _lastNumberReward + 1 && shown && shown->ActiveInHierarchy() && GetGameObject().ActiveInHierarchy()) {
        // The settings live as long as the event; the call is dropped with this bar.
        std::shared_ptr<const Settings::MonthlyEventSettings> settings = event->Settings;
        const auto index = static_cast<std::size_t>(i);
        _delayed = Common::DelayedCallUtil::DelayedCall(
            *this, NextStepDelaySeconds, [this, settings, index, p, isAnimationChange, onCompleted, withEffect] {
                _delayed = {};
                ShowStep(settings->Rewards[index], p, isAnimationChange, onCompleted, true, withEffect);
            });
    } else {
        ShowStep(step, p, isAnimationChange, onCompleted, true, withEffect);
    }
    // Updated even if the drawing is still delayed, so the next call compares against the new
    // step.
    _lastNumberReward = i;
}

// Draws one step with p points in it. needExecuteCompleted selects what follows the fill: the
// caller's callback for the current step, or the flying reward for one just completed.
void MonthlyEventProgressBar::ShowStep(const Settings::MonthlyEventRewardSettings& step, int32_t p,
                                       bool isAnimationChange, const std::function<void()>& onCompleted,
                                       bool needExecuteCompleted, bool withEffect) {
    const std::shared_ptr<Data::MonthlyEvent> event = _monthlyEvent ? _monthlyEvent->CurrentEvent() : nullptr;
    const bool pass = event && event->IsActiveSeasonPass();
    const ItemWithCount* reward = nullptr;
    // The pass reward takes precedence when the pass is active, with the free one as fallback.
    // Just the first entry of the list is pictured.
    if (pass && !step.SeasonPassRewards.empty())
        reward = &step.SeasonPassRewards.front();
    else if (!step.SimpleRewards.empty())
        reward = &step.SimpleRewards.front();
    std::string sprite;
    if (reward && reward->IsCurrency()) {
        const std::string own = _monthlyEvent->skins.GetCurrencyIcon(reward->currency);
        sprite = !own.empty() ? own : _shop ? _shop->GetCurrencySprite(reward->currency) : std::string{};
    } else if (reward && _items) {
        sprite = _items->GetItemSprite(reward->item, false);
    }
    SetSprite(iconRewardCurrency.Get(), sprite, reward && reward->IsCurrency());
    SetSprite(iconRewardItem.Get(), sprite, reward && !reward->IsCurrency());

    _maximum = static_cast<float>(step.TargetReward);
    const int32_t shown = std::min(step.TargetReward, p);
    if (platform::ui::Text* text = label.Get())
        text->text = fmt::format("{0}/{1}", shown, step.TargetReward);

    const bool flies = withEffect && reward != nullptr;
    const platform::Ref<platform::GameObject> zone = spawnReward;
    // Everything is captured by value because a tween runs this after the method has returned.
    auto complete = [this, needExecuteCompleted, onCompleted, flies, sprite, zone] {
        if (needExecuteCompleted) {
            if (onCompleted)
                onCompleted();
            return;
        }
        if (!flies || !_collectables)
            return;
        if (Collectables::CollectablesCoreLogic* core = _collectables->core.Get())
            core->ShowEffect(Collectables::EnumCollectable::MonthlyEventReward,
                             _items ? _items->field : Items::Data::EnumField::Main, 1, zone, sprite);
    };
    // Finishes the previous fill first, so its own completion runs before the new one starts from
    // _value.
    StopTweens();
    const auto target = static_cast<float>(shown);
    if (isAnimationChange) {
        // Moving from 10/10 to 5/20 would run backwards, so the fill restarts at 0; going from 5
        // to 8 in the same step continues from 5.
        SetValue(target < _value ? 0.0f : _value);
        platform::tween::TweenSystem::Of(GetEngine())
            .To([this] { return _value; }, [this](float v) { SetValue(v); }, target, FillSeconds, this)
            .SetTarget(&GetGameObject(), this)
            .OnComplete(complete);
    } else {
        SetValue(target);
        complete();
    }
}

} // namespace MonthlyEvent::Views

/*
 * Subscribes to the alchemy feature and turns its events into pictures on the blueprint. A daily
 * change is drawn at once, while a stage change is just remembered in _nextStage and drawn when
 * RewardGained follows. OnStart draws both rewards from the feature's present state and serves
 * again as the handler for loaded data. OnUpdate refreshes the countdown by polling, apart from
 * the events. The Draw methods use _alchemy unchecked, so their callers must have tested it first.
 */
#include "mini-games/alchemy/views/AlchemyRewardViewLogic.h"

#include "views/TimeText.h"
#include "views/components/MyButton.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Alchemy::Views {

void AlchemyRewardViewLogic::OnAwake() {
    if (!_alchemy)
        return;
    _onDailyChanged = _alchemy->DailyRewardChanged.Subscribe([this](Items::Data::ItemTypeAndLevel) { DrawDaily(); });
    // Keeps a pointer to the part the event hands over, not a copy, so the part must still exist
    // when RewardGained arrives.
    _onStageChanged = _alchemy->AlchemyStageChanged.Subscribe(
        [this](const Settings::AlchemyPartSettings& part) { _nextStage = &part; });
    _onRewardGained = _alchemy->RewardGained.Subscribe([this] {
        if (_nextStage)
            DrawStageReward(_nextStage->rewards);
    });
    _onLoaded = _alchemy->OnAlchemyDataLoaded.Subscribe([this] { OnStart(); });
    // The subscriptions above stand even without a blueprint; from here on the buttons need one.
    if (!_alchemy->blueprintRefs)
        return;
    Refs::AlchemyBlueprintRefs& blueprint = *_alchemy->blueprintRefs;
    // The lambda reads dailyReward at the tap, so one listener added here stays right after each
    // new draw.
    if (blueprint.dailySpecialRefs && blueprint.dailySpecialRefs->rewardIconButton)
        blueprint.dailySpecialRefs->rewardIconButton->onClick.AddListener(
            [this] { OnRewardInfoButtonClicked(_alchemy->dailyReward); });
    if (blueprint.progressBarRefs && blueprint.progressBarRefs->stageRewardRefs &&
        blueprint.progressBarRefs->stageRewardRefs->rewardButton)
        blueprint.progressBarRefs->stageRewardRefs->rewardButton->onClick.AddListener(
            [this] { OnRewardInfoButtonClicked(_currentReward); });
}

void AlchemyRewardViewLogic::OnStart() {
    if (!_alchemy)
        return;
    DrawDaily();
    if (_alchemy->currentAlchemyEventPart)
        DrawStageReward(_alchemy->currentAlchemyEventPart->rewards);
}

void AlchemyRewardViewLogic::OnDestroyed() {
    _onDailyChanged.Disconnect();
    _onStageChanged.Disconnect();
    _onRewardGained.Disconnect();
    _onLoaded.Disconnect();
}

void AlchemyRewardViewLogic::OnUpdate() {
    if (!_alchemy || !_time || !_alchemy->blueprintRefs || !_alchemy->blueprintRefs->dailySpecialRefs)
        return;
    Common::TimeText* timer = _alchemy->blueprintRefs->dailySpecialRefs->timer.Get();
    // Written only while the blueprint shows it.
    if (timer && timer->GetGameObject().ActiveInHierarchy()) {
        // Both values are in ticks. A refresh date already past counts as 0 rather than a negative
        // time, and one 90 * TicksPerSecond ahead passes 90 to the timer.
        const int64_t left = _alchemy->DailyRewardRefreshDate - _time->nowUtc;
        timer->SetTime(static_cast<float>(left > 0 ? left : 0) / static_cast<float>(platform::TicksPerSecond));
    }
}

void AlchemyRewardViewLogic::OnRewardInfoButtonClicked(Items::Data::ItemTypeAndLevel reward) {
    if (reward.type != Items::Data::EnumItemType::None && _info)
        _info->ShowItemInfo(reward);
}

void AlchemyRewardViewLogic::DrawDaily() {
    Refs::AlchemyDailySpecialRefs* daily =
        _alchemy->blueprintRefs ? _alchemy->blueprintRefs->dailySpecialRefs.Get() : nullptr;
    if (daily && daily->rewardIcon && _items)
        daily->rewardIcon->sprite = _alchemy->dailyReward.type == Items::Data::EnumItemType::None
                                        ? std::string{}
                                        : _items->GetItemSprite(_alchemy->dailyReward, false);
}

void AlchemyRewardViewLogic::DrawStageReward(const std::vector<Items::Data::ItemTypeAndLevel>& rewards) {
    // Set before the image checks, so the tap and CurrentReward() follow the stage even when no
    // picture can be drawn. Exactly one reward is kept; none or several leave the default item.
    _currentReward = rewards.size() == 1 ? rewards.front() : Items::Data::ItemTypeAndLevel{};
    Refs::AlchemyProgressBarRefs* bar =
        _alchemy->blueprintRefs ? _alchemy->blueprintRefs->progressBarRefs.Get() : nullptr;
    Refs::AlchemyRewardRefs* reward = bar ? bar->stageRewardRefs.Get() : nullptr;
    if (!reward || !reward->rewardImage)
        return;
    if (rewards.size() > 1)
        reward->rewardImage->sprite = _alchemy->settings.alchemyGrandPrizeSprite;
    else
        reward->rewardImage->sprite =
            rewards.empty() || !_items ? std::string{} : _items->GetItemSprite(rewards.front(), false);
}

} // namespace Alchemy::Views

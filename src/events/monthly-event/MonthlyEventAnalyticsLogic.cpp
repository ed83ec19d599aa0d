/*
 * Turns the signals of the running season event into analytics events. OnAwake hooks two
 * feature-wide signals, a changed event and a payout, while Follow hooks the signals of one event
 * object. Reports are put together in Send, which reads the current event at that moment and adds
 * its id and level to what the handler passed in.
 */
#include "events/monthly-event/MonthlyEventAnalyticsLogic.h"

#include "events/monthly-event/MonthlyEventSettings.h"

#include "items/data/EnumText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace MonthlyEvent {

void BuildMonthlyEventAnalytics(platform::Scene& scene) {
    scene.CreateRoot("MonthlyEventAnalytics")->AddComponent<MonthlyEventAnalyticsLogic>();
}

// Joins one part per reward in list order: 50 coins and then 10 energy give "soft_50/energy_10".
std::string MonthlyEventAnalyticsLogic::RewardText(const Rewards& rewards) {
    std::string text;
    for (const auto& reward : rewards) {
        std::string part;
        using Shop::Data::EnumCurrencyType;
        switch (reward.currency) {
        case EnumCurrencyType::None:
            // A reward without a currency is an item: its level stands directly before its type
            // text, and its count is left out.
            part = "item_" + std::to_string(reward.item.level) + std::string(Items::Data::EnumText(reward.item.type));
            break;
        case EnumCurrencyType::Coins:
            part = "soft_" + std::to_string(reward.count);
            break;
        case EnumCurrencyType::Emeralds:
            part = "hard_" + std::to_string(reward.count);
            break;
        case EnumCurrencyType::Energy:
            part = "energy_" + std::to_string(reward.count);
            break;
        case EnumCurrencyType::Experience:
            part = "experience_" + std::to_string(reward.count);
            break;
        default:
            break;
        }
        // A currency without a case above leaves the part empty; skipping it avoids a stray slash.
        if (part.empty())
            continue;
        text += (text.empty() ? "" : "/") + part;
    }
    return text;
}

void MonthlyEventAnalyticsLogic::OnAwake() {
    if (!_monthly || !_analytics)
        return;
    _onChanged = _monthly->OnChangedMonthlyEvent.Subscribe(
        [this](const std::shared_ptr<Data::MonthlyEvent>& event) { Follow(event); });
    // Attached once per run: a second event of the run reports through the same handler.
    _onReward = _monthly->OnGetReward.Subscribe(
        [this](const std::string&, const Rewards& rewards, std::optional<platform::Rect>, bool) {
            // MonthlyEventLogic::FinishEvent pays before it clears the event, so the closing
            // payout still passes this check.
            if (rewards.empty() || !_monthly->ExistActiveEvent())
                return;
            Send("pass_get_reward", {{"reward_id", RewardText(rewards)}});
        });
    // The change signal may have been raised before this subscription, so an event that already
    // runs is picked up here.
    if (_monthly->ExistActiveEvent())
        Follow(_monthly->CurrentEvent());
}

void MonthlyEventAnalyticsLogic::OnDestroyed() {
    _onChanged.Disconnect();
    _onReward.Disconnect();
    _eventConnections.clear();
}

void MonthlyEventAnalyticsLogic::Follow(const std::shared_ptr<Data::MonthlyEvent>& event) {
    if (!event)
        return;
    // The list holds the hooks of one event at a time, so it is emptied before the new ones go in.
    _eventConnections.clear();
    _eventConnections.push_back(event->EventReachNewLevel.Subscribe([this](int32_t) { Send("pass_level_up", {}); }));
    _eventConnections.push_back(event->OnSeasonPassBought.Subscribe([this] { Send("payed_pass_activation", {}); }));
    _eventConnections.push_back(
        event->OnEventItemUse.Subscribe([this](int32_t points, Items::Data::ItemTypeAndLevel item) {
            Send("pass_get_exp",
                 {{"action", "use_" + std::to_string(item.level) + std::string(Items::Data::EnumText(item.type))},
                  {"value", points}});
        }));
}

void MonthlyEventAnalyticsLogic::Send(const char* name, platform::AnalyticsParameters extra) {
    // Without a current event the id is empty and the level 0. A points report is filled as
    // pass_id, pass_level, action, value.
    const auto& event = _monthly->CurrentEvent();
    platform::AnalyticsParameters parameters;
    parameters.Add("pass_id", event && event->Settings ? event->Settings->Id : std::string());
    // The Part puts the reward text second for "pass_get_reward" and the level last.
    for (const auto& [key, value] : extra.Entries())
        if (key == "reward_id")
            parameters.Add(key, value);
    parameters.Add("pass_level", event ? event->EventProgressLevel() : 0);
    for (const auto& [key, value] : extra.Entries())
        if (key != "reward_id")
            parameters.Add(key, value);
    _analytics->SendEvent(name, std::move(parameters), false);
}

} // namespace MonthlyEvent

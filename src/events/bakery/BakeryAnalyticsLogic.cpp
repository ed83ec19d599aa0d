/*
 * Turns bakery activity into analytics events by two routes. BakeryAnalyticsLogic subscribes to
 * field changes and given rewards and reports them as they happen, while
 * BakeryOrdersAnalyticsLogic looks on each update for a new list of changed orders. Both only read
 * the injected features: the visit's session id, enter time and counters are kept by
 * BakeryFeature. SendOpen and SendClose use their pointers unchecked, so each caller has to make
 * sure that the bakery and the analytics exist.
 */
#include "events/bakery/BakeryAnalyticsLogic.h"

#include "events/game-events/EventRewardData.h"

#include "shop/data/EnumCharacter.h"

#include "common/EnumNames.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <cmath>

namespace Bakery {

namespace {

bool IsEventBoard(Items::Data::EnumField field) {
    return field == Items::Data::EnumField::Bakery || field == Items::Data::EnumField::Astronomy ||
           field == Items::Data::EnumField::Xmas;
}

} // namespace

void BuildBakeryAnalytics(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("BakeryAnalytics");
    object->AddComponent<BakeryAnalyticsLogic>();
    object->AddComponent<BakeryOrdersAnalyticsLogic>();
}

void BakeryOrdersAnalyticsLogic::OnUpdate() {
    if (!_bakery || !_analytics || _bakery->lastTasksWithChangedState == _changedBakeryQuests)
        return;
    // Remembered before anything is sent, so a list whose sending throws is not tried again on the
    // next update. A null list is remembered too, which lets the next real list count as a change.
    _changedBakeryQuests = _bakery->lastTasksWithChangedState;
    if (!_changedBakeryQuests)
        return;
    // The try block surrounds the whole loop: an exception ends the work on this list, while the
    // events sent before it stand.
    try {
        for (const auto& task : *_changedBakeryQuests) {
            if (!task)
                continue;
            _analytics->SendEvent(
                "quest_action",
                {{"quest_id", task->id},
                 {"action", std::string(Extensions::EnumName(task->state))},
                 {"character_id", std::string(Extensions::EnumName(task->character))},
                 {"quest_type", std::string("order_bakery")},
                 {"reward_id", "stars:" + std::to_string(task->stars) + ",exp:" + std::to_string(task->experience) +
                                   ",coins" + std::to_string(task->coins)},
                 {"description", _analytics->ItemsToString({task->task})},
                 {"quest_field", std::string("bakery")}},
                false);
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("quest_action error: ") + error.what(), this);
    }
}

std::string BakeryAnalyticsLogic::RewardText(const Analytics::AnalyticsFeature& analytics,
                                             const GameEvents::Data::EventRewardData& reward) {
    return (reward.count == 1 ? std::string() : std::to_string(reward.count) + "x") +
           analytics.ItemsToString(reward.rewards);
}

void BakeryAnalyticsLogic::OnAwake() {
    // The handlers below use both features without a check, so nothing is subscribed when either
    // is missing.
    if (!_analytics || !_bakery)
        return;
    if (_items) {
        _onFieldOpen = _items->OnFieldChanged.Subscribe([this](Items::Data::EnumField, Items::Data::EnumField current) {
            if (current != Items::Data::EnumField::Main)
                SendOpen(current);
        });
        _onFieldClose =
            _items->OnFieldChanged.Subscribe([this](Items::Data::EnumField previous, Items::Data::EnumField) {
                if (IsEventBoard(previous))
                    SendClose();
            });
    }
    _onReward = _bakery->OnRewardGiven.Subscribe([this](const GameEvents::Data::EventRewardPtr& reward) {
        if (reward)
            _analytics->SendEvent("event_reward",
                                  {{"event", std::string("bakery")}, {"item_id", RewardText(*_analytics, *reward)}},
                                  false);
    });
}

void BakeryAnalyticsLogic::OnDestroyed() {
    // The handlers capture this, so they must be cut off before the object is gone or a later
    // event would call into it.
    _onFieldOpen.Disconnect();
    _onFieldClose.Disconnect();
    _onReward.Disconnect();
}

void BakeryAnalyticsLogic::OnApplicationPause(bool paused) {
    // Pausing can happen even when OnAwake returned early, so the pointers are tested again here.
    // Resuming sends nothing.
    if (paused && _items && _items->field == Items::Data::EnumField::Bakery && _analytics && _bakery)
        SendClose();
}

void BakeryAnalyticsLogic::SendOpen(Items::Data::EnumField current) {
    _analytics->SendEvent(
        "open_event_board",
        {{"board_id", std::to_string(_bakery->sessionId)}, {"event", std::string(Extensions::EnumName(current))}},
        false);
}

void BakeryAnalyticsLogic::SendClose() {
    const BakeryFeature& bakery = *_bakery;
    // Ticks are units of 100 nanoseconds, ten million to a second: 912,000,000 ticks make 91.2
    // seconds, which is sent as "91". The difference is taken in whole ticks before the
    // conversion, so no precision is lost on the large clock values.
    const double seconds =
        static_cast<double>(GetEngine().Clock().LocalNowTicks() - bakery.enterBakeryTime) / 10'000'000.0;
    const Items::Data::EnumField field = _items ? _items->field : Items::Data::EnumField::Main;
    _analytics->SendEvent(
        "close_event_board",
        {{"board_id", std::to_string(bakery.sessionId)},
         {"event", std::string(Extensions::EnumName(field))},
         {"reason", std::string(Extensions::EnumNameOr(bakery.exitReason, "None"))},
         {"time", std::to_string(static_cast<long long>(std::nearbyint(static_cast<float>(seconds))))},
         {"order_complete", std::to_string(bakery.completeTasksCountDuringSession)},
         {"energy", std::to_string(bakery.energySpentDuringSession)}},
        false);
}

} // namespace Bakery

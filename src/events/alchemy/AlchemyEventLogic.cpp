/*
 * On each update the logic gathers the features' values into an AlchemyStartState, lets
 * CanStartAlchemy decide and starts the event with the end from AlchemyEndTime; the door then
 * follows the event's flag. Payouts, the item panel and the blueprint are requested from outside
 * and passed on to injected features, and a request is dropped when its feature is absent. The
 * console commands go straight to the alchemy feature, past the start gate.
 */
#include "events/alchemy/AlchemyEventLogic.h"

#include "wallet/experience/ExperienceTransaction.h"
#include "items/data/EnumItemInfoPage.h"
#include "items/data/EnumItemInfoSource.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "views/EnumView.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <optional>

namespace Alchemy::Events {

namespace {

constexpr const char* TaskTransactionId = "alchemy_task";
constexpr const char* CommandName = "alchemy";

} // namespace

void AlchemyEventLogic::OnAwake() {
    GetEngine().Console().Register(CommandName, "Alchemy event: alchemy start | alchemy complete",
                                   [this](const std::string& args) { return Console(args); });
}

void AlchemyEventLogic::OnDestroyed() {
    // The registered handler captures this object, so it has to go before the object does.
    GetEngine().Console().Unregister(CommandName);
}

void AlchemyEventLogic::OnUpdate() {
    // Nothing is decided before the save is loaded: until then an end time of 0 would read as
    // "never ran", and a new run could start over a saved one.
    if (!_alchemy || !_internal || !_time || !_save || !_save->dataLoaded)
        return;
    AlchemyFeature& a = *_alchemy;
    AlchemyStartState state;
    state.settingsValid = _internal->settingsValid;
    state.isEventActive = a.isEventActive;
    // Without the experience feature the player counts as level 1, which the default start level
    // of 3 keeps out.
    state.playerLevel = _experience ? _experience->playerLevel : 1;
    state.otherEventRunning = _events && _events->IsAnyEventActiveOrPending().first;
    state.nowUtc = _time->nowUtc;
    state.lastEndTime = a.EventEndTime;
    if (CanStartAlchemy(settings, state)) {
        a.StartEvent(AlchemyEndTime(settings, state.nowUtc));
        platform::Log::Info("Alchemy: the event starts", this);
    }
    // Read after a possible start, so the door can follow in the same update; the comparison
    // limits SetActive to real changes.
    if (door && door->ActiveSelf() != a.isEventActive)
        door->SetActive(a.isEventActive);
}

void AlchemyEventLogic::PayTask(int32_t rewardExp, int32_t rewardCoins, platform::GameObject* expSource,
                                platform::GameObject* coinsSource) {
    // Paid at once, with the craft: a game stopped in the next moment keeps what the task earned.
    if (_experience && rewardExp != 0) {
        // Stays empty without a source object, and the experience is paid all the same.
        std::optional<platform::Rect> source;
        if (expSource)
            source = platform::ui::RectTransform::WorldRect(*expSource);
        _experience->AddExperience(Experience::Data::ExperienceTransaction(
            TaskTransactionId, Experience::Data::EnumExperienceChangeCategory::Alchemy, rewardExp, source));
    }
    if (_shop && rewardCoins != 0) {
        // Set before the transaction is created, so the shop already has this payment's source; a
        // null source also replaces the one of an earlier payment.
        _shop->moneySource = coinsSource;
        _shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
            TaskTransactionId, Shop::Data::EnumCurrencyChangeCategory::Alchemy, Shop::Data::EnumCurrencyType::Coins,
            rewardCoins, true, false));
    }
}

void AlchemyEventLogic::ShowItemInfo(Items::Data::ItemTypeAndLevel item) {
    if (_itemInfo)
        _itemInfo->ShowItemInfo(item, ItemInfo::Data::EnumSource::Alchemy, ItemInfo::Data::EnumItemInfoPage::None,
                                nullptr);
}

void AlchemyEventLogic::OpenBlueprint() {
    // The door follows the event only at the next update, so a click can still arrive after the
    // event has ended.
    if (_alchemy && _alchemy->isEventActive && _views)
        _views->SetActive(::Views::Data::EnumView::Alchemy, true);
}

std::string AlchemyEventLogic::Console(const std::string& args) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    if (!_alchemy || !_internal || !_time)
        return "The alchemy is not available";
    if (args == "start") {
        // Of the gate's conditions just the settings' validity is kept here; level, pause and
        // other events do not hold the command back.
        if (!_internal->settingsValid)
            return "The alchemy's settings are refused";
        _alchemy->StartEvent(AlchemyEndTime(settings, _time->nowUtc));
        return "The alchemy runs";
    }
    if (args == "complete") {
        // The end moves to now before the event completes. The start gate reads this same field as
        // the last end, from which it counts the pause.
        _alchemy->EventEndTime = _time->nowUtc;
        _alchemy->CompleteEvent();
        return "The alchemy is over";
    }
    return "Usage: alchemy start | alchemy complete";
}

} // namespace Alchemy::Events

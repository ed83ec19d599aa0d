/*
 * Turns changes of a quest's state into analytics events. Awake subscribes to the quests facade,
 * and each change then runs through one handler that looks up the quest's settings, builds the
 * texts and sends them. No state is kept between changes.
 */
#include "services/analytics/QuestsAnalyticsLogic.h"

#include "meta/quests/QuestSettings.h"
#include "shop/data/EnumCharacter.h"

#include "common/EnumNames.h"

namespace Analytics {

void QuestsAnalyticsLogic::OnAwake() {
    // The handler uses both facades without checking them, so it is subscribed only when both are
    // there.
    if (_analytics && _quests)
        _onQuestChanged =
            _quests->OnQuestChanged.Subscribe([this](const Quests::Data::QuestData& quest) { OnQuestChanged(quest); });
}

void QuestsAnalyticsLogic::OnDestroyed() {
    _onQuestChanged.Disconnect();
}

void QuestsAnalyticsLogic::OnQuestChanged(const Quests::Data::QuestData& quest) {
    if (quest.state == Quests::Data::EnumQuestState::InProgress)
        return;
    const Quests::Settings::QuestSettings* settings = _quests->GetQuestSettings(quest.id);
    if (!settings)
        return;
    // With 25 experience and two rewards the text is "exp_25/", the first item, "/" and the
    // second. Below 1 experience the prefix is left out, while each item still brings its slash.
    std::string reward = settings->experience >= 1 ? "exp_" + std::to_string(settings->experience) : std::string();
    for (const auto& item : settings->rewards)
        reward += "/" + _analytics->ItemsToString({item});
    _analytics->SendEvent("quest_action",
                          {{"quest_id", quest.id},
                           {"action", std::string(Extensions::EnumName(quest.state))},
                           {"character_id", std::string(Extensions::EnumName(settings->character))},
                           {"quest_type", std::string(Extensions::EnumName(settings->type))},
                           {"reward_id", reward},
                           {"description", _analytics->ItemsToString(settings->body)},
                           {"quest_field", std::string("main")}},
                          false);
}

} // namespace Analytics

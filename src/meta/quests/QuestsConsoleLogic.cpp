/*
 * Turns console commands, the developer button and the Q key into Complete requests on the quests'
 * queue. CompleteFirstQuest and CompleteFirstOrder leave the choice to RequestFirst, while
 * CompleteCurrentQuests walks the list itself. Each of the three checks that the quests exist,
 * then that developer mode is on, and answers with a text for the console. No quest changes until
 * the quest logic next drains the queue, so a second call before that still sees the old states.
 */
#include "meta/quests/QuestsConsoleLogic.h"

#include "meta/quests/QuestsFeature.h"

#include "framework/dev/DevFeature.h"
#include "resources/collectables/CollectablesFeature.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"

namespace Quests::Logic {

namespace {

constexpr const char* QuestsCommand = "quests";
constexpr const char* QuestCommand = "quest";
constexpr const char* OrderCommand = "order";
constexpr const char* NotRunning = "Quests are not running";

// Only the order of these numbers matters: RequestFirst compares them, and a type other than Task
// and Order comes last with 0.
int Priority(Data::EnumQuestType type) {
    return type == Data::EnumQuestType::Task ? 1000 : type == Data::EnumQuestType::Order ? 100 : 0;
}

} // namespace

void QuestsConsoleLogic::OnAwake() {
    platform::DebugConsole& console = GetEngine().Console();
    // Registered before the check of _quests below, so the commands can still answer NotRunning
    // when there are no quests.
    console.Register(QuestsCommand, "Completes current quests",
                     [this](const std::string&) { return CompleteCurrentQuests(); });
    console.Register(QuestCommand, "Completes first quest",
                     [this](const std::string&) { return CompleteFirstQuest(); });
    console.Register(OrderCommand, "Completes first order",
                     [this](const std::string&) { return CompleteFirstOrder(); });
    if (!_quests || !_quests->skipQuestBtn)
        return;
    platform::ui::Button& button = *_quests->skipQuestBtn;
    // Developer mode is read once for the button, while the commands and the key ask again on each
    // use.
    button.GetGameObject().SetActive(IsOn());
    if (IsOn())
        _skipButtonListener = button.onClick.AddListener([this] { CompleteFirstQuest(); });
}

void QuestsConsoleLogic::OnDestroyed() {
    if (_skipButtonListener >= 0 && _quests && _quests->skipQuestBtn)
        _quests->skipQuestBtn->onClick.RemoveListener(_skipButtonListener);
    _skipButtonListener = -1;
    platform::DebugConsole& console = GetEngine().Console();
    console.Unregister(QuestsCommand);
    console.Unregister(QuestCommand);
    console.Unregister(OrderCommand);
}

void QuestsConsoleLogic::OnUpdate() {
    if (_quests && _quests->settings.completeQuestWhenQPressed &&
        GetEngine().GetInput().GetKeyDown(platform::KeyCode::Q))
        CompleteFirstQuest();
}

bool QuestsConsoleLogic::IsOn() const {
    return framework::DevFeature::IsOn(_dev.Get());
}

std::string QuestsConsoleLogic::CompleteCurrentQuests() {
    if (!_quests)
        return NotRunning;
    if (!IsOn())
        return framework::DevFeature::OnlyInDeveloperMode;
    QuestsFeature& quests = *_quests;
    // Posting only appends to the queue, so the list being walked does not change under the loop.
    for (const Data::QuestData& quest : quests.quests)
        if (quest.state == Data::EnumQuestState::InProgress && quests.GetQuestSettings(quest.id))
            quests.PostQuestChange({quest.id, Data::EnumQuestState::Complete});
    return "Current quests were completed!";
}

std::string QuestsConsoleLogic::CompleteFirstQuest() {
    if (!_quests)
        return NotRunning;
    if (!IsOn())
        return framework::DevFeature::OnlyInDeveloperMode;
    // A missing room or collectables feature counts as not busy.
    const bool roomBusy = _room && _room->isBusy;
    const bool collecting = _collectables && _collectables->isCollecting;
    if (roomBusy || collecting)
        return "Game is busy!";
    return RequestFirst(false) ? "First quest was completed!" : "No quests in progress!";
}

std::string QuestsConsoleLogic::CompleteFirstOrder() {
    if (!_quests)
        return NotRunning;
    if (!IsOn())
        return framework::DevFeature::OnlyInDeveloperMode;
    return RequestFirst(true) ? "First order was completed!" : "No quests in progress!";
}

// Callers must have checked _quests. With an order and then two tasks in progress, the order (100)
// is taken first, the first task (1000) replaces it and the second, being equal, does not; with
// ordersOnly the order wins. The chosen row is a pointer into the id lookup, which nothing edits
// before the request is posted.
bool QuestsConsoleLogic::RequestFirst(bool ordersOnly) {
    QuestsFeature& quests = *_quests;
    const Settings::QuestSettings* best = nullptr;
    for (const Data::QuestData& quest : quests.quests) {
        if (quest.state != Data::EnumQuestState::InProgress)
            continue;
        const Settings::QuestSettings* row = quests.GetQuestSettings(quest.id);
        if (!row || row->body.empty() || (ordersOnly && row->type != Data::EnumQuestType::Order))
            continue;
        // Highest priority first; the first in list order among equals.
        if (!best || Priority(row->type) > Priority(best->type))
            best = row;
    }
    if (!best)
        return false;
    quests.PostQuestChange({best->questId, Data::EnumQuestState::Complete});
    return true;
}

} // namespace Quests::Logic

#include "meta/quests/QuestsLogic.h"
#include "meta/quests/views/QuestCardZone.h"

#include "meta/quests/QuestsFeature.h"
#include "meta/quests/QuestsSearchDictionaries.h"

#include "core/commands/CommandExtensions.h"
#include "core/commands/CommandsActivatorLogic.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "items/commands/ItemToChestTransactionCommand.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemRecordOf.h"
#include "items/logic/ItemsFeature.h"
#include "meta/events/EventsFeature.h"
#include "meta/events/EventsPackData.h"
#include "resources/experience/ExperienceFeature.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

namespace Quests::Logic {

using Data::EnumQuestState;
using Data::EnumQuestType;
using Data::QuestData;

void QuestsLogic::OnAwake() {
    if (!_quests)
        return;
    if (_saveAndLoadData) {
        _onAllDataLoaded = _saveAndLoadData->OnAllDataLoaded.Subscribe([this](bool) { FillSearchDictionaries(); });
        // A save in the frame of a request (the completion button, then the quit) writes the quest changed.
        _onApplyPendingChanges = _saveAndLoadData->OnApplyPendingChanges.Subscribe([this](bool& applied) {
            if (ApplyQueuedChanges())
                applied = true;
        });
    }
    if (_events && _events->packsActivation)
        _onPackComplete = _events->packsActivation->OnPackComplete.Subscribe(
            [this](const std::shared_ptr<Events::Data::EventsPackData>& pack) { RemoveAllQuestsFromPack(pack); });
}

void QuestsLogic::OnDestroyed() {
    _onAllDataLoaded.Disconnect();
    _onPackComplete.Disconnect();
    _onApplyPendingChanges.Disconnect();
}

void QuestsLogic::OnStart() {
    RemoveAllQuestsFromCompletePack();
    RemoveAllCompleteDailies();
}

void QuestsLogic::OnUpdate() {
    if (!_quests)
        return;
    ApplyQueuedChanges();
    RemoveQuestsWithoutSettings();
    CompleteReachLevelQuests();
    CheckDailiesRefreshTime();
    _playerLevel = PlayerLevel();
}

bool QuestsLogic::ApplyQueuedChanges() {
    if (!_quests)
        return false;
    // Followed up once: the requests left the queue before the payments can reach code that asks for a save
    // (whose drain then sees only what was posted since).
    const QuestsFeature::QuestDatasArray batch = ChangeQuests();
    if (!batch)
        return false;
    CompleteQuests(*batch);
    StopQuests();
    return true;
}

// --- the change queue ---

QuestsFeature::QuestDatasArray QuestsLogic::ChangeQuests() {
    QuestsFeature& quests = *_quests;
    const std::vector<QuestData> requests = quests.TakeQueuedQuestChanges();
    if (requests.empty())
        return nullptr;
    auto applied = std::make_shared<std::vector<QuestData>>();
    for (const QuestData& request : requests) {
        if (request.id.empty()) {
            platform::Log::Error("A quest change without a quest id is ignored", this);
            continue;
        }
        const QuestData current = quests.GetQuestData(request.id);
        const bool known = !current.id.empty();
        const int index = known ? IndexOf(current) : -1;
        if (!known || index < 0) {
            if (known) {
                // The entry left the list (its story pack finished, or a complete daily was cleared at start)
                // while its lookup stayed. Only a daily may come back, as a new entry; anything else is a
                // no-op, so a quest gone with its pack can never be completed and paid again.
                const Settings::QuestSettings* row = quests.GetQuestSettings(current.id);
                if (!row || !row->isDaily || request.state == current.state)
                    continue;
                QuestsSearchDictionaries::Remove(quests, current);
            }
            AddQuest(request);
            applied->push_back(request);
            quests.OnQuestChanged.Invoke(request);
            continue;
        }
        if (request.state == current.state)
            continue;
        const Settings::QuestSettings* row = quests.GetQuestSettings(current.id);
        if (request.state == EnumQuestState::InProgress && current.state == EnumQuestState::Complete &&
            !(row && row->isDaily))
            continue;
        if (request.state == EnumQuestState::Complete)
            quests.completeQuestTypesAmounts[row ? row->type : EnumQuestType::Task] += 1;
        const QuestData changed{current.id, request.state};
        ReplaceQuestAtIndex(index, changed);
        applied->push_back(changed);
        quests.OnQuestChanged.Invoke(changed);
    }
    const QuestsFeature::QuestDatasArray batch = std::move(applied);
    quests.PublishAppliedBatch(batch, {});
    quests.OnQuestChangesApplied.Invoke(batch);
    return batch;
}

// --- completion: pay, consume, daily bookkeeping ---

void QuestsLogic::CompleteQuests(const std::vector<QuestData>& batch) {
    QuestsFeature& quests = *_quests;
    // Paid whether or not the quests window exists: its card would only be where the rewards fly from.
    for (const QuestData& change : batch) {
        if (change.state != EnumQuestState::Complete)
            continue;
        const Settings::QuestSettings* found = quests.GetQuestSettings(change.id);
        if (!found)
            continue;
        // A copy: paying and consuming may reach code that changes the lookups.
        const Settings::QuestSettings row = *found;
        GiveQuestReward(row);
        ConsumeBody(row);
        auto& usedPacks = quests.completeDailyQuestsPacksIds;
        if (std::find(usedPacks.begin(), usedPacks.end(), row.id) == usedPacks.end())
            usedPacks.push_back(row.id);
        if (IsDailyOrderOpen())
            continue;
        if (row.type == EnumQuestType::Order && quests.dailiesCanBeGenerated)
            quests.allOrdersCompleteCount += 1;
        if (!quests.dailiesCanBeGenerated)
            TryGenerateDailyQuests(false);
    }
}

void QuestsLogic::GiveQuestReward(const Settings::QuestSettings& row) {
    // The rewards fly from the quest's card while the window shows it.
    const std::optional<platform::Rect> zone = Quests::Views::QuestCardZone(*_quests, row.questId);
    if (row.experience > 0 && _experience)
        _experience->AddExperience(Experience::Data::ExperienceTransaction(
            row.questId, Experience::Data::EnumExperienceChangeCategory::Quest, row.experience, zone));
    if (row.rewards.empty())
        return;
    Items::Data::ItemsToChestTransaction batch(row.rewards, Items::Data::EnumField::Main,
                                               zone ? std::vector<platform::Rect>{*zone}
                                                    : std::vector<platform::Rect>());
    if (!::Commands::CommandsActivatorLogic::Feature()) {
        // Without the command system the rewards still reach the chest, only without the log.
        platform::Log::Warning("The command system is not running; quest rewards go to the chest directly", this);
        if (_items)
            _items->PostChestBatch(batch);
        return;
    }
    // The chest command logs the batch, so a crash before the next save does not lose the rewards.
    ::Commands::CommandExtensions::Execute(std::make_shared<Items::Commands::ItemToChestTransactionCommand>(batch));
}

void QuestsLogic::ConsumeBody(const Settings::QuestSettings& row) {
    if (!_items || !_items->items)
        return;
    // A copy: destroying takes views out of the live list.
    const Items::Logic::ItemsFeature::ItemViews views = *_items->items;
    std::unordered_set<const Items::Refs::ItemRefs*> taken;
    for (const Items::Data::ItemTypeAndLevel& wanted : row.body) {
        Items::Refs::ItemRefs* best = nullptr;
        for (Items::Refs::ItemRefs* view : views) {
            if (!view || !Items::RecordOf(view)->data || taken.count(view))
                continue;
            const Items::Data::ItemData& item = *Items::RecordOf(view)->data;
            if (!(item.typeAndLevel == wanted) || item.accessState != Items::Data::EnumItemAccessState::Opened ||
                item.needRepair)
                continue;
            // The longest remaining cooldown goes first; among equals the board's order holds.
            if (!best || item.cooldownTimeLeftInMinutes > Items::RecordOf(best)->data->cooldownTimeLeftInMinutes)
                best = view;
        }
        if (!best)
            continue;
        taken.insert(best);
        _items->DestroyItem(best, 0.0f);
    }
}

// --- holding back beyond the window's limit, rows that are gone, reach quests ---

void QuestsLogic::StopQuests() {
    QuestsFeature& quests = *_quests;
    const int limit = quests.settings.maxQuestsToShow;
    int tasks = 0;
    int orders = 0;
    for (int i = 0; i < static_cast<int>(quests.quests.size()); ++i) {
        const QuestData entry = quests.quests[static_cast<size_t>(i)];
        if (entry.state == EnumQuestState::Complete)
            continue;
        const Settings::QuestSettings* row = quests.GetQuestSettings(entry.id);
        if (!row)
            continue;
        int* counter = row->type == EnumQuestType::Task    ? &tasks
                       : row->type == EnumQuestType::Order ? &orders
                                                           : nullptr;
        if (!counter)
            continue;
        const EnumQuestState state = *counter < limit ? EnumQuestState::InProgress : EnumQuestState::Stopped;
        ReplaceQuestAtIndex(i, {entry.id, state});
        *counter += 1;
    }
}

void QuestsLogic::RemoveQuestsWithoutSettings() {
    if (_isQuestsWithoutSettingsRemoved)
        return;
    _isQuestsWithoutSettingsRemoved = true;
    const std::vector<QuestData> copy = _quests->quests;
    for (const QuestData& entry : copy)
        if (!_quests->GetQuestSettings(entry.id)) {
            platform::Log::Warning(fmt::format("Quest \"{0}\" has no settings row any more and is dropped", entry.id),
                                   this);
            RemoveQuest(entry);
        }
}

void QuestsLogic::CompleteReachLevelQuests() {
    const int32_t level = PlayerLevel();
    if (level == _playerLevel)
        return;
    QuestsFeature& quests = *_quests;
    for (int32_t n = 0; n <= level; ++n) {
        const QuestData complete{ReachPrefix + std::to_string(n), EnumQuestState::Complete};
        if (std::find(quests.quests.begin(), quests.quests.end(), complete) == quests.quests.end())
            quests.PostQuestChange(complete);
    }
}

// --- the list and its lookups ---

void QuestsLogic::FillSearchDictionaries() {
    if (_quests)
        QuestsSearchDictionaries::Fill(*_quests);
}

void QuestsLogic::AddQuest(const QuestData& quest) {
    QuestsSearchDictionaries::Add(*_quests, quest);
    _quests->quests.push_back(quest);
    SetActiveCharacterOfQuestWhenQuestSetInProgress(quest);
}

void QuestsLogic::RemoveQuest(const QuestData& quest) {
    QuestsSearchDictionaries::Remove(*_quests, quest);
    auto& list = _quests->quests;
    auto found = std::find(list.begin(), list.end(), quest);
    if (found != list.end())
        list.erase(found);
}

void QuestsLogic::ReplaceQuestAtIndex(int index, const QuestData& quest) {
    auto& list = _quests->quests;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return;
    QuestsSearchDictionaries::Remove(*_quests, list[static_cast<size_t>(index)]);
    QuestsSearchDictionaries::Add(*_quests, quest);
    list[static_cast<size_t>(index)] = quest;
}

int QuestsLogic::IndexOf(const QuestData& quest) const {
    const auto& list = _quests->quests;
    auto found = std::find(list.begin(), list.end(), quest);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void QuestsLogic::SetActiveCharacterOfQuestWhenQuestSetInProgress(const QuestData& quest) {
    if (quest.state != EnumQuestState::InProgress || !_room)
        return;
    const Settings::QuestSettings* row = _quests->GetQuestSettings(quest.id);
    if (!row)
        return;
    const auto& times = row->notShowAtRoomAtTimes;
    if (std::find(times.begin(), times.end(), _room->currentTime) != times.end())
        return;
    const auto& characters = _room->characters;
    if (std::find(characters.begin(), characters.end(), row->character) != characters.end())
        return;
    _room->SetActiveCharacter(row->character, true);
}

// --- quests of a finished story pack ---

void QuestsLogic::RemoveAllQuestsFromPack(const std::shared_ptr<const Events::Data::EventsPackData>& pack) {
    if (!_quests || !pack || pack->events.empty())
        return;
    QuestsFeature& quests = *_quests;
    const std::vector<QuestData> copy = quests.quests;
    for (const QuestData& entry : copy) {
        bool removed = false;
        for (const auto& event : pack->events) {
            if (!event || removed)
                continue;
            for (const std::string& id : event->results.tasks) {
                if (id.rfind(ReachPrefix, 0) == 0 || id != entry.id)
                    continue;
                auto found = std::find(quests.quests.begin(), quests.quests.end(), entry);
                if (found != quests.quests.end())
                    quests.quests.erase(found);
                // A complete quest keeps answering Complete through the lookups; an open one leaves them too,
                // so no card or request can complete (and pay) it again.
                if (entry.state != EnumQuestState::Complete)
                    QuestsSearchDictionaries::Remove(quests, entry);
                removed = true;
                break;
            }
        }
    }
}

void QuestsLogic::RemoveAllQuestsFromCompletePack() {
    if (!_events)
        return;
    // A copy: the story may add records while its packs are asked about.
    const auto packs = _events->packs;
    for (const auto& pack : packs) {
        if (!pack || !_events->IsPackComplete(pack->id))
            continue;
        std::shared_ptr<const Events::Data::EventsPackData> data = _events->GetPackData(pack->id);
        // The story drops a pack's event list when it completes it, so a completed record has none left to
        // name its quests; they are those of the pack as authored. Without this, quests of a pack the story
        // completed at start (silently) or just before the game stopped would stay in the list for good.
        if (data && data->events.empty()) {
            const auto& authored = _events->settings.packs;
            const auto found = std::find_if(authored.begin(), authored.end(), [&](const auto& settings) {
                return settings && settings->packId == data->id;
            });
            if (found != authored.end()) {
                auto withEvents = std::make_shared<Events::Data::EventsPackData>(*data);
                withEvents->events = (*found)->events;
                data = withEvents;
            }
        }
        RemoveAllQuestsFromPack(data);
    }
}

// --- shared answers ---

bool QuestsLogic::IsDailyOrderOpen() const {
    for (const QuestData& quest : _quests->GetQuestDatas(EnumQuestState::InProgress)) {
        const Settings::QuestSettings* row = _quests->GetQuestSettings(quest.id);
        if (row && row->character == Room::Data::EnumCharacter::Chimney)
            return true;
    }
    return false;
}

int32_t QuestsLogic::PlayerLevel() const {
    return _experience ? _experience->playerLevel : 0;
}

} // namespace Quests::Logic

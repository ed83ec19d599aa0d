/*
 * Initialize fills a map of known quests from the packaged database, and lookups by id read that
 * map. Adding, removing and completing work on a separate list of active quests, which is changed
 * before the callbacks run, so a subscriber already sees the new state. Completing goes through
 * removal, so the removed event comes first and the completed event after it. Adding by id needs a
 * successful Initialize; adding by pointer does not.
 */
#include "meta/tasks/QuestsCaretaker.h"

#include "meta/tasks/QuestsDatabase.h"

#include "framework/core/StreamingAssetsUtility.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <optional>

namespace Tasks {

void QuestsCaretaker::Initialize() {
    std::optional<QuestsDatabase> database;
    // A failed load returns before anything is assigned, so quests from an earlier successful load
    // stay usable.
    if (!framework::StreamingAssetsUtility::TryLoadBinaryDataFromPath(LoadFilePath(), database) || !database) {
        platform::Log::Error("Can't load quests because file data not found or corrupted");
        return;
    }
    _dataMap = std::move(database->quests);
    _isLoaded = true;
}

bool QuestsCaretaker::IsLoadedCheck() const {
    if (!_isLoaded)
        platform::Log::Error("Quests caretaker " + name + " is not loaded yet!");
    return _isLoaded;
}

QuestsCaretaker::QuestPtr QuestsCaretaker::GetQuest(const std::string& id) const {
    if (!IsLoadedCheck())
        return nullptr;
    auto found = _dataMap.find(id);
    if (found == _dataMap.end()) {
        platform::Log::Error("Quest with id " + id + " does not exist!");
        return nullptr;
    }
    return found->second;
}

// The quiet counterpart of GetQuest: an unloaded library or an unknown id logs nothing. The output
// is cleared first, so a miss cannot leave the caller with an old pointer.
bool QuestsCaretaker::TryGetQuest(const std::string& id, QuestPtr& quest) const {
    quest = nullptr;
    if (!_isLoaded)
        return false;
    auto found = _dataMap.find(id);
    if (found != _dataMap.end())
        quest = found->second;
    return quest != nullptr;
}

void QuestsCaretaker::AddQuest(const std::string& id) {
    if (QuestPtr quest = GetQuest(id))
        AddQuest(quest);
}

void QuestsCaretaker::AddQuest(const QuestPtr& quest) {
    // The id searches and CanBeCompletedQuests dereference active quests without a check, so a
    // null must not enter the list.
    if (!quest)
        return;
    _activeQuests.push_back(quest);
    Raise(_onQuestAddedCallbacks, quest);
}

void QuestsCaretaker::RemoveQuest(const std::string& id) {
    auto found = std::find_if(_activeQuests.rbegin(), _activeQuests.rend(),
                              [&](const QuestPtr& quest) { return quest->Id() == id; });
    if (found == _activeQuests.rend()) {
        platform::Log::Error("Quest with id " + id + " is not active");
        return;
    }
    // The copy keeps the quest alive for the callbacks once erase has dropped the list's own
    // pointer.
    const QuestPtr removed = *found;
    // base() of a reverse iterator points one element further on, hence the extra step. For the
    // last of three quests, rbegin() has its base at index 3, and one step on gives index 2, the
    // one to erase.
    _activeQuests.erase(std::next(found).base());
    Raise(_onQuestRemovedCallbacks, removed);
}

void QuestsCaretaker::CompleteQuest(const std::string& id) {
    auto found = std::find_if(_activeQuests.begin(), _activeQuests.end(),
                              [&](const QuestPtr& quest) { return quest->Id() == id; });
    if (found == _activeQuests.end()) {
        platform::Log::Error("Quest with id " + id + " is not active");
        return;
    }
    // Copied before RemoveQuest, whose erase makes `found` invalid.
    const QuestPtr completed = *found;
    RemoveQuest(id);
    Raise(_onQuestCompletedCallbacks, completed);
}

const std::unordered_set<QuestsCaretaker::QuestPtr>& QuestsCaretaker::CanBeCompletedQuests() {
    _canBeCompletedBuffer.clear();
    for (const QuestPtr& quest : _activeQuests)
        for (const auto& listener : completionListeners)
            if (listener && listener->CanBeCompleted(*quest)) {
                // The set is keyed by pointer, so one quest object that is active twice appears
                // once.
                _canBeCompletedBuffer.insert(quest);
                break;
            }
    return _canBeCompletedBuffer;
}

// Empties everything without raising removed events. The id counter is kept, so subscription ids
// given out earlier are not handed out again.
void QuestsCaretaker::Dispose() {
    _onQuestAddedCallbacks.clear();
    _onQuestRemovedCallbacks.clear();
    _onQuestCompletedCallbacks.clear();
    _dataMap.clear();
    _activeQuests.clear();
    _isLoaded = false;
    _canBeCompletedBuffer.clear();
}

int QuestsCaretaker::Add(Callbacks& list, Callback callback) {
    // One counter serves all three events, so an id names a single subscription and Unsubscribe
    // can search every list without being told the event.
    const int id = _nextCallbackId++;
    list.emplace_back(id, std::move(callback));
    return id;
}

void QuestsCaretaker::Unsubscribe(int id) {
    for (Callbacks* list : {&_onQuestAddedCallbacks, &_onQuestRemovedCallbacks, &_onQuestCompletedCallbacks})
        list->erase(std::remove_if(list->begin(), list->end(), [id](const auto& entry) { return entry.first == id; }),
                    list->end());
}

void QuestsCaretaker::Raise(const Callbacks& list, const QuestPtr& quest) {
    // A copy: a subscriber may subscribe or unsubscribe while it is called.
    const Callbacks snapshot = list;
    // Because of the copy, a subscriber taken out during the raise is still called this time, and
    // one added is first called at the next raise.
    for (const auto& [id, callback] : snapshot)
        if (callback)
            callback(quest);
}

} // namespace Tasks

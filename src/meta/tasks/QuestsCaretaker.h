// A small self-contained quest library: it loads the authored quest database, keeps the active quests in
// order of addition (duplicates allowed), answers which of them can be completed by asking its completion
// listeners (one yes suffices), and raises events when quests are added, removed and completed. Every
// failure is logged and answered with none or false; nothing is thrown to the caller. The game's own quest
// flow runs from the quests settings and does not use it.
#pragma once

#include "meta/tasks/Quest.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Tasks {

class QuestsCaretaker {
public:
    using QuestPtr = std::shared_ptr<Quest>;
    using Callback = std::function<void(const QuestPtr&)>;

    std::string name = "QuestsCaretaker";
    // The database is "Quests/" + questDataName + ".json".
    std::string questDataName = "MainQuests";
    std::vector<std::shared_ptr<QuestCompletionListener>> completionListeners;

    ~QuestsCaretaker() { Dispose(); }

    std::string LoadFilePath() const { return "Quests/" + questDataName + ".json"; }
    // Loads the database; on failure logs and stays unloaded.
    void Initialize();
    bool IsLoadedCheck() const;
    QuestPtr GetQuest(const std::string& id) const;
    bool TryGetQuest(const std::string& id, QuestPtr& quest) const;
    void AddQuest(const std::string& id);
    void AddQuest(const QuestPtr& quest);
    // Takes out the last active quest with this id.
    void RemoveQuest(const std::string& id);
    // Announces the first active quest with this id as completed, after RemoveQuest.
    void CompleteQuest(const std::string& id);
    const std::vector<QuestPtr>& ActiveQuests() const { return _activeQuests; }
    // The same set object on every call, refilled.
    const std::unordered_set<QuestPtr>& CanBeCompletedQuests();
    void Dispose();

    // The events keep their subscribers in order; the returned id takes one out again.
    int OnQuestAdded(Callback callback) { return Add(_onQuestAddedCallbacks, std::move(callback)); }
    int OnQuestRemoved(Callback callback) { return Add(_onQuestRemovedCallbacks, std::move(callback)); }
    int OnQuestCompleted(Callback callback) { return Add(_onQuestCompletedCallbacks, std::move(callback)); }
    void Unsubscribe(int id);

private:
    using Callbacks = std::vector<std::pair<int, Callback>>;
    int Add(Callbacks& list, Callback callback);
    static void Raise(const Callbacks& list, const QuestPtr& quest);

    std::vector<QuestPtr> _activeQuests;
    std::unordered_set<QuestPtr> _canBeCompletedBuffer;
    Callbacks _onQuestAddedCallbacks;
    Callbacks _onQuestRemovedCallbacks;
    Callbacks _onQuestCompletedCallbacks;
    std::map<std::string, QuestPtr> _dataMap;
    bool _isLoaded = false;
    int _nextCallbackId = 1;
};

} // namespace Tasks

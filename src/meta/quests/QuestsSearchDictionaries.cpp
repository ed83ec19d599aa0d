/*
 * Maintains the facade's lookups of quests by state, type and id, and of settings rows by type and
 * id. The lookups hold copies, so a changed quest has to be removed with its old value and then
 * added with its new one.
 */
#include "meta/quests/QuestsSearchDictionaries.h"

#include "meta/quests/QuestsFeature.h"

#include <algorithm>

namespace Quests::Logic {

namespace {

void RemoveFirst(std::vector<Data::QuestData>& list, const Data::QuestData& quest) {
    auto found = std::find(list.begin(), list.end(), quest);
    if (found != list.end())
        list.erase(found);
}

} // namespace

void QuestsSearchDictionaries::Fill(QuestsFeature& feature) {
    feature.QuestStateToDatas.clear();
    feature.QuestTypeToDatas.clear();
    feature.QuestTypeToSettings.clear();
    feature.QuestIdToSettings.clear();
    feature.QuestIdToData.clear();
    for (const Settings::QuestSettings& row : feature.settings.quests) {
        // A repeated questId would leave the last row here but both rows in the type list.
        feature.QuestIdToSettings[row.questId] = row;
        feature.QuestTypeToSettings[row.type].push_back(row);
    }
    for (const Data::QuestData& quest : feature.quests)
        Add(feature, quest);
}

Data::EnumQuestType QuestsSearchDictionaries::TypeOf(const QuestsFeature& feature, const std::string& questId) {
    const Settings::QuestSettings* row = feature.GetQuestSettings(questId);
    return row ? row->type : Data::EnumQuestType::Task;
}

void QuestsSearchDictionaries::Add(QuestsFeature& feature, const Data::QuestData& quest) {
    feature.QuestStateToDatas[quest.state].push_back(quest);
    feature.QuestTypeToDatas[TypeOf(feature, quest.id)].push_back(quest);
    feature.QuestIdToData[quest.id] = quest;
}

// The quest must still carry the state it was indexed with: an entry added as InProgress but
// passed as Complete is searched for in the wrong list and stays behind.
void QuestsSearchDictionaries::Remove(QuestsFeature& feature, const Data::QuestData& quest) {
    auto byState = feature.QuestStateToDatas.find(quest.state);
    if (byState != feature.QuestStateToDatas.end())
        RemoveFirst(byState->second, quest);
    if (quest.id.empty())
        return;
    auto byType = feature.QuestTypeToDatas.find(TypeOf(feature, quest.id));
    if (byType != feature.QuestTypeToDatas.end())
        RemoveFirst(byType->second, quest);
    // This erases by id whatever state is stored, so adding the new value before removing the old
    // one would lose the new entry.
    feature.QuestIdToData.erase(quest.id);
}

} // namespace Quests::Logic

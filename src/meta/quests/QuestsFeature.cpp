#include "meta/quests/QuestsFeature.h"

namespace Quests {

namespace {

const QuestsFeature::QuestDatas NoQuests;
const std::vector<Settings::QuestSettings> NoRows;

} // namespace

Data::EnumQuestState QuestsFeature::GetQuestState(const std::string& questId) const {
    return GetQuestData(questId).state;
}

Data::QuestData QuestsFeature::GetQuestData(const std::string& questId) const {
    if (questId.empty())
        return {};
    auto found = QuestIdToData.find(questId);
    return found == QuestIdToData.end() ? Data::QuestData{} : found->second;
}

const Settings::QuestSettings* QuestsFeature::GetQuestSettings(const std::string& questId) const {
    auto found = QuestIdToSettings.find(questId);
    return found == QuestIdToSettings.end() ? nullptr : &found->second;
}

const std::vector<Settings::QuestSettings>& QuestsFeature::GetQuestSettings(Data::EnumQuestType type) const {
    auto found = QuestTypeToSettings.find(type);
    return found == QuestTypeToSettings.end() ? NoRows : found->second;
}

const QuestsFeature::QuestDatas& QuestsFeature::GetQuestDatas(Data::EnumQuestState state) const {
    auto found = QuestStateToDatas.find(state);
    return found == QuestStateToDatas.end() ? NoQuests : found->second;
}

const QuestsFeature::QuestDatas& QuestsFeature::GetQuestDatas(Data::EnumQuestType type) const {
    auto found = QuestTypeToDatas.find(type);
    return found == QuestTypeToDatas.end() ? NoQuests : found->second;
}

void QuestsFeature::ChangeQuests(const QuestDatas& changes) {
    questsToChange.insert(questsToChange.end(), changes.begin(), changes.end());
}

void QuestsFeature::AddQuest(const Data::QuestData& quest) {
    if (AddQuestCallback)
        AddQuestCallback(quest);
}

void QuestsFeature::RemoveQuest(const Data::QuestData& quest) {
    if (RemoveQuestCallback)
        RemoveQuestCallback(quest);
}

void QuestsFeature::ReplaceQuestAtIndex(int index, const Data::QuestData& quest) {
    if (ReplaceQuestAtIndexCallback)
        ReplaceQuestAtIndexCallback(index, quest);
}

void QuestsFeature::RefreshDailiesByEmeralds() {
    if (RefreshDailiesByEmeraldsCallback)
        RefreshDailiesByEmeraldsCallback();
}

bool QuestsFeature::IsDailiesRefreshForSale() const {
    return IsDailiesRefreshForSaleCallback && IsDailiesRefreshForSaleCallback();
}

} // namespace Quests

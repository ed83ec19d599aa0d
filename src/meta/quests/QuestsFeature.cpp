#include "meta/quests/QuestsFeature.h"

namespace Quests {

std::vector<Data::QuestData> QuestsFeature::GetQuestDatas(Data::EnumQuestState state) const {
    std::vector<Data::QuestData> found;
    for (const Data::QuestData& quest : quests)
        if (quest.state == state)
            found.push_back(quest);
    return found;
}

Data::QuestData QuestsFeature::GetQuestData(const std::string& questId) const {
    for (const Data::QuestData& quest : quests)
        if (quest.id == questId)
            return quest;
    return {};
}

const Settings::QuestSettings* QuestsFeature::GetQuestSettings(const std::string& questId) const {
    for (const Settings::QuestSettings& quest : settings)
        if (quest.id == questId)
            return &quest;
    return nullptr;
}

} // namespace Quests

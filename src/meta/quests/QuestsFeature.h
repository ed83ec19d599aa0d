// The quests' facade, as far as the board reads it: the quests the player holds, their settings, the
// changes of the current frame (a new array whenever quests change) and a notification per change. The
// quest logics that fill it come with the quests themselves.
#pragma once

#include "framework/Event.h"
#include "meta/quests/EnumQuestState.h"
#include "meta/quests/QuestData.h"
#include "meta/quests/QuestSettings.h"

#include "framework/SingleBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Quests {

class QuestsFeature : public framework::SingleBehaviour {
public:
    // The player's quests, in the feature's order.
    std::vector<Data::QuestData> quests;
    std::vector<Settings::QuestSettings> settings;
    // Replaced by a new array whenever quests change.
    std::shared_ptr<const std::vector<Data::QuestData>> lastChangedQuests =
        std::make_shared<const std::vector<Data::QuestData>>();
    framework::Event<const Data::QuestData&> OnQuestChanged;
    // Change requests (id, wanted state), applied in order by the quests in their next update.
    std::vector<Data::QuestData> questsToChange;

    // The quests in that state, in order.
    std::vector<Data::QuestData> GetQuestDatas(Data::EnumQuestState state) const;
    // The quest's record, or the empty record (no id, state None) for a quest the player never had.
    Data::QuestData GetQuestData(const std::string& questId) const;
    // The settings of a quest, or none.
    const Settings::QuestSettings* GetQuestSettings(const std::string& questId) const;
};

} // namespace Quests

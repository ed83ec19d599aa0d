// How the quests' facade reaches the one component that edits the quest list (QuestsLogic), found by
// injection. With none on the scene the facade's operations log once and do nothing (answer false).
#pragma once

#include "meta/quests/QuestData.h"

namespace Quests {

class IQuestsList {
public:
    virtual ~IQuestsList() = default;
    // The list edits of the quest logic itself: they bypass the change queue and raise nothing.
    virtual void AddQuest(const Data::QuestData& quest) = 0;
    virtual void RemoveQuest(const Data::QuestData& quest) = 0;
    virtual void ReplaceQuestAtIndex(int index, const Data::QuestData& quest) = 0;
    // A bought refresh of the daily orders; the caller has already taken the emeralds.
    virtual void RefreshDailiesByEmeralds() = 0;
    // A bought refresh would draw a pack other than the open one, and has a price.
    virtual bool IsDailiesRefreshForSale() const = 0;
};

} // namespace Quests

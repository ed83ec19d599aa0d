// Keeps the quests facade's lookups in step with its settings and its quest list: Fill rebuilds them all
// (every settings row, then every entry of `quests`); Add and Remove index and unindex one entry. A quest
// without a settings row is indexed under the Task type.
#pragma once

#include "meta/quests/EnumQuestType.h"
#include "meta/quests/QuestData.h"

#include <string>

namespace Quests {
class QuestsFeature;
}

namespace Quests::Logic {

class QuestsSearchDictionaries {
public:
    static void Fill(QuestsFeature& feature);
    static void Add(QuestsFeature& feature, const Data::QuestData& quest);
    static void Remove(QuestsFeature& feature, const Data::QuestData& quest);
    // The type a quest is indexed under: its row's, Task without a row.
    static Data::EnumQuestType TypeOf(const QuestsFeature& feature, const std::string& questId);
};

} // namespace Quests::Logic

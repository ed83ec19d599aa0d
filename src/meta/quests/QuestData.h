// A quest the player has received, with its state; also a change request (id, wanted state).
#pragma once

#include "meta/quests/EnumQuestState.h"

#include <string>

namespace Quests::Data {

struct QuestData {
    std::string id;
    EnumQuestState state = EnumQuestState::None;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("state", state);
    }
};

} // namespace Quests::Data

// A quest the player has received, with its state; also a change request (id, wanted state). Two entries are
// equal only when both the id and the state are, so finding or removing one in a list needs its current
// state. The default entry (no id, None) is what lookups answer for a quest they do not hold.
#pragma once

#include "items/data/EnumQuestState.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Quests::Data {

struct QuestData {
    std::string id;
    EnumQuestState state = EnumQuestState::None;

    bool operator==(const QuestData&) const = default;
    // The text form is the id alone.
    const std::string& ToString() const { return id; }

    template <class V> void Fields(V& v) {
        v("id", id);
        v("state", state);
    }
};

struct QuestDataHash {
    size_t operator()(const QuestData& quest) const {
        return std::hash<std::string>()(quest.id) * 31 + static_cast<size_t>(quest.state);
    }
};

} // namespace Quests::Data

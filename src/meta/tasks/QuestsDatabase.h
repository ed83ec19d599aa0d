// The authored quest database, packaged as "Quests/<name>.json" in our own record format
// ({"type": "QuestsDatabase", "data": {"quests": [{"id": ..., "parts": [{"kind": ..., ...}]}]}}). Each part
// names one kind of the closed set of TaskData.h with its own fields; a file naming any other kind, or with a
// field of the wrong type, is refused as a whole.
#pragma once

#include "meta/tasks/Quest.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>

namespace Tasks {

struct QuestsDatabase {
    static constexpr const char* PackagedTypeName = "QuestsDatabase";

    std::map<std::string, std::shared_ptr<Quest>> quests;
};

void from_json(const nlohmann::json& json, QuestsDatabase& database);

} // namespace Tasks

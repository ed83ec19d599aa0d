// A quest of the quest library: its id and at most one data part per exact type (the first part of each type
// given wins). TryGetData looks up exactly the type asked for, never a base type.
#pragma once

#include "meta/tasks/TaskData.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tasks {

class Quest {
public:
    Quest(std::string id, const std::vector<std::shared_ptr<ITaskData>>& parts) : _id(std::move(id)) {
        for (const auto& part : parts)
            if (part)
                _taskDataMap.emplace(std::type_index(typeid(*part)), part);
    }

    const std::string& Id() const { return _id; }

    template <class T> bool TryGetData(std::shared_ptr<const T>& out) const {
        auto found = _taskDataMap.find(std::type_index(typeid(T)));
        out = found == _taskDataMap.end() ? nullptr : std::dynamic_pointer_cast<const T>(found->second);
        return out != nullptr;
    }

private:
    std::string _id;
    std::unordered_map<std::type_index, std::shared_ptr<ITaskData>> _taskDataMap;
};

// An authored judge of whether an active quest can be completed now (it may keep buffers, so it is not const).
class QuestCompletionListener {
public:
    virtual ~QuestCompletionListener() = default;
    virtual bool CanBeCompleted(const Quest& quest) = 0;
};

} // namespace Tasks

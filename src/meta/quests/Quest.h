// A quest as its tasks are made: its id and its parts of task data, one per kind. A part is asked for by
// its kind (TryGetData).
#pragma once

#include "meta/tasks/TaskData.h"

#include <memory>
#include <string>
#include <vector>

namespace Quests {

class Quest {
public:
    std::string Id;
    std::vector<std::shared_ptr<const Tasks::Data::ITaskData>> parts;

    // The quest's part of that kind, or null.
    template <class T> const T* TryGetData() const {
        for (const auto& part : parts)
            if (const T* found = dynamic_cast<const T*>(part.get()))
                return found;
        return nullptr;
    }
};

// An authored judge of whether an active quest can be completed now.
class QuestCompletionListener {
public:
    virtual ~QuestCompletionListener() = default;
    virtual bool CanBeCompleted(const Quest& quest) = 0;
};

} // namespace Quests

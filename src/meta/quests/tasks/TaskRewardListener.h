// The reward listeners of completed tasks: the untyped base that the rewards caretaker asks with every
// completed task whose type the listener names, and the typed base whose GetReward each concrete listener
// implements for its own task type (`source` is the screen rectangle the reward flies from).
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <typeindex>

namespace Tasks {

class TaskRewardListener {
public:
    virtual ~TaskRewardListener() = default;
    virtual std::type_index Type() const = 0;
    // False when the task is not of the listener's type.
    virtual bool TryGetReward(const void* task, std::type_index taskType, std::optional<platform::Rect> source) = 0;
};

template <class T> class TypedTaskRewardListener : public TaskRewardListener {
public:
    std::type_index Type() const override { return std::type_index(typeid(T)); }
    bool TryGetReward(const void* task, std::type_index taskType, std::optional<platform::Rect> source) override {
        if (!task || taskType != Type())
            return false;
        return GetReward(*static_cast<const T*>(task), source);
    }

protected:
    virtual bool GetReward(const T& task, std::optional<platform::Rect> source) = 0;
};

} // namespace Tasks

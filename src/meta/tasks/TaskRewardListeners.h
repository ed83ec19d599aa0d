// The reward listeners: each pays one kind of a completed task's reward parts (coins or emeralds, an item
// for the reward chest, points for the game event of the board on screen, experience). They are authored
// assets, not scene components: each finds the features it needs through the service locator when it pays.
// `source` is the screen rectangle the reward's fly effect starts from, when there is one.
#pragma once

#include "meta/tasks/TaskData.h"

#include "platform/core/Math.h"

#include <optional>
#include <typeindex>

namespace Tasks {

using Source = std::optional<platform::Rect>;

class TaskRewardListener {
public:
    static constexpr const char* RawPath = "GAME/Tasks/RewardListeners/";

    virtual ~TaskRewardListener() = default;
    // The part of task data the listener serves.
    virtual std::type_index Type() const = 0;
    // False when the task has no such part; else whether the listener paid.
    virtual bool TryGetReward(const ITaskData& task, const Source& source) = 0;
    // Whether the task has the part the listener serves.
    virtual bool Serves(const ITaskData& task) const = 0;
};

template <class T> class TaskRewardListenerOf : public TaskRewardListener {
public:
    std::type_index Type() const override { return typeid(T); }
    bool Serves(const ITaskData& task) const override { return dynamic_cast<const T*>(&task) != nullptr; }
    bool TryGetReward(const ITaskData& task, const Source& source) override {
        const T* part = dynamic_cast<const T*>(&task);
        return part && GetReward(*part, source);
    }

protected:
    virtual bool GetReward(const T& task, const Source& source) = 0;
};

class CurrencyRewardListener final : public TaskRewardListenerOf<ICurrencyRewardableTaskData> {
protected:
    bool GetReward(const ICurrencyRewardableTaskData& task, const Source& source) override;
};

class ItemRewardableRewardListener final : public TaskRewardListenerOf<IItemRewardableTaskData> {
protected:
    bool GetReward(const IItemRewardableTaskData& task, const Source& source) override;
};

class PointsRewardListener final : public TaskRewardListenerOf<IPointsRewardableTaskData> {
protected:
    bool GetReward(const IPointsRewardableTaskData& task, const Source& source) override;
};

class XpRewardListener final : public TaskRewardListenerOf<IXpRewardableTaskData> {
protected:
    bool GetReward(const IXpRewardableTaskData& task, const Source& source) override;
};

} // namespace Tasks

// The reward listeners: each pays one kind of a completed task's reward parts (coins or emeralds, an item
// for the reward chest, points for the game event of the board on screen, experience). They are not scene
// components: each is made with the payers of the tasks' owner (IRewardPayers) and asks them when it pays.
// Without the payer it needs (no payers, or the scene has no such feature) a listener logs once and pays
// nothing. `source` is the screen rectangle the reward's fly effect starts from, when there is one.
#pragma once

#include "meta/tasks/IRewardPayers.h"
#include "meta/tasks/TaskData.h"

#include "framework/MissingImplementation.h"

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
    TaskRewardListenerOf(const IRewardPayers* payers, const char* name) : _payers(payers), _missing(name) {}

    virtual bool GetReward(const T& task, const Source& source) = 0;

    // The payer `ask` picks; none, said once per payer, when there is none.
    template <class P> P* Payer(P* (IRewardPayers::*ask)() const, const char* payer) const {
        P* found = _payers ? (_payers->*ask)() : nullptr;
        if (!found)
            _missing.Report("GetReward", payer);
        return found;
    }

private:
    const IRewardPayers* _payers;
    framework::MissingImplementation _missing;
};

class CurrencyRewardListener final : public TaskRewardListenerOf<ICurrencyRewardableTaskData> {
public:
    explicit CurrencyRewardListener(const IRewardPayers* payers)
        : TaskRewardListenerOf(payers, "CurrencyRewardListener") {}

protected:
    bool GetReward(const ICurrencyRewardableTaskData& task, const Source& source) override;
};

class ItemRewardableRewardListener final : public TaskRewardListenerOf<IItemRewardableTaskData> {
public:
    explicit ItemRewardableRewardListener(const IRewardPayers* payers)
        : TaskRewardListenerOf(payers, "ItemRewardableRewardListener") {}

protected:
    bool GetReward(const IItemRewardableTaskData& task, const Source& source) override;
};

class PointsRewardListener final : public TaskRewardListenerOf<IPointsRewardableTaskData> {
public:
    explicit PointsRewardListener(const IRewardPayers* payers) : TaskRewardListenerOf(payers, "PointsRewardListener") {}

protected:
    bool GetReward(const IPointsRewardableTaskData& task, const Source& source) override;
};

class XpRewardListener final : public TaskRewardListenerOf<IXpRewardableTaskData> {
public:
    explicit XpRewardListener(const IRewardPayers* payers) : TaskRewardListenerOf(payers, "XpRewardListener") {}

protected:
    bool GetReward(const IXpRewardableTaskData& task, const Source& source) override;
};

} // namespace Tasks

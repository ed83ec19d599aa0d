// The parts a task is made of: what it asks for, who gives it and what it pays. A task (a quest, or a
// Christmas task, which pays in all four ways) carries each part it has; the reward listeners pay the
// parts they serve. The quest parts form a closed set: the quest database names a part by one of the
// kinds below and nothing else is ever built from a file.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "shop/data/EnumCharacter.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>
#include <vector>

namespace Tasks {

class ITaskData {
public:
    virtual ~ITaskData() = default;
};

class ICurrencyRewardableTaskData : public virtual ITaskData {
public:
    virtual Shop::Data::EnumCurrencyType CurrencyType() const = 0;
    virtual int32_t CurrencyAmount() const = 0;
};

class IItemRewardableTaskData : public virtual ITaskData {
public:
    virtual Items::Data::ItemTypeAndLevel RewardableItem() const = 0;
};

class IPointsRewardableTaskData : public virtual ITaskData {
public:
    virtual int32_t Points() const = 0;
};

class IXpRewardableTaskData : public virtual ITaskData {
public:
    virtual int32_t Xp() const = 0;
};

// The items to deliver; an item listed twice must be delivered twice.
class QuestItemsRequiredData : public virtual ITaskData {
public:
    static constexpr const char* Kind = "itemsRequired";
    explicit QuestItemsRequiredData(std::vector<Items::Data::ItemTypeAndLevel> items) : _items(std::move(items)) {}
    const std::vector<Items::Data::ItemTypeAndLevel>& Items() const { return _items; }

private:
    std::vector<Items::Data::ItemTypeAndLevel> _items;
};

class QuestReachLevelData : public virtual ITaskData {
public:
    static constexpr const char* Kind = "reachLevel";
    explicit QuestReachLevelData(uint16_t levelRequired) : _levelRequired(levelRequired) {}
    uint16_t LevelRequired() const { return _levelRequired; }

private:
    uint16_t _levelRequired;
};

class QuestCharacterData : public virtual ITaskData {
public:
    static constexpr const char* Kind = "character";
    explicit QuestCharacterData(Room::Data::EnumCharacter character) : _character(character) {}
    Room::Data::EnumCharacter Character() const { return _character; }

private:
    Room::Data::EnumCharacter _character;
};

class QuestExperienceRewardData : public IXpRewardableTaskData {
public:
    static constexpr const char* Kind = "experienceReward";
    explicit QuestExperienceRewardData(int32_t xp) : _xp(xp) {}
    int32_t Xp() const override { return _xp; }

private:
    int32_t _xp;
};

class QuestItemRewardData : public IItemRewardableTaskData {
public:
    static constexpr const char* Kind = "itemReward";
    explicit QuestItemRewardData(Items::Data::ItemTypeAndLevel item) : _rewardableItem(item) {}
    Items::Data::ItemTypeAndLevel RewardableItem() const override { return _rewardableItem; }

private:
    Items::Data::ItemTypeAndLevel _rewardableItem;
};

} // namespace Tasks

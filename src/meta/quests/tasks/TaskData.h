// A quest's typed data parts in the quest library: the marker base ITaskData and the parts in use (items to
// deliver, a level to reach, the asking character, experience and one reward item). The set is closed: the
// quest database names a part by one of the kinds below and nothing else is ever built from a file.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "meta/room/EnumCharacter.h"

#include <cstdint>
#include <vector>

namespace Tasks {

class ITaskData {
public:
    virtual ~ITaskData() = default;
};

} // namespace Tasks

namespace Tasks::Concrete {

class QuestItemsRequiredData : public ITaskData {
public:
    static constexpr const char* Kind = "itemsRequired";
    explicit QuestItemsRequiredData(std::vector<Items::Data::ItemTypeAndLevel> items) : _items(std::move(items)) {}
    const std::vector<Items::Data::ItemTypeAndLevel>& Items() const { return _items; }

private:
    std::vector<Items::Data::ItemTypeAndLevel> _items;
};

class QuestReachLevelData : public ITaskData {
public:
    static constexpr const char* Kind = "reachLevel";
    explicit QuestReachLevelData(uint16_t levelRequired) : _levelRequired(levelRequired) {}
    uint16_t LevelRequired() const { return _levelRequired; }

private:
    uint16_t _levelRequired = 0;
};

class QuestCharacterData : public ITaskData {
public:
    static constexpr const char* Kind = "character";
    explicit QuestCharacterData(Room::Data::EnumCharacter character) : _character(character) {}
    Room::Data::EnumCharacter Character() const { return _character; }

private:
    Room::Data::EnumCharacter _character = Room::Data::EnumCharacter::None;
};

class QuestExperienceRewardData : public ITaskData {
public:
    static constexpr const char* Kind = "experienceReward";
    explicit QuestExperienceRewardData(int32_t xp) : _xp(xp) {}
    int32_t Xp() const { return _xp; }

private:
    int32_t _xp = 0;
};

class QuestItemRewardData : public ITaskData {
public:
    static constexpr const char* Kind = "itemReward";
    explicit QuestItemRewardData(Items::Data::ItemTypeAndLevel item) : _rewardableItem(item) {}
    Items::Data::ItemTypeAndLevel RewardableItem() const { return _rewardableItem; }

private:
    Items::Data::ItemTypeAndLevel _rewardableItem;
};

} // namespace Tasks::Concrete

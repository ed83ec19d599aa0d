// The Christmas tasks as authored: one task asks for an item lying on the Christmas board and pays stars,
// experience and optionally coins or emeralds and an item; tasks come in six packs that follow the story
// (bridge, house, sledge, catapult, carrot, final, in that order). Tasks are compared by identity: the
// caretaker's active list holds particular task objects.
#pragma once

#include "events/xmas/XmasTaskStoredData.h"

#include "items/data/ItemTypeAndLevel.h"
#include "shop/data/EnumCharacter.h"
#include "meta/tasks/TaskData.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Xmas::Data {

// A task's coins or emeralds; type None pays none.
struct XmasCurrencyReward {
    Shop::Data::EnumCurrencyType type = Shop::Data::EnumCurrencyType::None;
    int32_t amount = 0;

    XmasCurrencyReward() = default;
    XmasCurrencyReward(Shop::Data::EnumCurrencyType type, int32_t amount) : type(type), amount(amount) {}
    Shop::Data::EnumCurrencyType Type() const { return type; }
    int32_t Amount() const { return amount; }

    template <class V> void Fields(V& v) {
        v("type", type);
        v("amount", amount);
    }
};

class XmasTaskData final : public Tasks::IXpRewardableTaskData,
                           public Tasks::IPointsRewardableTaskData,
                           public Tasks::ICurrencyRewardableTaskData,
                           public Tasks::IItemRewardableTaskData {
public:
    std::string packId;
    std::string id;
    Items::Data::ItemTypeAndLevel item;
    // Room marks a room task; any other character a story task.
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    int32_t xPoints = 0;
    int32_t xp = 0;
    XmasCurrencyReward currencyReward;
    // Type None pays no item.
    Items::Data::ItemTypeAndLevel itemReward;

    XmasTaskData() = default;
    XmasTaskData(std::string packId, std::string id, Items::Data::ItemTypeAndLevel item,
                 Room::Data::EnumCharacter character, int32_t xPoints, int32_t xp, XmasCurrencyReward currencyReward,
                 Items::Data::ItemTypeAndLevel itemReward)
        : packId(std::move(packId)), id(std::move(id)), item(item), character(character), xPoints(xPoints), xp(xp),
          currencyReward(currencyReward), itemReward(itemReward) {}

    const std::string& PackId() const { return packId; }
    const std::string& Id() const { return id; }
    Items::Data::ItemTypeAndLevel Item() const { return item; }
    Room::Data::EnumCharacter Character() const { return character; }
    bool IsRoomTask() const { return character == Room::Data::EnumCharacter::Room; }

    int32_t Xp() const override { return xp; }
    int32_t Points() const override { return xPoints; }
    Shop::Data::EnumCurrencyType CurrencyType() const override { return currencyReward.type; }
    int32_t CurrencyAmount() const override { return currencyReward.amount; }
    Items::Data::ItemTypeAndLevel RewardableItem() const override { return itemReward; }

    // The flat copy the save keeps, and a new task made from one.
    XmasTaskStoredData ToStored() const;
    static std::shared_ptr<XmasTaskData> FromStored(const XmasTaskStoredData& stored);

    template <class V> void Fields(V& v) {
        v("packId", packId);
        v("id", id);
        v("item", item);
        v("character", character);
        v("xPoints", xPoints);
        v("xp", xp);
        v("currencyReward", currencyReward);
        v("itemReward", itemReward);
    }
};

using XmasTaskPtr = std::shared_ptr<XmasTaskData>;

struct XmasPackTaskData {
    std::string id;
    std::vector<XmasTaskPtr> tasks;

    const std::string& ID() const { return id; }
    const std::vector<XmasTaskPtr>& Tasks() const { return tasks; }

    template <class V> void Fields(V& v) {
        v("id", id);
        v("tasks", tasks);
    }
};

using XmasPackPtr = std::shared_ptr<const XmasPackTaskData>;

// The authored table: the six packs at their fixed positions (0 bridge ... 5 final).
struct XmasTasksConfig {
    static constexpr const char* PackagedPath = "events/xmas/XmasTasksConfig.json";

    std::vector<std::shared_ptr<XmasPackTaskData>> packs;

    const std::vector<std::shared_ptr<XmasPackTaskData>>& Packs() const { return packs; }
    // The pack at that position, or none.
    const XmasPackTaskData* PackAt(size_t position) const {
        return position < packs.size() ? packs[position].get() : nullptr;
    }

    template <class V> void Fields(V& v) { v("packs", packs); }
};

} // namespace Xmas::Data

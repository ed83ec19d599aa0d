/*
 * Converts a task to its flat saved form and back; the two must stay in step, or a field is lost
 * over a save.
 */
#include "events/xmas/XmasTaskData.h"

namespace Xmas::Data {

XmasTaskStoredData XmasTaskData::ToStored() const {
    XmasTaskStoredData stored;
    stored.packId = packId;
    stored.id = id;
    stored.item = item;
    stored.character = character;
    stored.xPoints = xPoints;
    stored.xp = xp;
    stored.type = currencyReward.type;
    stored.amount = currencyReward.amount;
    stored.rewardableItem = itemReward;
    return stored;
}

// Arguments go by position, and xPoints and xp share a type, so swapping them would compile
// unnoticed.
std::shared_ptr<XmasTaskData> XmasTaskData::FromStored(const XmasTaskStoredData& stored) {
    return std::make_shared<XmasTaskData>(stored.packId, stored.id, stored.item, stored.character, stored.xPoints,
                                          stored.xp, XmasCurrencyReward(stored.type, stored.amount),
                                          stored.rewardableItem);
}

} // namespace Xmas::Data

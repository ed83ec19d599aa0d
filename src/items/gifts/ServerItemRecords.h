// Reading the item gifts the back office leaves under the cloud key "Box": records separated by ",", each a
// level, a board and an item id joined by "-" ("2-Main-Apple"). A record is granted when its level is a
// whole number from 1 to the item's top level, its board is one that owns a reward chest (the main board or
// an event board, by name in any case with "_" ignored, or by number) and its item id names an item of the
// board's settings (spaces ignored on both sides); anything else is logged and skipped, and the rest of the
// text is still read. Text from the cloud is shortened and stripped of control characters before it is
// logged.
//
// Gifts being taken from the server, or taken but perhaps not in a saved game yet, are kept on the device as
// PendingItemGifts (key "BoxGiftPending") by the claim protocol the wallet's currency grants use too
// (core/cloud/ServerGrantClaims.h): the chest gets each gift once.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/ItemInChestData.h"

#include "core/cloud/ServerGrantClaims.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Items::Settings {
struct ItemSettings;
struct ItemsSettings;
} // namespace Items::Settings

namespace Items::Logic {

using PendingItemGift = PlayFab::PendingServerGrant;

// The gifts kept on the device, oldest first; those a saved board holds are dropped at the next start.
struct PendingItemGifts {
    std::vector<PendingItemGift> gifts;

    template <class V> void Fields(V& v) { v("gifts", gifts); }
};

class ServerItemRecords {
public:
    static constexpr const char* BoxKey = "Box";
    static constexpr const char* PendingGiftKey = "BoxGiftPending";

    // The chest entries of the records, in the order they stand; malformed records are logged and skipped.
    static std::vector<Data::ItemInChestData> ToChestItems(std::string_view value,
                                                           const Settings::ItemsSettings& settings);
    // One record given as its three parts; false (with the reason logged) when it is skipped.
    static bool InterpretItemsInBox(const std::vector<std::string_view>& parameters,
                                    const Settings::ItemsSettings& settings, Data::ItemInChestData& gift);
    // The level, or -1 (logged) when it is no whole number above 0.
    static int32_t GetItemLevelFromParameter(std::string_view parameter);
    // The board, or None when it names no board that owns a reward chest.
    static Data::EnumField GetFieldFromParameter(std::string_view parameter);
    // The settings of the item, or none (logged).
    static const Settings::ItemSettings* GetItemFromParameter(std::string_view parameter,
                                                              const Settings::ItemsSettings& settings);
    // The text shortened and stripped of control characters, for a log line.
    static std::string ForLog(std::string_view text);
};

} // namespace Items::Logic

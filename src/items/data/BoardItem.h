// One item on a board as the board's logics know it, apart from its picture: its saved record, the settings
// of its type and level, what is known of its type, and the run-time state the logics share (drag, cover,
// cooking, the destroy mark). A spawn makes a new one and files it in the board's index; the item's view
// points at it while it shows that item. It lives as long as someone holds it: a view put back in its pool
// and taken for another item gets a new record, so nothing of the old item's state reaches the new one,
// and a holder of the old record still reads the old item.
#pragma once

#include "items/data/IndexKeys.h"
#include "items/data/ItemData.h"
#include "items/data/ItemMetaData.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Items::Settings {
struct ItemSettings;
struct StoredItemsSettings;
} // namespace Items::Settings

namespace Items::Data {

struct BoardItem {
    // The saved record; none only for a view that never showed an item.
    std::shared_ptr<ItemData> data;
    // The settings of the item's type; none when the type has none.
    const Settings::ItemSettings* settings = nullptr;
    // The generator table of its level; none for an item that is no generator.
    const Settings::StoredItemsSettings* storedSettings = nullptr;
    // What is known of its type, shared by every item of the type and the save.
    std::shared_ptr<ItemMetaData> metaData;

    // The board and cell the item sits in: set when its spawn puts it in a cell, moved with it, none once its
    // destruction takes it off the board (its saved data still says where it was). The cell's view is the
    // board's (ItemsFeature::GetCell).
    std::optional<FieldAndPosition> place;
    // The how-manieth item its view shows: one more than the record the view showed before. An effect started
    // for this item checks it on its view, and ends when the view has been given to another item.
    uint64_t spawnId = 0;

    // Set once the item has appeared on the board (after its spawn's delay and flight).
    bool isShown = false;
    // Carried over the board's cover, now and in the previous frame.
    bool isOverCover = false;
    bool isOverCoverPrev = false;
    // Flying back to its cell.
    bool isReturning = false;
    // An active generator that may give an item now.
    bool canGenerate = false;
    bool movingDisabled = false;
    // Taken out of the index and queued for destruction.
    bool needToDestroy = false;
    // The mortar shows its cooking animation.
    bool mortarAnimatorIsCooking = false;
    float cookRecipeSecondsLeft = 0.0f;
};

} // namespace Items::Data

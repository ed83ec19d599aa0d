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

struct BoardItem;

// The flags of a record its item's view draws from.
enum class BoardItemFlag : uint8_t {
    Shown,
    Returning,
    Cooking,
    OverCover,
    CanGenerate,
};

// Told by a record, at once, when one of the flags its view draws from changes through its setter (never when
// a setter leaves the flag as it was). The item's view watches its record from the spawn that gives it the
// record until the view goes back to its pool; logics set the record and leave the drawing to the view.
class IBoardItemWatcher {
public:
    virtual void OnRecordChanged(const BoardItem& item, BoardItemFlag flag) = 0;

protected:
    ~IBoardItemWatcher() = default;
};

struct BoardItem {
    BoardItem() = default;
    // One record per item: a copy would tell the same view twice.
    BoardItem(const BoardItem&) = delete;
    BoardItem& operator=(const BoardItem&) = delete;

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

    // Set once the item has appeared on the board (after its spawn's delay and flight): its view is shown.
    bool IsShown() const { return _isShown; }
    void SetShown(bool value) { Change(_isShown, value, BoardItemFlag::Shown); }
    // Flying to its cell: its view's trail follows it.
    bool IsReturning() const { return _isReturning; }
    void SetReturning(bool value) { Change(_isReturning, value, BoardItemFlag::Returning); }
    // The mortar cooks: set when its cooking shows, cleared when the recipe is done (its view then plays the
    // end of the cooking).
    bool IsCooking() const { return _isCooking; }
    void SetCooking(bool value) { Change(_isCooking, value, BoardItemFlag::Cooking); }

    // Drawn above the board's cover (a hint or a skip lifts it there). Its view tells the board's movement
    // logic, which lifts or lowers the item's pictures in its next update (that needs the board's layers).
    bool IsOverCover() const { return isOverCover; }
    void SetOverCover(bool value) { isOverCover = value; }

    // The one told of the changes above; none stops the telling. Unwatch stops it only for that watcher.
    void Watch(IBoardItemWatcher* watcher) { _watcher = watcher; }
    void Unwatch(const IBoardItemWatcher* watcher) {
        if (_watcher == watcher)
            _watcher = nullptr;
    }

    // A flag its view draws from that reads and writes as a plain bool: a write that changes it tells the
    // watcher, as the setters above do. It belongs to its record (neither copied nor moved).
    class ToldFlag {
    public:
        ToldFlag(BoardItem& item, BoardItemFlag which) : _item(item), _which(which) {}
        ToldFlag(const ToldFlag&) = delete;
        ToldFlag& operator=(const ToldFlag&) = delete;
        ToldFlag& operator=(bool value) {
            _item.Change(_value, value, _which);
            return *this;
        }
        operator bool() const { return _value; }

    private:
        BoardItem& _item;
        BoardItemFlag _which;
        bool _value = false;
    };
    // The cover flag (IsOverCover), assignable for the code outside the board that sets it directly.
    ToldFlag isOverCover{*this, BoardItemFlag::OverCover};
    // The item's pictures are on the layers above the cover: set and cleared only by the board's overlay
    // (ItemsFeature::ShowItemOnOverlay / HideItemFromOverlay).
    bool isOverCoverPrev = false;

    // An active generator that may give an item now: its view shows the energy badge (unless its type hides
    // it); the Midas hand and the transformations ask it.
    ToldFlag canGenerate{*this, BoardItemFlag::CanGenerate};

    // The plain run-time state below is read by the logics and drawn by nobody, so it has no setter: a change
    // needs no view to hear of it. Whoever comes to draw from one of them gives it a told flag as above.
    // Kept in its cell: a pick-up does not lift it and a swap does not push it.
    bool movingDisabled = false;
    // Taken out of the index and queued for destruction.
    bool needToDestroy = false;
    float cookRecipeSecondsLeft = 0.0f;

private:
    void Change(bool& flag, bool value, BoardItemFlag which) {
        if (flag == value)
            return;
        flag = value;
        if (_watcher)
            _watcher->OnRecordChanged(*this, which);
    }

    bool _isShown = false;
    bool _isReturning = false;
    bool _isCooking = false;
    IBoardItemWatcher* _watcher = nullptr;
};

} // namespace Items::Data

/*
 * Draws the active Christmas tasks as bubbles at the room's markers and opens the tasks window
 * from them. Nothing about a task is kept between draws: each event leads to DrawTasks, which
 * resets every marker and hands out its bubbles again from the caretaker's list and the board's
 * items. The buttons are wired apart from the drawing, once per bubble, when the logic wakes or
 * when a bubble is spawned later, and are cleared when it is destroyed.
 */
#include "events/xmas/views/XmasTasksAtRoomViewLogic.h"

#include "items/refs/ItemRefs.h"
#include "meta/room/BubbleWithItemRefs.h"
#include "meta/room/RoomBubbles.h"
#include "meta/room/RoomCharacterRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Xmas::Views {

using Items::Data::EnumField;
using Room::Data::EnumCharacter;

namespace {

void Show(platform::GameObject* object, bool shown) {
    // An object already in the wanted state is left alone, so a redraw does not switch it again; a
    // null object is ignored.
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

template <class T> void Show(const platform::Ref<T>& component, bool shown) {
    if (T* c = component.Get())
        Show(&c->GetGameObject(), shown);
}

} // namespace

void XmasTasksAtRoomViewLogic::OnAwake() {
    if (!_xmas || !refs)
        return;
    XmasTasksCaretaker& tasks = _xmas->tasksCaretaker;
    _connections.push_back(tasks.OnTaskAdded.Subscribe([this](const XmasTasksCaretaker::TaskPtr&) { DrawTasks(); }));
    _connections.push_back(tasks.OnTaskCompleted.Subscribe(
        [this](const XmasTasksCaretaker::TaskPtr&, const XmasTasksCaretaker::Sources*) { DrawTasks(); }));
    if (_items) {
        auto onBoard = [this](const Items::Data::BoardItem& item) {
            // Items of other boards cannot change a Christmas bubble, so they cause no redraw.
            if (item.data && item.data->field == EnumField::Xmas)
                DrawTasks();
        };
        _connections.push_back(_items->OnAfterItemSpawned.Subscribe(onBoard));
        _connections.push_back(_items->OnItemDestroyed.Subscribe(onBoard));
    }
    for (const auto& ref : refs->quests) {
        Room::Refs::RoomQuestRefs* marker = ref.Get();
        Room::Refs::RoomBubbles* bubbles = marker ? marker->Bubbles() : nullptr;
        if (!bubbles)
            continue;
        // Bubbles spawned before this point will not raise OnSpawned for us, so they are bound
        // here; later ones are bound by the subscription. Without either half some bubbles would
        // have dead buttons.
        for (const auto& spawned : bubbles->SpawnedBubbles())
            if (Room::Refs::BubbleWithItemRefs* bubble = spawned.Get())
                Bind(*bubble);
        _connections.push_back(
            bubbles->OnSpawned.Subscribe([this](Room::Refs::BubbleWithItemRefs& bubble) { Bind(bubble); }));
    }
}

void XmasTasksAtRoomViewLogic::OnDestroyed() {
    for (framework::Connection& c : _connections)
        c.Disconnect();
    _connections.clear();
    if (!refs)
        return;
    for (const auto& ref : refs->quests) {
        Room::Refs::RoomQuestRefs* marker = ref.Get();
        Room::Refs::RoomBubbles* bubbles = marker ? marker->Bubbles() : nullptr;
        if (!bubbles)
            continue;
        for (const auto& spawned : bubbles->SpawnedBubbles())
            if (Room::Refs::BubbleWithItemRefs* bubble = spawned.Get()) {
                // Bind keeps no listener handles, so the buttons are emptied as a whole. Its
                // listeners capture this object and must not stay behind after it is gone.
                if (platform::ui::Button* button = bubble->inProgressBtn.Get())
                    button->onClick.RemoveAllListeners();
                if (platform::ui::Button* button = bubble->completeGreenBtn.Get())
                    button->onClick.RemoveAllListeners();
            }
    }
}

void XmasTasksAtRoomViewLogic::Bind(Room::Refs::BubbleWithItemRefs& bubble) {
    if (platform::ui::Button* button = bubble.inProgressBtn.Get())
        button->onClick.AddListener([this] { OpenTasks(); });
    if (platform::ui::Button* button = bubble.completeGreenBtn.Get())
        button->onClick.AddListener([this] { OpenTasks(); });
}

void XmasTasksAtRoomViewLogic::OpenTasks() {
    if (_views)
        _views->AddWaiting(::Views::Data::EnumView::XmasTasks);
}

void XmasTasksAtRoomViewLogic::DrawTasks() {
    if (!_xmas || !refs)
        return;
    // A copy: drawing never changes the list, but a listener of the bubbles might.
    const std::vector<XmasTasksCaretaker::TaskPtr> tasks = _xmas->tasksCaretaker.ActiveTasks();
    for (const auto& ref : refs->quests) {
        Room::Refs::RoomQuestRefs* marker = ref.Get();
        if (!marker)
            continue;
        Room::Refs::RoomBubbles* bubbles = marker->Bubbles();
        // Everything is hidden first, and only a matching task shows it again, so a marker whose
        // last task is completed ends up empty.
        Show(marker->bubblesWithItemsObj.Get(), false);
        if (bubbles)
            bubbles->SetVisibleBubble(false);
        // The running number of the room task, counted only at room markers. A marker with questId
        // 1 skips the first room task (k = 0) and takes the second (k = 1). At a character's
        // marker k stays -1, so its questId must be -1 for a task to show there.
        int32_t k = -1;
        bool arrowUsed = false;
        for (const XmasTasksCaretaker::TaskPtr& task : tasks) {
            if (!task || task->character != marker->character)
                continue;
            if (task->character == EnumCharacter::Room)
                ++k;
            if (marker->questId != k && marker->questId != -1)
                continue;
            Show(marker->bubblesWithItemsObj.Get(), true);
            platform::ui::Button* dialog = marker->bubbleDialogBtn.Get();
            // While the marker's dialog button is showing, the bubble group is on but no item
            // bubble is taken for the task.
            if ((dialog && dialog->GetGameObject().ActiveSelf()) || !bubbles)
                continue;
            Room::Refs::BubbleWithItemRefs* bubble = bubbles->FindBubble(!arrowUsed, 1);
            if (!bubble)
                continue;
            // Once a bubble with an arrow has been taken, the next searches at this marker pass
            // false for the arrow.
            arrowUsed = arrowUsed || bubble->withArrow;
            Show(&bubble->GetGameObject(), true);
            // Each bubble counts the board's items on its own.
            _used.clear();
            // One slot without an item is enough to make this false. With two slots and one
            // matching item on the board, the first slot takes it, the second finds it in _used,
            // and the bubble stays in progress.
            bool allFound = true;
            for (const auto& slotRef : bubble->items) {
                Room::Refs::ItemAtQuestAtRoomRefs* slot = slotRef.Get();
                if (!slot)
                    continue;
                if (platform::ui::Image* image = slot->itemImage.Get(); image && _items)
                    image->sprite = _items->GetItemSprite(task->item, false);
                const Items::Data::BoardItem* found = nullptr;
                if (_items)
                    for (const Items::Data::BoardItem& item :
                         _items->GetRecords(EnumField::Xmas, task->item, Items::Data::EnumItemAccessState::Opened)) {
                        if (!item.data || item.needToDestroy || item.data->needRepair)
                            continue;
                        if (std::find(_used.begin(), _used.end(), &item) != _used.end())
                            continue;
                        found = &item;
                        break;
                    }
                if (found)
                    _used.push_back(found);
                Show(slot->blueCheckMark.Get(), false);
                Show(slot->greenCheckMark.Get(), found != nullptr);
                allFound = allFound && found != nullptr;
            }
            // The in-progress parts and the green button exclude each other, and the blue button
            // is not used for these tasks.
            Show(bubble->bubbleObj.Get(), !allFound);
            Show(bubble->inProgressBtn, !allFound);
            Show(bubble->completeGreenBtn, allFound);
            Show(bubble->completeBlueBtn, false);
        }
    }
}

} // namespace Xmas::Views

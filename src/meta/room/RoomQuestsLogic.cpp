/*
 * Turns quest data into what the room's markers show. Quest changes and restored generators only
 * set _questsChanged; OnUpdate then rebuilds the two quest lists and redraws, once per frame
 * however many changes came. Room loading, new markers, world changes and dialog bubble updates
 * redraw at once from the lists as they stand. DrawQuest handles one marker's item bubbles, and
 * DrawChimneyQuests must follow it, because it may replace the chimney's bubbles with the single
 * button.
 */
#include "meta/room/RoomQuestsLogic.h"

#include "meta/room/RoomPriorityBubbles.h"

#include "core/worlds/World.h"
#include "core/worlds/WorldsCaretaker.h"
#include "items/data/EnumQuestState.h"
#include "meta/quests/EnumQuestType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <set>

namespace Room {

using Data::EnumCharacter;
using Quests::Settings::QuestSettings;

namespace {

// These two helpers accept empty references, so a marker or bubble may lack any of its optional
// parts.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetActive(const platform::Ref<platform::ui::Button>& button, bool active) {
    if (button)
        button->GetGameObject().SetActive(active);
}

// An item counts for a quest only if it is the exact type and level, opened and not waiting for
// repair; a record without data never counts.
bool Usable(const Items::Data::BoardItem& item, const Items::Data::ItemTypeAndLevel& identity) {
    return item.data && item.data->typeAndLevel == identity &&
           item.data->accessState == Items::Data::EnumItemAccessState::Opened && !item.data->needRepair;
}

} // namespace

void RoomQuestsLogic::OnAwake() {
    if (_quests)
        _onQuestChanged =
            _quests->OnQuestChanged.Subscribe([this](const Quests::Data::QuestData&) { _questsChanged = true; });
    // A restored generator counts for the quests again.
    if (_metal)
        _onMetalRestored = _metal->OnRestored.Subscribe([this](Items::Refs::ItemRefs*) { _questsChanged = true; });
    // Without a room there is nothing to draw on, and OnUpdate stays idle because _loadedRoom is
    // never set by the event.
    if (!_room)
        return;
    _onLoadedRoom = _room->OnLoadedRoom.Subscribe([this](Refs::RoomRefs* refs) { OnLoadedRoom(refs); });
    _onAddedQuest = _room->OnAddedQuest.Subscribe([this](Refs::RoomQuestRefs& marker) { OnAddedQuest(marker); });
    // A redraw is enough here: the quest lists hold quests of all worlds, and DrawQuest filters by
    // the current one.
    if (Worlds::WorldsCaretaker* worlds = _room->WorldsCaretaker())
        _onWorldChanged = worlds->OnWorldChanged.Subscribe([this](Worlds::Data::World&) { DrawQuests(); });
    _onDialogBubblesUpdated = _room->OnDialogBubblesUpdated.Subscribe([this] { DrawQuests(); });
}

// The handlers capture this, so they are all disconnected before the object goes away.
void RoomQuestsLogic::OnDestroyed() {
    _onQuestChanged.Disconnect();
    _onMetalRestored.Disconnect();
    _onLoadedRoom.Disconnect();
    _onAddedQuest.Disconnect();
    _onWorldChanged.Disconnect();
    _onDialogBubblesUpdated.Disconnect();
}

void RoomQuestsLogic::OnLoadedRoom(Refs::RoomRefs*) {
    DrawQuests();
    // From here on OnUpdate works. As _questsChanged starts out true, the first update after
    // loading builds the lists if that has not happened yet.
    _loadedRoom = true;
}

void RoomQuestsLogic::OnAddedQuest(Refs::RoomQuestRefs& marker) {
    DrawQuest(marker);
    // One more marker may belong to the chimney, whose button and complete marks are worked out
    // across all its quests.
    DrawChimneyQuests();
}

void RoomQuestsLogic::OnUpdate() {
    if (!_loadedRoom)
        return;
    // Must run before the drawing and before the flag is cleared, since it does nothing unless
    // _questsChanged is set.
    FindQuestsInProgressToShowAtRoom();
    const Items::Logic::ItemsFeature::ItemViewsArray items = _items ? _items->items : nullptr;
    // A different items array from the one last seen also forces a redraw, because the ticks
    // depend on what lies on the board.
    if (_questsChanged || items != _itemsList)
        DrawQuests();
    _questsChanged = false;
    _itemsList = items;
}

Worlds::Data::EnumWorld RoomQuestsLogic::CurrentWorld() const {
    Worlds::WorldsCaretaker* worlds = _room ? _room->WorldsCaretaker() : nullptr;
    Worlds::Data::World* current = worlds ? worlds->Current() : nullptr;
    // None stands for a missing room, caretaker or world; DrawQuest then matches only quests whose
    // own world is None.
    return current ? current->Type() : Worlds::Data::EnumWorld::None;
}

void RoomQuestsLogic::FindQuestsInProgressToShowAtRoom() {
    if (!_questsChanged || !_quests)
        return;
    std::vector<QuestSettings> inProgress;
    for (const Quests::Data::QuestData& quest : _quests->GetQuestDatas(Quests::Data::EnumQuestState::InProgress))
        if (const QuestSettings* row = _quests->GetQuestSettings(quest.id))
            inProgress.push_back(*row);
    // The time is read when the lists are rebuilt, not each time a marker is drawn.
    const Data::EnumTime now = _room ? _room->currentTime : Data::EnumTime::None;
    _questsToShowAtRoom.clear();
    _chimneyQuests.clear();
    for (const QuestSettings& row : inProgress) {
        const auto& times = row.notShowAtRoomAtTimes;
        if (std::find(times.begin(), times.end(), now) == times.end())
            _questsToShowAtRoom.push_back(row);
        // Chimney quests are collected whatever the time, so the single button and the fire do not
        // follow notShowAtRoomAtTimes, while the item bubbles do.
        if (row.character == EnumCharacter::Chimney)
            _chimneyQuests.push_back(row);
    }
    // Larger quests come first and so get their bubble first; equal sizes keep their order. Sizes
    // 1, 3, 2, 3 become 3, 3, 2, 1, with the earlier 3 in front.
    std::stable_sort(_questsToShowAtRoom.begin(), _questsToShowAtRoom.end(),
                     [](const QuestSettings& a, const QuestSettings& b) { return a.body.size() > b.body.size(); });
}

void RoomQuestsLogic::DrawQuests() {
    if (!_room)
        return;
    for (const auto& ref : std::vector(_room->QuestsRefs()))
        if (Refs::RoomQuestRefs* marker = ref.Get())
            DrawQuest(*marker);
    DrawChimneyQuests();
}

void RoomQuestsLogic::DrawQuest(Refs::RoomQuestRefs& marker) {
    Refs::RoomBubbles* pool = marker.Bubbles();
    // Everything is hidden first, so a marker left without a matching quest ends up empty. A
    // marker without a bubble pool gets no further than this.
    SetActive(marker.bubblesWithItemsObj, false);
    if (pool)
        pool->SetVisibleBubble(false);
    if (!pool)
        return;
    const int32_t current = _room && _room->PriorityBubble ? _room->PriorityBubble->CurrentPriority : 0;
    const Worlds::Data::EnumWorld world = CurrentWorld();
    bool arrowUsed = false;
    for (const QuestSettings& quest : _questsToShowAtRoom) {
        // The same test as CanShowBubbles: with a current priority of 2, a pool of priority 1 is
        // skipped and one of priority 2 is drawn. Without a priority component the limit is 0.
        if (quest.character != marker.character || pool->PriorityShow < current || quest.world != world)
            continue;
        // An active talk bubble takes precedence: the item bubbles are hidden, while the object
        // that holds them ends up active.
        if (marker.bubbleDialogBtn && marker.bubbleDialogBtn->GetGameObject().ActiveSelf()) {
            pool->SetVisibleBubble(false);
            SetActive(marker.bubblesWithItemsObj, false);
            SetActive(marker.bubblesWithItemsObj, true);
            continue;
        }
        SetActive(marker.bubblesWithItemsObj, true);
        // An arrow is asked for until a bubble that has one is handed out, so the marker's later
        // quests ask for a bubble without it. A quest for which no bubble is found is not drawn.
        Refs::BubbleWithItemRefs* bubble = pool->FindBubble(!arrowUsed, static_cast<int32_t>(quest.body.size()));
        if (!bubble)
            continue;
        if (bubble->withArrow)
            arrowUsed = true;
        bubble->GetGameObject().SetActive(true);
        // The bubble keeps its own copy of the quest row, which stays valid when
        // _questsToShowAtRoom is cleared and rebuilt.
        bubble->quest = quest;
        // Holds the records already matched to a slot, so one item cannot tick two slots. If a
        // quest asks for the same item twice and the board has one, the first slot is ticked, the
        // second is not, and ready turns false. The set starts empty for each quest, so two quests
        // may both tick the same item.
        std::set<const Items::Data::BoardItem*> used;
        bool ready = true;
        for (size_t i = 0; i < bubble->items.size() && i < quest.body.size(); ++i) {
            Refs::ItemAtQuestAtRoomRefs* slot = bubble->items[i].Get();
            if (!slot)
                continue;
            const Items::Data::ItemTypeAndLevel& identity = quest.body[i];
            if (slot->itemImage && _items)
                slot->itemImage->sprite = _items->GetItemSprite(identity, false);
            const Items::Data::BoardItem* taken = nullptr;
            if (_items)
                for (const Items::Data::BoardItem& item : _items->GetRecords(Items::Data::EnumField::Main, identity,
                                                                             Items::Data::EnumItemAccessState::Opened))
                    if (Usable(item, identity) && !used.count(&item)) {
                        taken = &item;
                        break;
                    }
            if (taken)
                used.insert(taken);
            // A matched slot gets exactly one tick, blue for a daily quest and green for any
            // other; an unmatched slot loses both.
            SetActive(slot->blueCheckMark, taken && quest.isDaily);
            SetActive(slot->greenCheckMark, taken && !quest.isDaily);
            ready = ready && taken;
        }
        // The two states exclude each other: either the bubble object and the in-progress button
        // are on, or the one complete button that fits the quest's kind.
        SetActive(bubble->bubbleObj, !ready);
        SetActive(bubble->inProgressBtn, !ready);
        SetActive(bubble->completeGreenBtn, ready && !quest.isDaily);
        SetActive(bubble->completeBlueBtn, ready && quest.isDaily);
    }
}

void RoomQuestsLogic::DrawChimneyQuests() {
    if (!_room || !_room->RoomRef)
        return;
    // A copy of the list, used by both loops below.
    const auto markers = _room->QuestsRefs();
    for (const auto& ref : markers)
        if (ref)
            SetActive(ref->manyQuestsBtn, false);
    // Three orders still use item bubbles; the fourth switches to the single button.
    const bool manyOrders = _chimneyQuests.size() > 3;
    bool blue = false;
    bool green = false;
    const Items::Logic::ItemsFeature* board = _items.Get();
    for (const QuestSettings& quest : _chimneyQuests) {
        // Looks through all fields, whereas the ticks in DrawQuest count only the main one.
        const bool onBoards =
            board && std::all_of(quest.body.begin(), quest.body.end(), [&](const auto& identity) {
                return std::any_of(
                    board->AllFields().begin(), board->AllFields().end(), [&](Items::Data::EnumField field) {
                        const Items::Logic::BoardRecords found =
                            board->GetRecords(field, identity, Items::Data::EnumItemAccessState::Opened);
                        return std::any_of(found.begin(), found.end(),
                                           [&](const Items::Data::BoardItem& item) { return Usable(item, identity); });
                    });
            });
        if (onBoards) {
            // The first quest in list order with its items present decides the colour, and the
            // search ends there, so blue and green are never both set.
            blue = quest.isDaily;
            green = !quest.isDaily;
            break;
        }
    }
    for (const auto& ref : markers) {
        Refs::RoomQuestRefs* marker = ref.Get();
        if (!marker || marker->character != EnumCharacter::Chimney)
            continue;
        if (manyOrders) {
            // Hides the bubbles DrawQuest may just have shown, which is why this function runs
            // after it.
            if (marker->Bubbles())
                marker->Bubbles()->SetVisibleBubble(false);
            SetActive(marker->manyQuestsBtn, true);
            SetActive(marker->completeBlueImage, blue);
            SetActive(marker->completeGreenImage, green);
        } else {
            SetActive(marker->manyQuestsBtn, false);
        }
    }
    // One quest of type Order is enough to light the fire, however many there are; with none,
    // every fire object is switched off.
    const bool order = std::any_of(_chimneyQuests.begin(), _chimneyQuests.end(),
                                   [](const QuestSettings& q) { return q.type == Quests::Data::EnumQuestType::Order; });
    for (const auto& fire : _room->RoomRef->chimneyFireObj)
        SetActive(fire, order);
}

} // namespace Room

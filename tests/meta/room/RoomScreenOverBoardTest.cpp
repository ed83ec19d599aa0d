// The room screen is a full screen over the board: nothing of the board may show through it, also not the
// items a tutorial step lifted above the board's cover (the first game's cauldron stays lifted after its
// step, until the next step that lifts something else).
#include "../bench/GameScene.h"

#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "meta/room/views/RoomScreenLogic.h"

#include "platform/ui/DrawList.h"

#include <gtest/gtest.h>

namespace {

bool Inside(const platform::GameObject* object, const platform::GameObject& root) {
    for (; object; object = object->Parent())
        if (object == &root)
            return true;
    return false;
}

TEST(RoomScreenOverBoard, TheRoomScreenCoversTheBoardsLiftedItems) {
    benchgame::GameScene game;
    ASSERT_TRUE(game.RunUntilBoard());
    auto* room = game.engine->FindObjectOfType<Room::Views::RoomScreenLogic>(true);
    ASSERT_TRUE(room && room->screen);

    // Lift an item as a tutorial step does.
    Items::Refs::ItemRefs* lifted = game.Board()->GetItems(Items::Data::EnumField::Main).front();
    ASSERT_TRUE(lifted);
    Items::Refs::CellRefs* cell = game.Board()->GetCell(*lifted->record);
    ASSERT_TRUE(cell);
    lifted->record->isOverCover = true;
    game.Board()->ShowCellOnOverlay(cell);
    game.Frames(5);

    room->SetScreenShown(true);
    game.Frames(5);
    ASSERT_TRUE(room->IsScreenShown());

    platform::ui::DrawList list;
    list.Build(*game.engine);
    const auto& elements = list.Elements();
    size_t firstOfRoom = elements.size(), lastOfItem = 0, itemElements = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (Inside(elements[i].object, *room->screen))
            firstOfRoom = std::min(firstOfRoom, i);
        if (Inside(elements[i].object, lifted->GetGameObject())) {
            lastOfItem = i;
            ++itemElements;
        }
    }
    ASSERT_LT(firstOfRoom, elements.size()) << "the room screen draws nothing";
    ASSERT_GT(itemElements, 0u) << "the lifted item draws nothing";
    EXPECT_LT(lastOfItem, firstOfRoom) << "the lifted item is drawn over the room screen";
}

} // namespace

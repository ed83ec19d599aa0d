// The room's side of the quests window on a scene with only the room: it answers from the room's lists and
// relays the room's events; without the dialogs, the story and the worlds it answers an idle room in the main
// world, and each operation that misses its part logs once.
#include "meta/room/QuestsRoomLink.h"
#include "meta/quests/views/IQuestsRoomLink.h"
#include "meta/room/RoomCharacterRefs.h"
#include "meta/room/RoomFeature.h"

#include "framework/GameFrameworkHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Room::Data::EnumCharacter;
using Worlds::Data::EnumWorld;

class QuestsRoomLinkTest : public ::testing::Test {
protected:
    QuestsRoomLinkTest() {
        framework::GameFrameworkHandler::Initialize(engine);
        platform::GameObject* root = engine.CreateGameObject("Room");
        room = root->AddComponent<Room::RoomFeature>();
        link = root->AddComponent<Room::QuestsRoomLink>();
        for (int frame = 0; frame < 3; ++frame) {
            engine.Tick(1.0 / 60);
            engine.Pool().WaitIdle();
        }
    }

    platform::LogCapture log;
    platform::Engine engine;
    Room::RoomFeature* room = nullptr;
    Room::QuestsRoomLink* link = nullptr;
};

TEST_F(QuestsRoomLinkTest, AnswersFromTheRoomAndRelaysItsEvents) {
    Quests::Views::IQuestsRoomLink& asked = *link;
    room->bubbles = {EnumCharacter::Cat};
    room->dialogBubbles = {"cat-a"};
    room->isBusy = true;
    EXPECT_EQ(asked.Bubbles(), std::vector<EnumCharacter>{EnumCharacter::Cat});
    EXPECT_EQ(asked.DialogBubbles(), std::vector<std::string>{"cat-a"});
    EXPECT_TRUE(asked.RoomIsBusy());

    std::vector<std::string> heard;
    auto onBubble = asked.BubbleSetActiveEvent().Subscribe(
        [&](EnumCharacter c, bool active) { heard.push_back(std::to_string(int(c)) + (active ? "+" : "-")); });
    auto onDialog = asked.BubbleDialogSetActiveEvent().Subscribe(
        [&](const std::string& id, bool active) { heard.push_back(id + (active ? "+" : "-")); });
    auto onMarker =
        asked.AddedQuestEvent().Subscribe([&](Room::Refs::RoomQuestRefs& marker) { heard.push_back(marker.dialogId); });
    // Without the room's talk logic a card's click goes to the room as a removal.
    asked.SetActiveBubble(EnumCharacter::Cat, false);
    asked.SetActiveBubbleDialog("cat-a", true);
    auto* marker = engine.CreateGameObject("Marker")->AddComponent<Room::Refs::RoomQuestRefs>();
    marker->dialogId = "marker";
    room->AddQuest(*marker);
    EXPECT_EQ(heard, (std::vector<std::string>{"2-", "cat-a+", "marker"}));

    // Once the link is gone the room's events reach nobody through it.
    engine.Destroy(link);
    engine.Tick(1.0 / 60);
    room->SetActiveBubble(EnumCharacter::Girl, true);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(QuestsRoomLinkTest, WithoutDialogsStoryOrWorldsAnswersAnIdleRoomInTheMainWorldAndLogsOnce) {
    Quests::Views::IQuestsRoomLink& asked = *link;
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_FALSE(asked.DialogPart("meg-a").has_value());
        EXPECT_FALSE(asked.DialogBusy());
        EXPECT_FALSE(asked.DialogTryingToShow());
        EXPECT_FALSE(asked.LastPackComplete());
        EXPECT_EQ(asked.CurrentWorld(), EnumWorld::Main);
        asked.ChangeWorld(EnumWorld::DarkForest);
        EXPECT_EQ(asked.CurrentWorld(), EnumWorld::Main);
    }
    for (const char* operation : {"DialogPart", "DialogBusy", "DialogTryingToShow"})
        EXPECT_EQ(log.Count(platform::LogLevel::Error, std::string("QuestsRoomLink.") + operation +
                                                           ": nothing on the scene implements DialogsFeature"),
                  1)
            << operation;
    EXPECT_EQ(log.Count(platform::LogLevel::Error,
                        "QuestsRoomLink.LastPackComplete: nothing on the scene implements EventsFeature"),
              1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "RoomFeature"), 0) << "the room is there";
}

} // namespace

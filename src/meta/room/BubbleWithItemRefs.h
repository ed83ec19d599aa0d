// A room bubble over a quest marker: the items the quest asks for (one to three, each with its check marks),
// whether it points at the character with an arrow, and the three buttons that open the quests window.
#pragma once

#include "meta/quests/QuestSettings.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <optional>
#include <vector>

namespace platform::ui {
class Button;
class Image;
} // namespace platform::ui

namespace Room::Refs {

class ItemAtQuestAtRoomRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::GameObject> blueCheckMark;
    platform::Ref<platform::GameObject> greenCheckMark;
};

class BubbleWithItemRefs : public platform::Component {
public:
    bool withArrow = false;
    // One slot per item the bubble shows.
    std::vector<platform::Ref<ItemAtQuestAtRoomRefs>> items;
    platform::Ref<platform::GameObject> bubbleObj;
    platform::Ref<platform::ui::Button> completeGreenBtn;
    platform::Ref<platform::ui::Button> completeBlueBtn;
    platform::Ref<platform::ui::Button> inProgressBtn;
    std::optional<Quests::Settings::QuestSettings> quest;
};

} // namespace Room::Refs

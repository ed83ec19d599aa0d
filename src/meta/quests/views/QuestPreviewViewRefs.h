// The quests window's cards: one item slot of a card, a quest or order card (its texts, item slots, reward
// previews, complete buttons and talk parts), and a card of the two world lists, which adds the pieces of
// the green frame drawn around consecutive cards that can be completed. The window's refresh fills them;
// cards keep what they showed last while hidden.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "meta/quests/QuestSettings.h"
#include "shop/data/EnumCharacter.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class Button;
class Canvas;
class HorizontalLayoutGroup;
class Image;
class Text;
} // namespace platform::ui

namespace Quests::Refs {

class ItemAtQuestViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Text> progressText;
    platform::Ref<platform::GameObject> greenProgressHolder;
    platform::Ref<platform::GameObject> grayProgressHolder;
    platform::Ref<platform::ui::Button> itemInfoBtn;
    // The identity shown, written by the refresh; the item information panel reads it.
    Items::Data::ItemTypeAndLevel itemTypeAndLevel;
};

class QuestPreviewViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> portraitImage;
    std::vector<platform::Ref<ItemAtQuestViewRefs>> items;
    platform::Ref<platform::GameObject> grayCompleteBtn;
    platform::Ref<platform::GameObject> GreenCompleteBack;
    platform::Ref<platform::ui::Button> greenCompleteBtn;
    platform::Ref<platform::ui::Button> questInfoBtn;
    // The complete button's canvas, raised above the tutorial's cover by the complete-quest hint.
    platform::Ref<platform::ui::Canvas> completeBtnCanvas;
    platform::Ref<platform::ui::Button> completeDebugBtn;
    platform::Ref<platform::ui::HorizontalLayoutGroup> layoutGroup;
    float twoItemsSpacing = 24.0f;
    float threeItemsSpacing = 12.0f;
    platform::Ref<platform::GameObject> rewardObj;
    platform::Ref<platform::GameObject> rewardToCollectObj;
    platform::Ref<platform::ui::Image> rewardSprite;
    platform::Ref<platform::ui::Image> rewardToCollectSprite;
    platform::Ref<platform::GameObject> collectablesSpawnZone;
    platform::Ref<platform::ui::Text> text;
    platform::Ref<platform::GameObject> itemsObject;
    platform::Ref<platform::ui::Button> talkBtn;
    platform::Ref<platform::ui::Text> talkText;
    platform::Ref<platform::ui::Text> cannotBeCompleteText;
    platform::Ref<platform::GameObject> canBeCompleteObj;
    platform::Ref<platform::GameObject> dungeonEventObj;
    platform::Ref<platform::GameObject> bakeryEventObj;
    platform::Ref<platform::ui::Image> completeButtonBackImage;
    std::string blueSmallButtonSprite;
    std::string greenSmallButtonSprite;

    // What the card shows, written by the refresh.
    std::optional<Settings::QuestSettings> settings;
    Room::Data::EnumCharacter talkCharacter = Room::Data::EnumCharacter::None;
    std::string dialogId;
};

class NewQuestPreviewViewRefs : public QuestPreviewViewRefs {
public:
    platform::Ref<platform::GameObject> CompleteGreenBackIfOnlyOneQuest;
    platform::Ref<platform::GameObject> CompleteGreenBackIfFirst;
    platform::Ref<platform::GameObject> CompleteGreenBackIfMiddleOneQuest;
    platform::Ref<platform::GameObject> CompleteGreenBackIfLastQuest;
    platform::Ref<platform::GameObject> PointLineDivider;
};

} // namespace Quests::Refs

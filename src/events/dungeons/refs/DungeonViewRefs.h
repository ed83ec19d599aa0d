// The dungeon's screens as the dungeon rules, the daily reward and the dungeon's views use them, one record
// per screen element, filled by the dungeon's builder: the dungeon screen with its two stacked copies of a
// part (roads, obstacles, entrances, chests, the golden room), the task cards, the steps bar, the prizes,
// the daily reward and the walking figure; the open-dungeon button on the board; the start-dungeon window;
// the two information windows and the progress window; the tutorial's covers. Fields marked "written at run
// time" are the views' own notes; every other field is laid out by the builder.
#pragma once

#include "events/dungeons/EnumObstacle.h"
#include "events/dungeons/EnumRoadType.h"

#include "items/data/ItemTypeAndLevel.h"
#include "resources/golden-tools/ToolsAmount.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
namespace animation {
class Animator;
struct AnimatorController;
} // namespace animation
namespace particles {
class ParticleSystem;
}
namespace ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
} // namespace ui
} // namespace platform
namespace Common {
class MyScrollRect;
class SpriteTapCatcher;
class TimeText;
} // namespace Common
namespace Quests::Refs {
class CheckMarkRefs;
class ItemAtQuestViewRefs;
} // namespace Quests::Refs
namespace Views {
class View;
class ViewRefs;
} // namespace Views

namespace Dungeons::Refs {

// One road's task card.
class TaskRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImageGray;
    platform::Ref<platform::ui::Image> itemImageNormal;
    // The daily reward's chance in percent, the road's coins and experience.
    platform::Ref<platform::ui::Text> chancesText;
    platform::Ref<platform::ui::Text> coinsRewardText;
    platform::Ref<platform::ui::Text> expRewardText;
    // The tools a tools road asks for ("2 x"); empty for an item road.
    platform::Ref<platform::ui::Text> toolsCountText;
    platform::Ref<platform::ui::CanvasGroup> canvasToFade;
    // Pays the road; shown while the player can pay it.
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<platform::GameObject> readyObj;
    platform::Ref<platform::ui::Button> infoBtn;
    // Written at run time: the price drawn on the card; one of them is None.
    Items::Data::ItemTypeAndLevel item;
    GoldenTools::Data::ToolsAmount tools;
};

class ObstacleRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> image;
    platform::Ref<platform::ui::Image> staticImage;
    platform::Ref<platform::animation::Animator> animator;
    // Written at run time: the obstacle shown, and the override table made on first use from the animator's
    // controller, whose "obstacle default" slot plays the obstacle's clip.
    Data::EnumObstacle type = Data::EnumObstacle::None;
    std::shared_ptr<platform::animation::AnimatorController> animatorOverride;
};

// One road of a part; a part holds one road view per road type.
class RoadRefs : public platform::Component {
public:
    Data::EnumRoadType type = Data::EnumRoadType::None;
    platform::Ref<ObstacleRefs> obstacle;
    platform::Ref<platform::ui::CanvasGroup> obstacleCanvasToFade;
    platform::Ref<platform::ui::CanvasGroup> upperWallsCanvasToFade;
    platform::Ref<platform::GameObject> rewardsSource;
    platform::Ref<platform::ui::Image> arrowImage;
    platform::Ref<platform::particles::ParticleSystem> dustPs;
    platform::Ref<platform::ui::Text> stepsCountText;
};

class DungeonEnterRefs : public platform::Component {
public:
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;
    // The lower walls, shown while the golden room is on screen.
    platform::Ref<platform::GameObject> wallsLower;
};

// An amount of the golden room (its coins or its energy).
class DungeonGoldenRewardCurrencyRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> startCollectablePoint;
    std::vector<platform::Ref<platform::GameObject>> collectables;
    platform::Ref<platform::ui::Text> amountText;
};

class DungeonGoldenRewardItemRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> image;
    platform::Ref<platform::GameObject> spawnZone;
};

// The golden room drawn instead of the roads until it is collected.
class DungeonGoldenRewardsRefs : public platform::Component {
public:
    platform::Ref<DungeonGoldenRewardCurrencyRefs> energy;
    platform::Ref<DungeonGoldenRewardCurrencyRefs> coins;
    std::vector<platform::Ref<DungeonGoldenRewardItemRefs>> items;
};

// One of the two stacked copies of a dungeon part.
class DungeonPartRefs : public platform::Component {
public:
    std::vector<platform::Ref<RoadRefs>> roads;
    std::vector<platform::Ref<DungeonEnterRefs>> enters;
    platform::Ref<platform::ui::CanvasGroup> mainCanvasGroupToFade;
    platform::Ref<platform::GameObject> inProgressObj;
    platform::Ref<platform::GameObject> finishObj;
    platform::Ref<DungeonGoldenRewardsRefs> roomWithRewards;
    std::vector<platform::Ref<platform::GameObject>> chestObjs;
    platform::Ref<platform::ui::Image> closedChestImage;
    platform::Ref<platform::ui::Image> openedChestImage;
    platform::Ref<platform::particles::ParticleSystem> chestOpenPs;
    platform::Ref<platform::ui::Image> closedBigChestImage;
    platform::Ref<platform::ui::Image> openedBigChestImage;
    platform::Ref<platform::particles::ParticleSystem> bigChestOpenPs;
    platform::Ref<platform::GameObject> energyBoosterObj;
    // Written at run time: entry k is the view of road k of the roads drawn last.
    std::vector<RoadRefs*> roadsInOrder;
};

// The invisible figure that wanders over the dungeon screen leaving footprints.
class StepsRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> toMoveAndRotate;
    // The left and the right foot.
    std::vector<platform::Ref<platform::GameObject>> feetParents;
    std::vector<platform::Ref<platform::GameObject>> idleWalkingPath;
    // One target per road entrance.
    std::vector<platform::Ref<platform::GameObject>> entersPoints;
    platform::Ref<platform::GameObject> stepsParent;
};

class DungeonViewRefs : public platform::Component {
public:
    // The layer the tutorial's covers lift, and the anchors the information windows lift.
    platform::Ref<platform::ui::Canvas> CanvasForTutorial;
    platform::Ref<platform::GameObject> CanvasForDailyRewardInfo;
    platform::Ref<platform::GameObject> CanvasForGrandPrizeInfo;
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> closeBtn;
    platform::Ref<DungeonPartRefs> lowerDungeonPart;
    platform::Ref<DungeonPartRefs> upperDungeonPart;
    // Card i belongs to road i.
    std::vector<platform::Ref<TaskRefs>> tasks;
    platform::Ref<Common::TimeText> eventTimeLeftText;
    platform::Ref<platform::ui::Button> dungeonProgressInfoBtn;
    platform::Ref<platform::GameObject> stepsProgressBarRect;
    // The bar's width at no steps and at a completed dungeon.
    float stepsProgressBarRectWidthMin = 0.0f;
    float stepsProgressBarRectWidthMax = 0.0f;
    platform::Ref<platform::ui::Text> stepsText;
    platform::Ref<platform::ui::Image> grandPrizeImage;
    platform::Ref<platform::ui::Button> grandPrizeItemInfoBtn;
    std::vector<platform::Ref<platform::ui::Image>> grandPrizesImages;
    platform::Ref<platform::ui::Image> nextGrandPrizeImage;
    platform::Ref<platform::ui::Button> nextGrandPrizeItemInfoBtn;
    std::vector<platform::Ref<platform::ui::Image>> nextGrandPrizesImages;
    std::vector<platform::Ref<platform::GameObject>> energyBoostersImages;
    platform::Ref<platform::ui::Button> grandPrizeInfoBtn;
    platform::Ref<platform::ui::Image> dailyRewardImage;
    platform::Ref<platform::ui::Button> dailyRewardItemInfoBtn;
    platform::Ref<platform::ui::Button> dailyRewardInfoBtn;
    platform::Ref<Common::TimeText> dailyRewardTimeLeftText;
    platform::Ref<platform::ui::Text> dungeonNameText;
    platform::Ref<StepsRefs> steps;
    // Collects the golden room.
    platform::Ref<platform::ui::Button> overlayBtn;
    platform::Ref<platform::ui::Button> tutorialFirstCloseButton;
};

class DungeonBubbleWithItemRefs : public platform::Component {
public:
    // One picture per road.
    std::vector<platform::Ref<platform::ui::Image>> items;
};

class StartDungeonItemRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::GameObject> readyObj;
};

// The board's button into the dungeon event.
class OpenDungeonBtnViewRefs : public platform::Component {
public:
    platform::Ref<::Views::View> view;
    platform::Ref<DungeonBubbleWithItemRefs> bubble;
    platform::Ref<Quests::Refs::CheckMarkRefs> checkMark;
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<Common::TimeText> timeLeftText;
    platform::Ref<Common::TimeText> timeLeftWithLockText;
    platform::Ref<platform::GameObject> castleObj;
    platform::Ref<platform::GameObject> catObj;
    platform::Ref<platform::GameObject> startDialogObj;
    platform::Ref<platform::GameObject> createItemsObj;
    platform::Ref<platform::GameObject> startEventObj;
    platform::Ref<platform::ui::Text> levelToUnlockText;
    platform::Ref<platform::GameObject> lockObj;
    std::vector<platform::Ref<StartDungeonItemRefs>> itemsToCreate;
    platform::Ref<platform::ui::Canvas> canvas;
    // Written at run time: the panel was shown last.
    bool isActive = false;
};

// The start-dungeon window: the start quest's items as gathered, and the start button.
class StartDungeonViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<Common::SpriteTapCatcher> tapCatcher;
    platform::Ref<platform::ui::Button> startBtn;
    std::vector<platform::Ref<Quests::Refs::ItemAtQuestViewRefs>> items;
};

// The grand-prize and the daily-reward information windows.
class DungeonInfoViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    // Written at run time: the dungeon screen's anchor whose layers this window lifts.
    platform::Ref<platform::GameObject> parentOfCanvasesToOverrideSorting;
};

// One stop of the progress bar: one dungeon's prize.
class DungeonRewardRefs : public platform::Component {
public:
    std::vector<platform::Ref<platform::ui::Image>> itemImages;
    platform::Ref<platform::GameObject> itemGrayObj;
    platform::Ref<platform::GameObject> itemColoredObj;
    platform::Ref<platform::GameObject> stuffGrayObj;
    platform::Ref<platform::GameObject> stuffColoredObj;
    platform::Ref<platform::GameObject> rectToScrollTo;
    // Written at run time: the stop's prize.
    std::vector<Items::Data::ItemTypeAndLevel> rewards;
};

class DungeonRewardsBarRefs : public platform::Component {
public:
    platform::Ref<Common::MyScrollRect> scroll;
    platform::Ref<platform::GameObject> fillImageAnchor;
    platform::Ref<platform::GameObject> scrollContentRect;
    float scrollContentRectRightOffset = 0.0f;
    platform::Ref<platform::GameObject> rewardsProgressBarBackRect;
    float rectWidthPerReward = 0.0f;
    platform::Ref<platform::GameObject> fillImageBackRect;
    platform::Ref<platform::GameObject> fillImageRect;
    float fillImageBackRectOffsetRight = 0.0f;
    float minWidthFillImageRect = 0.0f;
    float fillImageRectOffset = 0.0f;
    // The templates copied for each further dungeon (a section is a fill picture under its stop).
    platform::Ref<platform::ui::Image> sectionTemplate;
    platform::Ref<DungeonRewardRefs> rewardTemplate;
    platform::Ref<platform::GameObject> catIcon;
    // Written at run time: the sections and stops, templates first.
    std::vector<platform::Ref<platform::ui::Image>> sections;
    std::vector<platform::Ref<DungeonRewardRefs>> rewards;
};

class DungeonProgressInfoViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<DungeonRewardsBarRefs> progressBar;
    platform::Ref<platform::ui::Text> stepsText;
};

// A tutorial cover of the dungeon screen: its panel and the layer it lifts above itself.
class DungeonTutorialCoverRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::Canvas> canvasToOverrideSorting;
};

} // namespace Dungeons::Refs

// The astronomy event's scene references, filled by its builder: the event's screen over the board (back,
// tasks, upgrades and shop buttons, the ladder bar and the observatory room), the tasks window with its two
// pages, the upgrades window with one card per generator type and one row per resource, and the pop-up of a
// completed upgrade.
#pragma once

#include "events/astronomy/AstronomyTaskData.h"
#include "events/astronomy/AstronomyUpgradeData.h"
#include "events/game-events/views/EventRewardsBarRefs.h"
#include "events/game-events/views/EventTaskViewRefs.h"
#include "events/game-events/views/OpenEventTasksBtnRefs.h"
#include "items/data/ItemTypeAndLevel.h"
#include "shop/views/OpenShopBtnRefs.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::ui {
class Button;
class Canvas;
class Image;
class ScrollRect;
class Text;
} // namespace platform::ui

namespace Common {
class TimeText;
}

namespace Views {
class ViewRefs;
}

namespace Astronomy {

// One task slot of the room: a floating sphere with the wanted item, its generator line and a ready mark.
class AstronomySphereAtRoom : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Image> generatorImage;
    platform::Ref<platform::GameObject> greenCheckMarkObj;
    platform::Ref<platform::GameObject> toMove;
    platform::Ref<platform::ui::Button> btn;
    // Lowest (x) and highest (y) height of the floating part, and its speed in height units a second.
    float movingRangeX = -12.0f;
    float movingRangeY = 12.0f;
    float moveSpeed = 16.0f;
    std::shared_ptr<Data::AstronomyTaskData> task;
};

class AstronomyRoomRefs : public platform::Component {
public:
    std::vector<platform::Ref<AstronomySphereAtRoom>> spheres;
    std::vector<platform::Ref<platform::GameObject>> zodiacObjects;
    std::vector<std::string> mapsSprites, toolsSprites, weatherSprites, telescopeSprites;
    platform::Ref<platform::ui::Image> mapsImage, toolsImage, weatherImage, telescopeImage;
};

class AstronomyViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<GameEvents::Views::EventRewardsBarRefs> rewardBar;
    platform::Ref<platform::ui::Button> backBtn;
    platform::Ref<GameEvents::Views::OpenEventTasksBtnRefs> openTasksBtn;
    // The tasks button's dot: a collection of the astronomy board can be claimed.
    platform::Ref<platform::GameObject> openTasksNotifier;
    platform::Ref<Shop::Views::OpenShopBtnRefs> openUpgradesBtn;
    platform::Ref<Shop::Views::OpenShopBtnRefs> openShopBtn;
    platform::Ref<AstronomyRoomRefs> room;
    // The main board's area and the astronomy board's, swapped when the board changes.
    platform::Ref<platform::GameObject> mainBoardView;
    platform::Ref<platform::GameObject> astronomyBoardView;
};

class AstronomyTasksPageRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> collectionsBtn;
    platform::Ref<Common::TimeText> timeText;
    platform::Ref<platform::ui::Text> finishedText;
    std::vector<platform::Ref<GameEvents::Views::EventTaskViewRefs>> tasks;
    platform::Ref<GameEvents::Views::EventRewardsBarRefs> rewardsBar;
    platform::Ref<platform::ui::ScrollRect> scroll;
};

class AstronomyCollectionsPageRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> tasksBtn;
    // Hosts the collections window of the astronomy board.
    platform::Ref<platform::GameObject> rect;
};

class AstronomyTasksViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<AstronomyTasksPageRefs> tasksPage;
    platform::Ref<AstronomyCollectionsPageRefs> collectionsPage;
    std::vector<platform::Ref<platform::GameObject>> collectionsNotificationPoints;
    platform::Ref<platform::GameObject> TaskRectTransform;
};

// The price and the button that complete a pack with emeralds.
class AstronomyPurchaseButtonRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Canvas> canvas;
    platform::Ref<platform::ui::Text> priceText;
    platform::Ref<platform::ui::Text> labelText;
};

// One resource row of an upgrade card.
class AstronomyUpgradeRequireItemRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemIcon;
    platform::Ref<platform::ui::Text> progressLabel;
    platform::Ref<platform::ui::Image> fillProgress;
    platform::Ref<platform::ui::Button> infoButton;
    platform::Ref<platform::ui::Button> useButton;
    platform::Ref<platform::ui::Text> useButtonLabel;
    platform::Ref<platform::GameObject> separator;
    platform::Ref<platform::GameObject> completeMark;
    platform::Ref<platform::GameObject> progressBarObject;
    Items::Data::ItemTypeAndLevel item;
};

// One card of the upgrades window: a generator type's level in force, the next one and its resources.
class AstronomyUpgradeViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> fill;
    platform::Ref<platform::GameObject> requireItemsHandle;
    platform::Ref<platform::ui::Image> itemIcon;
    platform::Ref<platform::ui::Image> currentItemIcon;
    platform::Ref<platform::ui::Button> infoButton;
    platform::Ref<AstronomyPurchaseButtonRefs> purchaseButton;
    platform::Ref<platform::ui::Text> upgradeLabel;
    platform::Ref<platform::GameObject> arrowObject;
    platform::Ref<platform::ui::Text> finalStageLabel;
    float maxSizeDelta = 0.0f;
    float minSizeDelta = 0.0f;
    std::vector<platform::Ref<AstronomyUpgradeRequireItemRefs>> requireItemRefsList;
    std::shared_ptr<Data::AstronomyUpgradeData> upgradeData;
    // The price last drawn; a purchase works the price out again.
    int32_t forceUpgradePrice = 0;
};

class AstronomyUpgradesViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::GameObject> upgradesElementsHandle;
    platform::Ref<platform::ui::ScrollRect> scroll;
    std::vector<platform::Ref<AstronomyUpgradeViewRefs>> upgradesViews;
};

class AstronomyUpgradeSuccessViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::Image> itemIcon;
    platform::Ref<platform::ui::Text> itemName;
    platform::Ref<platform::ui::Text> itemLevel;
    platform::Ref<platform::ui::Text> label;
    platform::Ref<platform::ui::Text> unlockedLabel;
    platform::Ref<platform::GameObject> cellsParent;
    platform::Ref<platform::ui::Button> closeButton;
    platform::Ref<platform::ui::Button> okButton;
    // Lines of unlocked items, made on first need and kept.
    std::vector<platform::Ref<platform::GameObject>> cells;
};

} // namespace Astronomy

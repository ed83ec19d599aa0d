// The Christmas tasks window (XmasTasks): one card per task on offer, made from a template and kept in a pool
// for reuse, with the asked item, whether an item of that kind lies on the Christmas board, the rewards as
// pooled icons (big while the task cannot be handed in, small once it can), and buttons to hand the item in,
// to open the item's information and, in developer mode, to complete the task without closing the window.
// The cards stand story tasks first (last added first), then room tasks whose item is on the board (last
// added first), then the others. Its reward bar is the ladder's (RewardBarsLogic), bound when it opens.
// While it is closed, the board's items a task asks for keep their ready mark and the screen's Tasks button its
// notifier. The Tasks button and the winter scene's bubbles open it; XmasTasksViewLogic binds the bar when it
// opens and keeps the time left.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "events/game-events/RewardBarsLogic.h"
#include "items/logic/ItemsFeature.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <map>
#include <string>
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

namespace GameEvents::Views {
class EventRewardsBarRefs;
}

namespace Xmas::Views {

// One reward icon of a card.
class XmasTaskRewardItemView : public platform::Component {
public:
    platform::Ref<platform::ui::Image> icon;
    platform::Ref<platform::ui::Text> amountLabel;
    platform::Ref<platform::ui::Text> label;

    void SetData(uint16_t amount, const std::string& sprite, const std::string& labelText);
};

class XmasTasksView;

// One card. It takes its window's services again on every rebuild.
class XmasTaskView : public platform::Component {
public:
    static constexpr const char* SmallItemType = "small";
    static constexpr const char* BigItemType = "big";

    platform::ObjectTemplate smallRewardTemplate;
    platform::ObjectTemplate bigRewardTemplate;
    platform::Ref<platform::ui::Image> requiredItemIcon;
    platform::Ref<platform::ui::Button> infoButton;
    platform::Ref<platform::GameObject> smallItemRoot;
    platform::Ref<platform::GameObject> bigItemRoot;
    platform::Ref<platform::GameObject> canBeCompletedObjectsGroup;
    platform::Ref<platform::GameObject> cantBeCompletedObjectsGroup;
    std::string xPointsSprite;
    // The complete button's drawing layer, which a tutorial may lift over its shade.
    platform::Ref<platform::ui::Canvas> completeButtonCanvas;
    platform::Ref<platform::ui::Button> completeButton;
    platform::Ref<platform::ui::Button> debugButton;

    // (task, the rectangles its rewards fly from)
    framework::Event<const XmasTasksCaretaker::TaskPtr&, const std::vector<platform::Rect>&> OnTaskCompleted;

    void SetData(const XmasTasksCaretaker::TaskPtr& task);
    const XmasTasksCaretaker::TaskPtr& Task() const { return _task; }
    platform::ui::Canvas* CompleteButtonCanvas() const { return completeButtonCanvas.Get(); }
    void Rebuild();
    // Returns the card's reward icons to the shared pools.
    void ClearBuild();
    // The complete button passes true (the window then closes), the debug button false.
    void OnCompleteButtonClicked(bool closeWindow);
    // Binds the buttons once.
    void Bind();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The window the card stands in, whose pools it shares.
    XmasTasksView* Window() const;
    XmasTaskRewardItemView* GetIcon(const std::string& type, platform::GameObject& group);
    void ReturnIcons(platform::GameObject* group);
    std::shared_ptr<Items::Data::ItemData> PriorityItemToDestroy() const;

    XmasTasksCaretaker::TaskPtr _task;
    Items::Logic::ItemsFeature* _itemsFeature = nullptr;
    ItemInfo::ItemInfoFeature* _infoFeature = nullptr;
    Shop::Logic::ShopFeature* _shop = nullptr;
    framework::DevFeature* _dev = nullptr;
    ::Views::IViews* _views = nullptr;
    bool _bound = false;
};

// The window's scene component (the facade's tasks window): its cards and what it reads.
class XmasTasksView : public platform::Component {
public:
    // Set by XmasTasksViewLogic when it wakes.
    XmasFeature* feature = nullptr;
    ::Views::IViews* views = nullptr;
    // The services the window and its cards use, handed over by XmasTasksViewLogic with the feature: the board
    // whose Christmas field the cards mark, the item info window, the shop's currency sprites and developer
    // mode. Without the board no item is marked and the cards show no item; without the others the cards
    // leave out the info window, the currency sprites and the debug button.
    platform::Ref<Items::Logic::ItemsFeature> items;
    platform::Ref<ItemInfo::ItemInfoFeature> itemInfo;
    platform::Ref<Shop::Logic::ShopFeature> shop;
    platform::Ref<framework::DevFeature> dev;
    platform::ObjectTemplate cardTemplate;
    platform::Ref<platform::GameObject> viewsRoot;
    GameEvents::Views::EventRewardsBarRefs* rewardBar = nullptr;
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::ScrollRect> scroll;
    platform::Ref<Common::TimeText> timeLeft;
    platform::Ref<platform::GameObject> finishedText;
    float cardHeight = 200;
    // Shared by the cards: the hidden reward icons by kind and the kinds' templates; emptied when a card goes.
    std::map<std::string, std::vector<platform::Ref<XmasTaskRewardItemView>>> rewardPool;
    std::map<std::string, platform::ObjectTemplate> rewardAliases;

    // Refreshes the board's ready marks and the notifier; makes the cards when `force` or the window is open
    // or queued.
    void Rebuild(bool force);
    XmasTaskView* BuildTask(const XmasTasksCaretaker::TaskPtr& task);
    // The built cards, the one built last first.
    std::vector<XmasTaskView*> TasksViews() const;
    bool VerticalScrolling() const;

protected:
    void OnDestroy() override;

private:
    XmasTaskView* TakeCard();

    std::vector<platform::Ref<XmasTaskView>> _pool;
    std::vector<platform::Ref<XmasTaskView>> _spawnedViews;
    std::vector<XmasTaskView*> _priorityTasks;
    std::vector<Items::Data::ItemTypeAndLevel> _itemsOnField;
    std::vector<framework::Connection> _cardConnections;
};

class XmasTasksViewLogic : public framework::UpdateSystem {
public:
    XmasTasksView* tasksView = nullptr;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void Opened();
    // The screen's Tasks button queues the window.
    void OpenTasksClicked();

    framework::Inject<XmasFeature> _feature{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<ItemInfo::ItemInfoFeature> _itemInfo{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<GameEvents::RewardBarsLogic> _rewardBars{this};

    std::vector<framework::Connection> _connections;
    int _openTasksListener = -1;
};

} // namespace Xmas::Views

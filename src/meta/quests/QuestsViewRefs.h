// The quests window's scene references: the screen, the two tabs with the objects shown on each page, the
// templates and pools of the three card lists (main world, parallel world, daily orders), the orders area
// with its refresh button, price and countdown, the story's "to be continued" marker, and the orders reward
// bar (the bar as a whole, the developer label with the open pack's id, and the bar's stages, each with the
// images of its reward and its three markers: collected, reached now, not reached yet).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <functional>
#include <vector>

namespace platform::ui {
class Button;
class Canvas;
class Image;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
} // namespace platform::ui

namespace GameEvents::Views {
class EventPreviewAtQuestsViewRefs;
}

namespace Views {
class ViewRefs;
}

namespace Quests::Views {
class QuestContainerCover;
}

namespace Quests::Refs {

class OrdersRewardStageRefs : public platform::Component {
public:
    std::vector<platform::Ref<platform::ui::Image>> rewardImages;
    platform::Ref<platform::GameObject> collectedObj;
    platform::Ref<platform::GameObject> notReadyObj;
    platform::Ref<platform::GameObject> nowObj;
};

class NewQuestPreviewViewRefs;
class QuestPreviewViewRefs;

class QuestsViewRefs : public platform::Component {
public:
    // Builds one more card under the parent; the window's pools are filled with these at activation.
    using WorldCardFactory = std::function<NewQuestPreviewViewRefs*(platform::GameObject& parent)>;
    using OrderCardFactory = std::function<QuestPreviewViewRefs*(platform::GameObject& parent)>;

    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> openQuestsBtn;
    platform::Ref<platform::ui::Button> openOrdersBtn;
    std::vector<platform::Ref<platform::GameObject>> enableWithQuests;
    std::vector<platform::Ref<platform::GameObject>> enableWithOrders;
    platform::Ref<NewQuestPreviewViewRefs> MainWorldQuestPreviewViewTemplate;
    platform::Ref<NewQuestPreviewViewRefs> ParallelWorldQuestPreviewViewTemplate;
    platform::Ref<QuestPreviewViewRefs> orderPreviewViewTemplate;
    WorldCardFactory MakeWorldCard;
    OrderCardFactory MakeOrderCard;
    platform::Ref<platform::GameObject> toBeContinuedObj;
    platform::Ref<platform::ui::VerticalLayoutGroup> MainWorldQuestHolderVirticalLayoutGroup;
    platform::Ref<platform::GameObject> ParallelWorldQuestsHolder;
    platform::Ref<platform::GameObject> MainWorldQuestsHolder;
    platform::Ref<platform::ui::Text> questsText;
    platform::Ref<platform::ui::Text> ordersText;
    platform::Ref<platform::ui::Image> questsImage;
    platform::Ref<platform::ui::Image> ordersImage;
    float ordersScrollViewHeightWithRefreshBtn = 0.0f;
    float ordersScrollViewHeightWithoutRefreshBtn = 0.0f;
    platform::Ref<platform::GameObject> ordersScrollViewRect;
    platform::Ref<platform::ui::Button> refreshBtn;
    platform::Ref<platform::ui::Text> refreshCostText;
    platform::Ref<platform::GameObject> ordersCoverObj;
    platform::Ref<platform::ui::Text> refreshTimeLeft;
    platform::Ref<platform::GameObject> tasksScrollContentRect;
    platform::Ref<platform::GameObject> ordersScrollContentRect;
    platform::Ref<platform::ui::ScrollRect> tasksScroll;
    platform::Ref<platform::ui::ScrollRect> ordersScroll;
    platform::Ref<platform::GameObject> rewardsObj;
    platform::Ref<platform::ui::Text> packIdText;
    std::vector<platform::Ref<OrdersRewardStageRefs>> orderRewardStages;
    platform::Ref<platform::ui::Button> checkInSaleButton;
    // The close button's canvas, raised above the tutorial's cover by the close-quests hint.
    platform::Ref<platform::ui::Canvas> closeBtnCanvas;
    // One preview per game event, in the window's order (drawn by the game events).
    std::vector<platform::Ref<GameEvents::Views::EventPreviewAtQuestsViewRefs>> eventsPreviews;
    platform::Ref<platform::GameObject> checkInSaleSeparator;
    // The title cover of the parallel-world list.
    platform::Ref<Quests::Views::QuestContainerCover> questContainerCover;

    // The card pools, built at activation.
    std::vector<platform::Ref<NewQuestPreviewViewRefs>> MainWorldQuestsPreviews;
    std::vector<platform::Ref<NewQuestPreviewViewRefs>> ParallelWorldQuestsPreviews;
    std::vector<platform::Ref<QuestPreviewViewRefs>> ordersPreviews;
};

} // namespace Quests::Refs

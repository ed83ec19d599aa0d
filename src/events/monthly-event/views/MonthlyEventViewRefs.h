// The widgets of the monthly event's screens, filled by the builder and drawn by MonthlyEventViewLogic: the
// reward track (a scroll list of steps, each with its bar, its free and its pass reward), the season pass
// offer, the daily gifts, the introduction, the last chance, the points pop-up, the board's top panel and
// the card in the quests window. Every pointer is to an object of the scene, which outlives the screens.
#pragma once

#include "framework/DefaultBehaviour.h"

#include <vector>

namespace platform {
class GameObject;
namespace ui {
class Image;
class ScrollRect;
class Text;
} // namespace ui
} // namespace platform

namespace Common {
class MyButton;
}

namespace Views {
class ViewRefs;
}

namespace MonthlyEvent::Views {

class MonthlyEventProgressBar;
class MonthlyEventProgressView;

// One reward: its picture and count, the claim button, the check mark once received, the lock of the pass.
struct RewardWidgetRefs {
    platform::GameObject* root = nullptr;
    // The widget's background, which the event's skin may dress.
    platform::ui::Image* field = nullptr;
    platform::ui::Image* picture = nullptr;
    platform::ui::Text* count = nullptr;
    Common::MyButton* getButton = nullptr;
    platform::GameObject* check = nullptr;
    platform::GameObject* lock = nullptr;
};

struct TrackStepRefs {
    platform::GameObject* root = nullptr;
    platform::ui::Text* number = nullptr;
    platform::ui::Image* fill = nullptr;
    platform::ui::Image* barBack = nullptr;
    platform::ui::Image* decor = nullptr;
    platform::ui::Text* points = nullptr;
    RewardWidgetRefs free;
    RewardWidgetRefs pass;
};

class MonthlyEventViewRefs : public framework::DefaultBehaviour {
public:
    static constexpr int DailySlots = 7;
    static constexpr int LastChanceSlots = 8;

    // --- the reward track (MonthlyEventReward) ---
    ::Views::ViewRefs* rewardView = nullptr;
    platform::ui::Image* rewardBackground = nullptr;
    platform::ui::Image* rewardTopPart = nullptr;
    platform::ui::Image* rewardCover = nullptr;
    platform::ui::Image* rewardClock = nullptr;
    platform::ui::Image* rewardClose = nullptr;
    platform::ui::Text* rewardTitle = nullptr;
    platform::ui::Text* rewardPoints = nullptr;
    platform::ui::Text* rewardTimeLeft = nullptr;
    platform::ui::ScrollRect* scroll = nullptr;
    platform::GameObject* content = nullptr;
    std::vector<TrackStepRefs> steps;
    Common::MyButton* openPassButton = nullptr;
    platform::ui::Text* passState = nullptr;
    platform::GameObject* dailyButton = nullptr;

    // --- the season pass offer (MonthlyEventPurchaseSeasonPass) ---
    ::Views::ViewRefs* purchaseView = nullptr;
    platform::ui::Text* purchaseText = nullptr;
    Common::MyButton* buyButton = nullptr;
    platform::ui::Text* buyCaption = nullptr;

    // --- the daily gifts (MonthlyEventDailyReward) ---
    ::Views::ViewRefs* dailyView = nullptr;
    std::vector<RewardWidgetRefs> dailySlots;
    std::vector<platform::ui::Text*> dailyDays;
    Common::MyButton* collectButton = nullptr;
    platform::ui::Text* dailyNote = nullptr;

    // --- the introduction (MonthlyEventInfo) ---
    ::Views::ViewRefs* infoView = nullptr;
    platform::ui::Text* infoTitle = nullptr;
    platform::ui::Image* infoPicture = nullptr;

    // --- the last chance (MonthlyEventLastChance) ---
    ::Views::ViewRefs* lastChanceView = nullptr;
    std::vector<RewardWidgetRefs> lastChanceSlots;
    Common::MyButton* lastChanceBuy = nullptr;
    platform::ui::Text* lastChanceBuyCaption = nullptr;

    // --- the points pop-up (MonthlyEventProgress) ---
    ::Views::ViewRefs* progressView = nullptr;
    platform::ui::Text* progressText = nullptr;
    platform::ui::Image* progressBarBack = nullptr;
    platform::ui::Image* progressFill = nullptr;
    MonthlyEventProgressBar* progressBar = nullptr;
    MonthlyEventProgressView* progressPopUp = nullptr;

    // --- the board's top panel ---
    platform::GameObject* topPanel = nullptr;
    platform::ui::Image* topIcon = nullptr;
    platform::ui::Image* topBarBack = nullptr;
    platform::ui::Text* topPoints = nullptr;
    platform::ui::Image* topFill = nullptr;
    platform::ui::Text* topTimeLeft = nullptr;
    platform::GameObject* topBadge = nullptr;

    // --- the card in the quests window ---
    platform::GameObject* questsCard = nullptr;
    platform::ui::Image* questsCardCover = nullptr;
    platform::ui::Image* questsCardBarBack = nullptr;
    platform::ui::Text* questsCardTitle = nullptr;
    platform::ui::Text* questsCardTimeLeft = nullptr;
    platform::ui::Image* questsCardFill = nullptr;
    platform::ui::Text* questsCardPoints = nullptr;
    // Draws questsCardFill and questsCardPoints: the same bar as the points pop-up's, without its effects.
    MonthlyEventProgressBar* questsCardBar = nullptr;
    Common::MyButton* questsCardPlayButton = nullptr;
    platform::ui::Text* questsCardPlay = nullptr;

    // --- the offer in the inventory window, over the event cells' place (shown while those are hidden) ---
    platform::GameObject* storageOffer = nullptr;
    platform::GameObject* storageEventCells = nullptr;
    platform::ui::Text* storageOfferText = nullptr;
    std::vector<platform::GameObject*> storageOfferLocks;

    // --- the collect hint ---
    platform::GameObject* hintView = nullptr;
};

} // namespace MonthlyEvent::Views

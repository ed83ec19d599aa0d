// The blueprint screen's references, filled by the alchemy's builder: the three task holders with their
// item cells and rewards, the daily special, the progress bar with the stage reward, and the machine of
// pipes with its door. The views write the shown values into them (a holder's task, a cell's item).
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "mini-games/alchemy/AlchemySettings.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <vector>

namespace Common {
class MyButton;
class TimeText;
class CustomProgressBar;
} // namespace Common

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

namespace platform::animation {
class Animator;
}

namespace Alchemy::Refs {

struct AlchemyTaskItemRefs : platform::Component {
    platform::Ref<platform::ui::Image> openedItemImage;
    platform::Ref<platform::ui::Image> closedItemImage;
    platform::Ref<Common::MyButton> itemButton;
    Items::Data::ItemTypeAndLevel itemData;
};

struct AlchemyCurrencyRewardRefs : platform::Component {
    platform::Ref<platform::ui::Text> currencyAmountLabel;
};

struct AlchemyTaskHolderRefs : platform::Component {
    std::vector<platform::Ref<AlchemyTaskItemRefs>> taskItemsRefs;
    platform::Ref<AlchemyCurrencyRewardRefs> moneyRewardRefs;
    platform::Ref<AlchemyCurrencyRewardRefs> expRewardRefs;
    platform::Ref<platform::ui::Text> pipesAmountLabel;
    platform::Ref<platform::ui::Text> chancePercentLabel;
    platform::Ref<Common::MyButton> craftButton;
    platform::Ref<platform::GameObject> coinsSource;
    platform::Ref<platform::GameObject> expSource;
    // The task shown; written by the tasks view.
    const Settings::AlchemyTaskSettings* task = nullptr;
};

struct AlchemyDailySpecialRefs : platform::Component {
    platform::Ref<Common::TimeText> timer;
    platform::Ref<platform::ui::Image> rewardIcon;
    platform::Ref<Common::MyButton> rewardIconButton;
};

struct AlchemyRewardRefs : platform::Component {
    platform::Ref<platform::ui::Image> rewardImage;
    platform::Ref<Common::MyButton> rewardButton;
};

struct AlchemyProgressBarRefs : platform::Component {
    platform::Ref<Common::CustomProgressBar> progressBar;
    platform::Ref<platform::ui::Text> stepsLabel;
    platform::Ref<AlchemyRewardRefs> stageRewardRefs;
};

struct AlchemyPipeRefs : platform::Component {
    // The obstacle slots in fill order.
    std::vector<platform::Ref<platform::GameObject>> pipeParts;
    platform::Ref<platform::ui::Image> pipeImage;
    // The part that shakes.
    platform::Ref<platform::GameObject> pipeRoot;
    // Shown while the pipe flies off.
    platform::Ref<platform::GameObject> fakeBackground;
    // Recorded when the pipes view wakes.
    platform::Vector2 startLocalPosition;
    float startRotation = 0;
};

struct AlchemyMachineRefs : platform::Component {
    // Pipe 0 stays in place at a teardown.
    std::vector<platform::Ref<AlchemyPipeRefs>> pipesRefs;
    // Triggers "Open" and "Close", clip "DoorOpen".
    platform::Ref<platform::animation::Animator> doorAnimator;
    platform::Ref<platform::GameObject> machineRoot;
};

struct AlchemyObstacleRefs : platform::Component {
    platform::Ref<AlchemyPipeRefs> rootPipe;
};

struct AlchemyBlueprintRefs : platform::Component {
    // Index = road value minus one.
    std::vector<platform::Ref<AlchemyTaskHolderRefs>> tasksHoldersRefs;
    platform::Ref<AlchemyDailySpecialRefs> dailySpecialRefs;
    platform::Ref<AlchemyProgressBarRefs> progressBarRefs;
    platform::Ref<AlchemyMachineRefs> machineRefs;
    // The event's time left.
    platform::Ref<Common::TimeText> timer;
};

} // namespace Alchemy::Refs

/*
 * On each update, compares the count of finished order packs with the last one seen and marks a
 * reward as due when it has changed. The count then selects the block of reward rows and the stage
 * within it, which feed the bar and the pop-up. While a reward is due the bar holds at its stage;
 * the tap hands the reward over and clears the mark, and the next update moves the bar on. The
 * mark and the count live in the quests feature, while the offered reward is kept in the pop-up's
 * view.
 */
#include "meta/quests/OrdersRewardsLogic.h"

#include "meta/quests/QuestsFeature.h"

#include "framework/dev/DevFeature.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemsFeature.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "items/golden-tools/ToolSettings.h"
#include "resources/golden-tools/ToolsCoreLogic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <vector>

namespace Quests::Logic {

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void OrdersRewardsLogic::OnAwake() {
    if (!_quests || !_quests->ordersRewardView || !_quests->ordersRewardView->tapCatcher)
        return;
    _tapListener = _quests->ordersRewardView->tapCatcher->onClick.AddListener([this] { CollectRewardOnViewClicked(); });
}

void OrdersRewardsLogic::OnDestroyed() {
    // A negative value means no listener was added, as when the view was missing at awake.
    if (_tapListener >= 0 && _quests && _quests->ordersRewardView && _quests->ordersRewardView->tapCatcher)
        _quests->ordersRewardView->tapCatcher->onClick.RemoveListener(_tapListener);
    _tapListener = -1;
}

// Guards the divisions below: both the number of rows and the number of stages are used as
// divisors.
bool OrdersRewardsLogic::HasRewards() const {
    return !_quests->settings.ordersRewards.empty() && _quests->settings.ordersRewardsCount > 0;
}

void OrdersRewardsLogic::OnUpdate() {
    if (!_quests)
        return;
    QuestsFeature& quests = *_quests;
    // The count loaded with the save is only the baseline: it grants nothing by itself.
    if (_allOrdersCompleteCount != -1 && _allOrdersCompleteCount != quests.allOrdersCompleteCount)
        quests.needToGiveOrdersReward = true;
    if (!HasRewards()) {
        // This branch runs on each update while rewards are missing, so the flag keeps the error
        // to one log entry.
        if (!_reportedNoRewards)
            platform::Log::Error("The quests settings have no orders reward rows or no stages; the orders reward bar "
                                 "is hidden and pays nothing",
                                 this);
        _reportedNoRewards = true;
        if (quests.questsView)
            SetActive(quests.questsView->rewardsObj, false);
    } else {
        // A due reward is not counted yet, so the bar stays on the stage being paid. With 5 stages
        // and 5 finished packs, a due reward gives 4 reached: cycle 0, stage 4. Once it is
        // collected, 5 reached gives cycle 1, stage 0.
        const int32_t pending = quests.needToGiveOrdersReward ? 1 : 0;
        const int32_t reached = std::max(0, quests.allOrdersCompleteCount - pending);
        const int32_t count = quests.settings.ordersRewardsCount;
        UpdateRewardsId(reached / count);
        if (quests.questsPage == Data::EnumQuestsPage::Orders)
            RefreshRewardsBarView(reached % count);
        ShowOrdersRewardView();
    }
    _allOrdersCompleteCount = quests.allOrdersCompleteCount;
}

void OrdersRewardsLogic::UpdateRewardsId(int32_t cycle) {
    const auto& rows = _quests->settings.ordersRewards;
    // Wraps to the first block after the last one: with 15 rows, cycle 2 gives row 10 and cycle 3
    // gives 15 % 15, row 0. The caller has made sure that there are rows and that the cycle is not
    // negative.
    const size_t index = (static_cast<size_t>(BlockStep) * static_cast<size_t>(cycle)) % rows.size();
    _quests->currentOrdersRewardsId = rows[index].id;
}

// Empty when the row pays nothing or the feature that knows the picture is missing. Callers put
// the empty name on the image too, which replaces an earlier picture.
std::string OrdersRewardsLogic::RewardSprite(const Settings::OrdersRewardsSettings& row) const {
    if (row.reward.type != Items::Data::EnumItemType::None)
        return _items ? _items->GetItemSprite(row.reward, false) : std::string();
    if (row.toolsAmounts.tool == GoldenTools::Data::EnumTool::None || !_goldenTools || !_goldenTools->core)
        return {};
    const GoldenTools::Settings::ToolSettings* tool = _goldenTools->core->GetSettings(row.toolsAmounts.tool);
    return tool ? tool->sprite : std::string();
}

void OrdersRewardsLogic::RefreshRewardsBarView(int32_t stage) {
    QuestsFeature& quests = *_quests;
    if (!quests.questsView)
        return;
    Refs::QuestsViewRefs& view = *quests.questsView;
    SetActive(view.rewardsObj, quests.dailiesCanBeGenerated);
    const Settings::QuestSettings* openOrder = nullptr;
    for (const Data::QuestData& quest : quests.quests) {
        const Settings::QuestSettings* row = quests.GetQuestSettings(quest.id);
        if (quest.state == Data::EnumQuestState::InProgress && row && row->type == Data::EnumQuestType::Order) {
            openOrder = row;
            break;
        }
    }
    std::vector<const Settings::OrdersRewardsSettings*> block;
    for (const Settings::OrdersRewardsSettings& row : quests.settings.ordersRewards)
        if (row.id == quests.currentOrdersRewardsId)
            block.push_back(&row);
    if (view.packIdText) {
        view.packIdText->GetGameObject().SetActive(framework::DevFeature::IsOn(_dev.Get()));
        view.packIdText->text = openOrder ? openOrder->id : std::string();
    }
    for (size_t i = 0; i < view.orderRewardStages.size(); ++i) {
        Refs::OrdersRewardStageRefs* stageView = view.orderRewardStages[i].Get();
        if (!stageView)
            continue;
        // A block shorter than the bar leaves its last stages without a picture.
        const std::string sprite = i < block.size() ? RewardSprite(*block[i]) : std::string();
        for (const auto& image : stageView->rewardImages)
            if (image)
                image->sprite = sprite;
        const int32_t index = static_cast<int32_t>(i);
        // Exactly one of the three marks is on. At stage 2 of five, stages 0 and 1 are collected,
        // 3 and 4 are not ready, and 2 is current while an order is open or a reward is due,
        // otherwise not ready.
        const bool collected = index < stage;
        const bool now = index == stage && (openOrder || quests.needToGiveOrdersReward);
        SetActive(stageView->collectedObj, collected);
        SetActive(stageView->nowObj, now);
        SetActive(stageView->notReadyObj, !collected && !now);
    }
}

void OrdersRewardsLogic::ShowOrdersRewardView() {
    QuestsFeature& quests = *_quests;
    Refs::OrdersRewardViewRefs* view = quests.ordersRewardView.Get();
    // Called on each update that has rewards, so a pop-up that is already up keeps its offer.
    if (!quests.needToGiveOrdersReward || !view || view->isActive)
        return;
    view->isActive = true;
    for (const auto& object : view->views)
        SetActive(object, true);
    SetActive(view->rewardObj, true);
    const int32_t count = quests.settings.ordersRewardsCount;
    // The latest finished pack decides the stage: 7 finished packs with 5 stages give 6 % 5, index
    // 1, the block's second row.
    const int32_t index = std::max(0, quests.allOrdersCompleteCount - 1) % count;
    // The stage's row of the current block; a block shorter than the bar offers nothing for its last stages.
    const Settings::OrdersRewardsSettings empty;
    const Settings::OrdersRewardsSettings* row = &empty;
    int32_t position = 0;
    // The position advances only on rows of the current block, because the id is compared first.
    for (const Settings::OrdersRewardsSettings& candidate : quests.settings.ordersRewards)
        if (candidate.id == quests.currentOrdersRewardsId && position++ == index) {
            row = &candidate;
            break;
        }
    view->reward = row->reward;
    view->toolsAmount = row->toolsAmounts;
    if (view->rewardImage)
        view->rewardImage->sprite = RewardSprite(*row);
}

void OrdersRewardsLogic::CollectRewardOnViewClicked() {
    if (!_quests || !_quests->ordersRewardView || !_quests->ordersRewardView->isActive)
        return;
    QuestsFeature& quests = *_quests;
    Refs::OrdersRewardViewRefs& view = *quests.ordersRewardView;
    // Where the reward flies from, taken while the pop-up still shows it.
    const platform::Rect source =
        view.rewardSource ? platform::ui::RectTransform::WorldRect(*view.rewardSource) : platform::Rect{};
    // Lowered before anything is paid, so a further tap finds nothing to collect.
    view.isActive = false;
    for (const auto& object : view.views)
        SetActive(object, false);
    SetActive(view.rewardObj, false);
    if (view.toolsAmount.tool != GoldenTools::Data::EnumTool::None) {
        if (_goldenTools && _goldenTools->core)
            _goldenTools->core->ChangeToolsAmount(
                view.toolsAmount, GoldenTools::Data::EnumToolsChangeReason::DailyReward, view.rewardSource);
    } else if (view.reward.type != Items::Data::EnumItemType::None && _items) {
        _items->PostChestBatch(
            Items::Data::ItemsToChestTransaction(view.reward, Items::Data::EnumField::Main, source, true));
    }
    // Reached even when the stage had nothing to pay, so an empty offer still lets the bar move
    // on.
    quests.collectedOrdersRewardsCount += 1;
    quests.needToGiveOrdersReward = false;
}

} // namespace Quests::Logic

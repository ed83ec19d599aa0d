/*
 * Each GetReward turns one reward part into a call on the feature that pays it, fetched through
 * Payer at that moment. A part that names no currency or no item is turned away before a payer is
 * asked for, so it logs nothing. The result matters to TasksRewardsCaretaker: true moves it on to
 * the next screen rectangle, false keeps the rectangle for the next reward.
 */
#include "meta/tasks/TaskRewardListeners.h"

#include "items/logic/IGameEventsState.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/logic/ItemsFeature.h"
#include "platform/core/Log.h"
#include "resources/experience/ExperienceFeature.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/logic/ShopFeature.h"

#include <fmt/format.h>
#include <vector>

#include <memory>

namespace Tasks {

using Shop::Data::EnumCurrencyType;

bool CurrencyRewardListener::GetReward(const ICurrencyRewardableTaskData& task, const Source& source) {
    const EnumCurrencyType currency = task.CurrencyType();
    if (currency == EnumCurrencyType::None)
        return false;
    Shop::Logic::ShopFeature* shop = Payer(&IRewardPayers::RewardShop, "ShopFeature");
    if (!shop)
        return false;
    if (currency != EnumCurrencyType::Coins && currency != EnumCurrencyType::Emeralds) {
        // A task paying anything but coins or emeralds is an authoring fault; it costs this reward only.
        platform::Log::Error(fmt::format("A task pays in currency {0}, which a task cannot pay; the reward is skipped",
                                         static_cast<int>(currency)));
        return false;
    }
    // The coins or emeralds fly from where the task showed its reward (none: the effect's default zone).
    shop->SetSource(currency, source);
    // The order of these three calls must stay: the rectangle is in place while the transaction is
    // created and is cleared straight after.
    shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
        "", Shop::Data::EnumCurrencyChangeCategory::None, currency, task.CurrencyAmount(), true, false));
    // The rectangle served this payment only: a later effect never starts from a card that has gone.
    shop->SetSource(currency, std::optional<platform::Rect>());
    return true;
}

bool ItemRewardableRewardListener::GetReward(const IItemRewardableTaskData& task, const Source& source) {
    const Items::Data::ItemTypeAndLevel item = task.RewardableItem();
    if (item.type == Items::Data::EnumItemType::None)
        return false;
    Items::Logic::ItemsFeature* items = Payer(&IRewardPayers::RewardBoard, "ItemsFeature");
    if (!items)
        return false;
    // Main stands unless the settings of the item's type list a field, in which case the first one
    // listed is used. The first settings entry of that type decides even when its list is empty,
    // since the search stops there.
    Items::Data::EnumField field = Items::Data::EnumField::Main;
    for (const Items::Settings::ItemSettings& settings : items->settings.items)
        if (settings.type == item.type) {
            if (!settings.fields.empty())
                field = settings.fields.front();
            break;
        }
    // With no source, value_or passes a default-built rectangle here, where the other listeners
    // hand on the empty optional itself.
    items->PostChestBatch(Items::Data::ItemsToChestTransaction(item, field, source.value_or(platform::Rect{}), true));
    return true;
}

bool PointsRewardListener::GetReward(const IPointsRewardableTaskData& task, const Source& source) {
    // Both payers are asked for before either is tested, so when both are missing each one gets
    // its own report.
    Items::Logic::ItemsFeature* items = Payer(&IRewardPayers::RewardBoard, "ItemsFeature");
    GameEvents::IGameEventsState* gameEvents = Payer(&IRewardPayers::RewardGameEvents, "IGameEventsState");
    if (!items || !gameEvents)
        return false;
    // Here the paying feature decides the answer: if it refuses the points, the reward counts as
    // unpaid. The points go to the event of the field the board has at this moment.
    return gameEvents->AddPointsToEventOnField(items->field, task.Points(), source);
}

bool XpRewardListener::GetReward(const IXpRewardableTaskData& task, const Source& source) {
    Experience::ExperienceFeature* experience = Payer(&IRewardPayers::RewardExperience, "ExperienceFeature");
    if (!experience)
        return false;
    // The source travels inside the transaction, so no setting and clearing around the call is
    // needed as it is for currency.
    experience->AddExperience(Experience::Data::ExperienceTransaction(
        "", Experience::Data::EnumExperienceChangeCategory::None, task.Xp(), source));
    return true;
}

} // namespace Tasks

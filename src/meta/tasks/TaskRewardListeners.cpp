#include "meta/tasks/TaskRewardListeners.h"

#include "items/logic/IGameEventsState.h"
#include "framework/StaticContainer.h"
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
    auto* shop = framework::StaticContainer::GetObjectOfType<Shop::Logic::ShopFeature>();
    if (!shop) {
        platform::Log::Error("A task's currency reward finds no shop; it is not paid");
        return false;
    }
    if (currency != EnumCurrencyType::Coins && currency != EnumCurrencyType::Emeralds) {
        // A task paying anything but coins or emeralds is an authoring fault; it costs this reward only.
        platform::Log::Error(fmt::format("A task pays in currency {0}, which a task cannot pay; the reward is skipped",
                                         static_cast<int>(currency)));
        return false;
    }
    // The coins or emeralds fly from where the task showed its reward (none: the effect's default zone).
    shop->SetSource(currency, source);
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
    auto* items = framework::StaticContainer::GetObjectOfType<Items::Logic::ItemsFeature>();
    if (!items) {
        platform::Log::Error("A task's item reward finds no board; it is not paid");
        return false;
    }
    Items::Data::EnumField field = Items::Data::EnumField::Main;
    for (const Items::Settings::ItemSettings& settings : items->settings.items)
        if (settings.type == item.type) {
            if (!settings.fields.empty())
                field = settings.fields.front();
            break;
        }
    items->PostChestBatch(Items::Data::ItemsToChestTransaction(item, field, source.value_or(platform::Rect{}), true));
    return true;
}

bool PointsRewardListener::GetReward(const IPointsRewardableTaskData& task, const Source& source) {
    auto* items = framework::StaticContainer::GetObjectOfType<Items::Logic::ItemsFeature>();
    auto* gameEvents = framework::StaticContainer::GetObjectOfType<GameEvents::IGameEventsState>();
    if (!items || !gameEvents)
        return false;
    return gameEvents->AddPointsToEventOnField(items->field, task.Points(), source);
}

bool XpRewardListener::GetReward(const IXpRewardableTaskData& task, const Source& source) {
    auto* experience = framework::StaticContainer::GetObjectOfType<Experience::ExperienceFeature>();
    if (!experience) {
        platform::Log::Error("A task's experience reward finds no experience; it is not paid");
        return false;
    }
    experience->AddExperience(Experience::Data::ExperienceTransaction(
        "", Experience::Data::EnumExperienceChangeCategory::None, task.Xp(), source));
    return true;
}

} // namespace Tasks

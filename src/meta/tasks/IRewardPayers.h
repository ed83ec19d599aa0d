// The features a completed task's rewards are paid through, handed to the reward listeners by the owner of
// the tasks, which is injected with them. Each answer is the live feature, or none when the scene has none
// (or it is gone); a listener whose payer is none logs once and pays nothing.
#pragma once

namespace Shop::Logic {
class ShopFeature;
}
namespace Items::Logic {
class ItemsFeature;
}
namespace GameEvents {
class IGameEventsState;
}
namespace Experience {
class ExperienceFeature;
}

namespace Tasks {

class IRewardPayers {
public:
    virtual Shop::Logic::ShopFeature* RewardShop() const = 0;
    virtual Items::Logic::ItemsFeature* RewardBoard() const = 0;
    virtual GameEvents::IGameEventsState* RewardGameEvents() const = 0;
    virtual Experience::ExperienceFeature* RewardExperience() const = 0;

protected:
    ~IRewardPayers() = default;
};

} // namespace Tasks

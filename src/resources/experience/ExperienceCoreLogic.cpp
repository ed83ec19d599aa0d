/*
 * Reacts to three events: a level-up to carry out, a level-up that has happened and a
 * double-tapped item. The first two handlers work as a pair and share playerLevel: MakeLevelUp
 * looks one level ahead and raises it, while GiveRewardsForLevelUp reads the row of the level
 * already reached, so it has to run second. Both the level bonus and the apple's experience enter
 * through the feature's AddExperience.
 */
#include "resources/experience/ExperienceCoreLogic.h"

#include "items/data/ItemsToChestTransaction.h"
#include "items/refs/CellRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

namespace Experience::Logic {

using Data::EnumExperienceChangeCategory;
using Data::ExperienceTransaction;

void ExperienceCoreLogic::OnAwake() {
    // Without the experience nothing is subscribed, which is why the handlers use _experience
    // unchecked. The items are optional: without them levels still rise, but nothing goes to the
    // chest and taps are not heard.
    if (!_experience)
        return;
    _onMakeLevelUp = _experience->OnMakeLevelUp.Subscribe([this] { MakeLevelUp(); });
    _onLeveledUp = _experience->OnLeveledUp.Subscribe([this] { GiveRewardsForLevelUp(); });
    if (_items)
        _onItemDoubleTapped = _items->OnItemDoubleTapped.Subscribe(
            [this](const Items::Data::BoardItem& item) { TryAddExperienceOnAppleDoubleTapped(item); });
}

void ExperienceCoreLogic::OnDestroyed() {
    _onMakeLevelUp.Disconnect();
    _onLeveledUp.Disconnect();
    _onItemDoubleTapped.Disconnect();
}

void ExperienceCoreLogic::MakeLevelUp() {
    ExperienceFeature& experience = *_experience;
    // The threshold stands in the row of the level being reached. At level 4 with 130 experience
    // and 100 asked by row 5, the player ends at level 5 with 30.
    const Settings::PlayerLevelSettings* row = experience.settings.Row(experience.playerLevel + 1);
    if (!row) {
        platform::Log::Error(
            fmt::format("No player level {0} in the level table; the level stays", experience.playerLevel + 1), this);
        return;
    }
    experience.experience -= row->experienceForLevelUp;
    // The shown amount follows the remainder, or the window would go on showing the experience
    // already spent.
    experience.SetExperienceVisible(experience.experience);
    experience.playerLevel += 1;
}

void ExperienceCoreLogic::GiveRewardsForLevelUp() {
    ExperienceFeature& experience = *_experience;
    const Settings::PlayerLevelSettings* row = experience.settings.Row(experience.playerLevel);
    if (!row) {
        platform::Log::Error(
            fmt::format("No player level {0} in the level table; nothing is paid for it", experience.playerLevel),
            this);
        return;
    }
    if (!row->itemRewardsForLevelUp.empty() && _items)
        // The level-up window's reward slots are where the pieces would start; without the window they
        // start nowhere in particular.
        _items->PostChestBatch(Items::Data::ItemsToChestTransaction(
            row->itemRewardsForLevelUp, Items::Data::EnumField::Main, std::vector<platform::Rect>()));
    experience.AddExperience(ExperienceTransaction(fmt::format("level_{0}", experience.playerLevel),
                                                   EnumExperienceChangeCategory::LevelUp,
                                                   row->experienceRewardForLevelUp, std::nullopt));
}

void ExperienceCoreLogic::TryAddExperienceOnAppleDoubleTapped(const Items::Data::BoardItem& item) {
    if (!item.data || item.data->typeAndLevel.type != Items::Data::EnumItemType::Apple || !_items)
        return;
    const Items::Data::ItemData& apple = *item.data;
    const std::vector<int32_t>& amounts = _experience->settings.experienceForApplesDoubleTapped;
    const int32_t level = apple.typeAndLevel.level;
    // Amounts are stored from index 0 for apple level 1, so three amounts serve levels 1 to 3.
    // Level 0 would index before the start and level 4 past the end.
    if (level < 1 || static_cast<size_t>(level) > amounts.size()) {
        // An authoring fault: the apple stays, so the player loses nothing.
        platform::Log::Error(fmt::format("No experience is set for an apple of level {0}", level), this);
        return;
    }
    // Stays empty when the cell or its spawn zone is missing; the experience is granted all the
    // same.
    std::optional<platform::Rect> source;
    if (Items::Refs::CellRefs* cell = _items->GetCell(apple.field, apple.position))
        if (platform::GameObject* zone = cell->collectablesSpawnZone.Get())
            source = platform::ui::RectTransform::WorldRect(*zone);
    _experience->AddExperience(ExperienceTransaction(_items->ItemToString(apple),
                                                     EnumExperienceChangeCategory::ConsumeItem,
                                                     amounts[static_cast<size_t>(level - 1)], source));
    // Comes last because apple refers to the data behind item.data, which the transaction above
    // still reads.
    _items->DestroyItem(item.data, 0.0f);
}

} // namespace Experience::Logic

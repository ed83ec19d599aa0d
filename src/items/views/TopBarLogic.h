// The board's top bar: the player level badge (the level and a bar filled with the experience gathered
// towards the next level, as much as has landed) from the experience feature and, until the energy's and the
// wallet's views take their texts over, a dash for energy, coins and emeralds. Refreshed once a frame; a text
// is written only when its value changed, the badge only when the level or the shown experience changed.
#pragma once

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wallet/experience/ExperienceWallet.h"

#include <string>

namespace Items::Views {

class TopBarLogic : public framework::UpdateSystem {
public:
    static constexpr const char* Placeholder = "-";

    platform::Ref<platform::ui::Text> levelText;
    // Filled from the left with the progress towards the next level (the last level's threshold at the top).
    platform::Ref<platform::ui::Image> levelFillImage;
    platform::Ref<platform::ui::Text> energyText;
    platform::Ref<platform::ui::Text> coinsText;
    platform::Ref<platform::ui::Text> emeraldsText;

protected:
    void OnUpdate() override;

private:
    static void Write(const platform::Ref<platform::ui::Text>& text, const std::string& value);
    void DrawLevelBadge();

    // The level and shown experience drawn last; -1 until the first frame draws them.
    int32_t _prevPlayerLevel = -1;
    int32_t _prevExperience = -1;

    framework::Inject<Experience::ExperienceWallet> _experience{this};
};

} // namespace Items::Views

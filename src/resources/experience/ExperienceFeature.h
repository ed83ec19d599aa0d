// The player's experience and level: the wallet's experience (Experience::ExperienceWallet, what every
// feature reads the level from and adds experience through) with the level table and the level-up window
// that the experience logics work with.
#pragma once

#include "resources/experience/ExperienceSettings.h"

#include "wallet/experience/ExperienceWallet.h"

#include "platform/core/Object.h"

namespace Experience::Refs {
class PlayerLevelUpViewRefs;
}

namespace Experience {

class ExperienceFeature : public ExperienceWallet {
public:
    Settings::ExperienceSettings settings;
    // The level-up window, when the scene has one.
    platform::Ref<Refs::PlayerLevelUpViewRefs> playerLevelUpView;

    std::optional<int32_t> ExperienceForLevelUpTo(int32_t level) const override;
    const std::vector<int32_t>& ExperienceForApplesDoubleTapped() const override {
        return settings.experienceForApplesDoubleTapped;
    }
};

} // namespace Experience

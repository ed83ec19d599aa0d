#include "items/views/TopBarLogic.h"

#include <algorithm>
#include <optional>

namespace Items::Views {

void TopBarLogic::OnUpdate() {
    if (_experience)
        DrawLevelBadge();
    else
        Write(levelText, Placeholder);
    // The energy's and the wallet's own views write these once they are on the board (they take the texts
    // over); until then, a dash.
    Write(energyText, Placeholder);
    Write(coinsText, Placeholder);
    Write(emeraldsText, Placeholder);
}

void TopBarLogic::DrawLevelBadge() {
    const Experience::ExperienceWallet& experience = *_experience;
    if (experience.playerLevel == _prevPlayerLevel && experience.experienceVisible == _prevExperience)
        return;
    _prevPlayerLevel = experience.playerLevel;
    _prevExperience = experience.experienceVisible;
    Write(levelText, std::to_string(experience.playerLevel));
    platform::ui::Image* fill = levelFillImage.Get();
    if (!fill)
        return;
    const std::optional<int32_t> threshold = experience.ExperienceForLevelUpTo(experience.playerLevel + 1);
    if (!threshold)
        return;
    // A threshold of 0 or less needs nothing: the bar is full.
    fill->fillAmount =
        *threshold > 0
            ? std::min(static_cast<float>(experience.experienceVisible) / static_cast<float>(*threshold), 1.0f)
            : 1.0f;
}

void TopBarLogic::Write(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (platform::ui::Text* widget = text.Get(); widget && widget->text != value)
        widget->text = value;
}

} // namespace Items::Views

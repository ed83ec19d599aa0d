#include "items/views/TopBarLogic.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"

#include <algorithm>

namespace Items::Views {

void TopBarLogic::OnUpdate() {
    const SaveAndLoadData::Data::StoredData* root = _saveAndLoad ? _saveAndLoad->data.get() : nullptr;
    if (_experience)
        DrawLevelBadge();
    else
        Write(levelText, Placeholder);
    Write(energyText, root && root->energy ? std::to_string(root->energy->energy) : Placeholder);
    Write(coinsText, root && root->shop ? std::to_string(root->shop->money) : Placeholder);
    Write(emeraldsText, root && root->shop ? std::to_string(root->shop->emeralds) : Placeholder);
}

void TopBarLogic::DrawLevelBadge() {
    const Experience::ExperienceFeature& experience = *_experience;
    if (experience.playerLevel == _prevPlayerLevel && experience.experienceVisible == _prevExperience)
        return;
    _prevPlayerLevel = experience.playerLevel;
    _prevExperience = experience.experienceVisible;
    Write(levelText, std::to_string(experience.playerLevel));
    platform::ui::Image* fill = levelFillImage.Get();
    const auto& rows = experience.settings.playerLevels;
    if (!fill || rows.empty())
        return;
    const Experience::Settings::PlayerLevelSettings* row = experience.settings.Row(experience.playerLevel + 1);
    if (!row)
        row = &rows.back();
    // A threshold of 0 or less needs nothing: the bar is full.
    fill->fillAmount =
        row->experienceForLevelUp > 0
            ? std::min(static_cast<float>(experience.experienceVisible) / static_cast<float>(row->experienceForLevelUp),
                       1.0f)
            : 1.0f;
}

void TopBarLogic::Write(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (platform::ui::Text* widget = text.Get(); widget && widget->text != value)
        widget->text = value;
}

} // namespace Items::Views

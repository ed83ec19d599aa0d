// The board's top bar: the player level from the experience feature and, until the other resources are on
// the board, energy, coins and emeralds as their saved records hold them; a dash for a value that does not
// exist yet. Refreshed once a frame; a text is written only when its value changed.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "resources/experience/ExperienceFeature.h"

#include <string>

namespace Items::Views {

class TopBarLogic : public framework::UpdateSystem {
public:
    static constexpr const char* Placeholder = "-";

    platform::Ref<platform::ui::Text> levelText;
    platform::Ref<platform::ui::Text> energyText;
    platform::Ref<platform::ui::Text> coinsText;
    platform::Ref<platform::ui::Text> emeraldsText;

protected:
    void OnUpdate() override;

private:
    static void Write(const platform::Ref<platform::ui::Text>& text, const std::string& value);

    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
};

} // namespace Items::Views

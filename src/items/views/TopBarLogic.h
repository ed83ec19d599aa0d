// The board's top bar until the player's resources are on the board: the player level, energy, coins and
// emeralds as their saved records hold them, and a dash for a value whose record does not exist yet.
// Refreshed once a frame; a text is written only when its value changed.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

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
};

} // namespace Items::Views

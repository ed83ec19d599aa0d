// The inventory window's authored pictures: the background of a cell per kind of game event (None for the
// opened cells; the event cells take the running or last event's).
#pragma once

#include "items/data/EnumGameEventType.h"

#include <map>
#include <string>

namespace Storage::Settings {

struct StorageResourcesSettings {
    std::map<GameEvents::Data::EnumGameEventType, std::string> itemsBackgroundSprites{
        {GameEvents::Data::EnumGameEventType::None, "cell"},
        {GameEvents::Data::EnumGameEventType::Bakery, "cell_bakery"},
        {GameEvents::Data::EnumGameEventType::Astronomy, "cell_astronomy"},
        {GameEvents::Data::EnumGameEventType::Xmas, "cell_xmas"},
    };

    // The background for the kind, or none (empty) when it has none.
    const std::string& GetCellSprite(GameEvents::Data::EnumGameEventType type) const {
        static const std::string none;
        auto found = itemsBackgroundSprites.find(type);
        return found != itemsBackgroundSprites.end() ? found->second : none;
    }
};

} // namespace Storage::Settings

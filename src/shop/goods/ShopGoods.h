// Small pieces the shop's goods tiles share: showing an optional object, binding a tile's button to a handler
// that runs only while the tile is alive, and sending a bought item into a board's reward chest
// through the logged chest command, with its flight starting at the tile.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

#include <functional>

namespace Items::Logic {
class ItemsFeature;
}

namespace Shop::Goods {

inline void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* alive = object.Get())
        alive->SetActive(shown);
}

inline bool IsShown(const platform::Ref<platform::GameObject>& object) {
    const platform::GameObject* alive = object.Get();
    return alive && alive->ActiveSelf();
}

template <class Tile>
void BindButton(const platform::Ref<platform::ui::Button>& button, Tile* tile, std::function<void(Tile&)> handler) {
    if (!button || !tile)
        return;
    platform::Ref<Tile> ref = tile;
    button->onClick.AddListener([ref, handler] {
        if (Tile* alive = ref.Get())
            handler(*alive);
    });
}

// The item goes into a board's chest as a logged, undoable command; without the command system it is
// posted to the chests directly (and the warning says so). A drawn message names what was bought.
void SendToChest(Items::Logic::ItemsFeature* items, Items::Data::ItemTypeAndLevel item, Items::Data::EnumField field,
                 platform::GameObject* zone);
inline void SendToMainChest(Items::Logic::ItemsFeature* items, Items::Data::ItemTypeAndLevel item,
                            platform::GameObject* zone) {
    SendToChest(items, item, Items::Data::EnumField::Main, zone);
}
// The drawn message that the bought item waits in the chest.
void TellBought(Items::Logic::ItemsFeature* items, Items::Data::ItemTypeAndLevel item);

} // namespace Shop::Goods

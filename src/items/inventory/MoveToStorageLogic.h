// Stores an item the player drags from a board and lets go of over the inventory button. When the board
// judges a drop request it first asks who takes the drop (ItemsFeature::DropClaimListeners, where it is added
// while it lives), and this logic takes the released item when the inventory is unlocked, no tutorial step
// other than the one teaching it runs, the item may be stored, the finger was lifted inside the button's drop
// zone and a cell is free: the record joins the inventory, its view leaves the board at once and the sound
// plays. A view whose record the inventory holds answers "taken" again and is not stored twice, so a dropped
// item is never both stored and merged.
#pragma once

#include "core/audio/AudioFeature.h"
#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemsFeature.h"
#include "items/tutorial/ITutorialState.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Items::Refs {
class ItemRefs;
}

namespace Storage {

class MoveToStorageLogic : public framework::SingleBehaviour, public Items::Logic::IDropClaim {
public:
    // True when the inventory has taken (now or earlier) this release of the view.
    bool ClaimsDrop(Items::Refs::ItemRefs* released) override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    bool CanStore(const Items::Data::BoardItem& released) const;
    bool IsOverButton() const;

    framework::Inject<StorageFeature> _storage{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Connection _claim;
};

} // namespace Storage

// Keeps the board's member of the saved game in step with the live board. On every save (once the board
// has been placed) it writes the items of the main board and of the running events' boards, what is known
// per item type and the chests' content; on load it hands the discoveries and the chests to the board and
// moves the values of older saves into their present fields; after every feature has loaded it repairs
// the board's and the inventory's items (board, stock, counters, first-use level) and the known levels.
// Saved items the board could not place (their board or cell missing from the packaged settings) stay in
// the save as they are, with an error logged.
//
// A save writes the board as it will be once the queued passes have run: an item waiting to be removed is
// left out and an item waiting to be spawned is written, so a save between a queue and its pass neither
// writes an item twice nor drops one. The record shares the item records with the live board.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "items/data/EnumField.h"
#include "items/data/ItemData.h"
#include "items/logic/ItemsFeature.h"
#include "resources/experience/ExperienceFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <functional>
#include <memory>
#include <vector>

namespace Items::Logic {

class ItemsSaveAndLoadDataLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void RefreshItemsDataBuffer();
    void LoadData(bool isComplete);
    void FixData(bool isComplete);
    void FixItem(Data::ItemData& item, int32_t playerLevel) const;
    // Whether a running game event has this board; no game event runs until the events are on the board.
    bool IsActiveEventField(Data::EnumField) const { return false; }
    // Adds the loaded items that have never been on the board to the save.
    void KeepItemsNeverPlaced(const std::function<void(const std::shared_ptr<Data::ItemData>&)>& add);
    // The loaded items not yet seen on the board (or queued for it) by a save.
    std::vector<std::shared_ptr<Data::ItemData>> _neverPlaced;
    size_t _loggedNeverPlaced = 0;

    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    std::vector<std::shared_ptr<Data::ItemData>> _itemsDataBuffer;
    framework::Connection _onSave;
    framework::Connection _onLoad;
    framework::Connection _onAllDataLoaded;
};

} // namespace Items::Logic

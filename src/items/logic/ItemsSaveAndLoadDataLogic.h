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
//
// For as long as the game runs it also collects the item gifts the back office leaves under the cloud key
// "Box" and puts them into the chest of their board: once the cloud account is ready it reads the key, keeps
// the records it read on the device under a new claim, takes them from the server under that claim (the
// server removes exactly those; the game never writes the key), puts them into the chests once the server
// has answered, saves, and looks again 10 seconds later. An empty or missing key is only looked at again,
// never written. A gift whose answer never came is asked for again with its claim before the key is read
// again; one taken but not saved before the game was killed goes into the chest at the next start. Either
// way it reaches the chest once (the claim protocol is PlayFab::ServerGrantClaims, shared with the wallet).
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/logic/IGameEventsState.h"
#include "framework/Event.h"
#include "items/data/EnumField.h"
#include "items/data/ItemData.h"
#include "items/logic/ItemsFeature.h"
#include "wallet/experience/ExperienceWallet.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/ServerGrantClaims.h"
#include "core/connectivity/InternetConnectionFeature.h"
#include "core/time/TimeFeature.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Items::Logic {

class ItemsSaveAndLoadDataLogic : public framework::SingleBehaviour, private PlayFab::IServerGrantOwner {
public:
    ItemsSaveAndLoadDataLogic();

    // Seconds between two reads of the gifts.
    static constexpr float RecallDelay = 10.0f;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void RefreshItemsDataBuffer();
    void LoadData(bool isComplete);
    void FixData(bool isComplete);
    void FixItem(Data::ItemData& item, int32_t playerLevel) const;
    // Whether a running game event has this board (the registry's events in progress).
    bool IsActiveEventField(Data::EnumField field) const;
    // Adds the loaded items that have never been on the board to the save.
    void KeepItemsNeverPlaced();
    // Drops the later repeats of an item from the buffer, the first keeping its place.
    void DropRepeatsFromBuffer();

    // --- server gifts ---
    platform::Routine LoadDataFromPlayFabBoxRoutine();
    platform::Routine RecallDataLoadingFromBox();
    // One pass: a kept gift without an answer is asked for again, else the key is read; true when the key
    // holds nothing yet and should be looked at again later.
    bool LoadDataFromPlayFabBox();
    void AddItemsInBox(const std::string& records);
    // The claim protocol's owner: the gift's records go into the chests and the board saves them with its id.
    int32_t LastAppliedGrantId() const override { return _boxGiftsApplied; }
    void ApplyGrant(const std::string& records, int32_t id) override;
    void GrantAnswered() override;
    // The id of the last gift the saved board holds.
    int32_t _boxGiftsApplied = 0;
    PlayFab::ServerGrantClaims _gifts;

    // The loaded items the board has not placed yet, nor a save seen queued for it.
    std::vector<std::shared_ptr<Data::ItemData>> _neverPlaced;
    size_t _loggedNeverPlaced = 0;

    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<GameEvents::IGameEventsState> _gameEvents{this};
    framework::Inject<Experience::ExperienceWallet> _experience{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Inject<InternetConnection::InternetConnectionFeature> _internet{this};
    std::vector<std::shared_ptr<Data::ItemData>> _itemsDataBuffer;
    // Kept from one save to the next, so a save of a large board neither searches it once per item nor
    // allocates for the search: item records in address order (with their place in the buffer).
    std::vector<std::pair<const Data::ItemData*, size_t>> _sortedItems;
    framework::Connection _onSave;
    framework::Connection _onLoad;
    framework::Connection _onAllDataLoaded;
    framework::Connection _onItemSpawned;
};

} // namespace Items::Logic

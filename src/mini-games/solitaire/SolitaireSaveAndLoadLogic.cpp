/*
 * Copies the solitaire's state between the live feature and the record in the save root, driven by
 * the save service's two events. Saving overwrites the record from the feature. Loading goes the
 * other way, then repairs or drops what could not be played: the counters are settled first, the
 * open game is judged last, so rejecting the game leaves the counters standing.
 */
#include "mini-games/solitaire/SolitaireSaveAndLoadLogic.h"

#include "mini-games/solitaire/SolitaireSettingsCheck.h"
#include "mini-games/solitaire/SolitaireStoredData.h"

#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <memory>

namespace Solitaire::Logic {

void SolitaireSaveAndLoadLogic::OnAwake() {
    // Without both features nothing is subscribed, which is why the two handlers use them
    // unchecked.
    if (!_saveAndLoad || !_solitaire)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void SolitaireSaveAndLoadLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void SolitaireSaveAndLoadLogic::SaveData() {
    // A reference to the root's own pointer, so the record created below becomes part of the save
    // at once.
    auto& record = _saveAndLoad->data->solitaire;
    if (!record)
        record = std::make_shared<Data::SolitaireStoredData>();
    const SolitaireFeature& s = *_solitaire;
    // The field is copied, not shared: changes to the running game's field reach the record only
    // at the next save.
    record->currentField = s.currentField ? std::make_shared<Data::SolitaireFieldData>(*s.currentField) : nullptr;
    record->currentFieldItems = s.currentItems;
    record->itemsCollected = s.itemsCollected;
    record->nextAvailableTime = s.NextAvailableTime;
    record->isGameInProgress = s.isGameInProgress;
    record->gamesPlayedCount = s.gamesPlayedCount;
    record->totalMatchesCount = s.totalMatchesCount;
    record->currentRotations = s.currentRotations;
    // isFirstTimeComplete keeps the value it was loaded with.
}

void SolitaireSaveAndLoadLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->solitaire;
    if (!complete || !record)
        return;
    SolitaireFeature& s = *_solitaire;
    s.currentItems.insert(s.currentItems.end(), record->currentFieldItems.begin(), record->currentFieldItems.end());
    s.itemsCollected.insert(s.itemsCollected.end(), record->itemsCollected.begin(), record->itemsCollected.end());
    s.currentField = record->currentField ? std::make_shared<Data::SolitaireFieldData>(*record->currentField) : nullptr;
    s.NextAvailableTime = record->nextAvailableTime;
    s.currentRotations = record->currentRotations;
    s.isGameInProgress = record->isGameInProgress;
    s.gamesPlayedCount = record->gamesPlayedCount;
    // Clamped before the raise below, so a negative or oversized saved count can't enter the
    // comparison.
    SaveAndLoadData::ClampSavedValue(s.gamesPlayedCount, 0, SaveAndLoadData::MaxSavedCount,
                                     "solitaire.gamesPlayedCount", this);
    // The old flag counts as having used up the free games: with 3 free games a saved count of 1
    // becomes 3, while 5 stays 5.
    if (record->isFirstTimeComplete)
        s.gamesPlayedCount = std::max(s.gamesPlayedCount, s.settings.freeGamesCount);
    s.totalMatchesCount = record->totalMatchesCount;
    SaveAndLoadData::ClampSavedValue(s.totalMatchesCount, 0, SaveAndLoadData::MaxSavedCount,
                                     "solitaire.totalMatchesCount", this);

    // A game is shown again only when its field is sound and it has items; anything else is dropped, and its
    // matches still count as a game played once the day's reset runs.
    if (s.currentField || !s.currentItems.empty()) {
        // The order matters: the field is dereferenced only in the last case, after the first has
        // ruled out null. An empty text means the game can be shown.
        std::string problem = !s.currentField          ? "items without a field"
                              : s.currentItems.empty() ? "a field without items"
                                                       : CheckSolitaireField(*s.currentField);
        if (!problem.empty()) {
            platform::Log::Error("Solitaire: the saved game is unreadable (" + problem + "); it is dropped");
            s.currentItems.clear();
            s.currentField.reset();
            s.currentRotations.clear();
            s.isGameInProgress = false;
            return;
        }
        // Turns are matched to tiles by index, so a list of another length can't be assigned. The
        // field's own turns passed the check above and lie in 0 to 3.
        if (s.currentRotations.size() != s.currentField->cells.size()) {
            platform::Log::Error("Solitaire: the saved game has " + std::to_string(s.currentRotations.size()) +
                                 " tile turns for " + std::to_string(s.currentField->cells.size()) +
                                 " tiles; the tiles start from their own turns");
            s.currentRotations.clear();
            for (const Data::SolitaireCell& cell : s.currentField->cells)
                s.currentRotations.push_back(cell.rotation);
        }
        // Brings any whole number into 0 to 3. The remainder of a negative number is negative in
        // C++, hence the added 4: -1 gives 3, 5 gives 1.
        for (int32_t& turns : s.currentRotations)
            turns = ((turns % 4) + 4) % 4;
    } else {
        s.currentRotations.clear();
    }
}

} // namespace Solitaire::Logic

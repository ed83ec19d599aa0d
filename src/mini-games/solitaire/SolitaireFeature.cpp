/*
 * Opens a game by resuming the stored one or asking for a new one through an event, and passes the
 * tutorial's questions to the injected board logic. StartGame relies on the generating listener
 * having filled currentField and currentItems by the time the event call returns.
 */
#include "mini-games/solitaire/SolitaireFeature.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Solitaire {

std::vector<Refs::SolitaireCellRefs*> SolitaireFeature::GetMatchingCells(Items::Data::ItemTypeAndLevel item) const {
    ISolitaireTiles* tiles = _missing.Find(_tiles, "GetMatchingCells", "ISolitaireTiles", this);
    return tiles ? tiles->GetMatchingCells(item) : std::vector<Refs::SolitaireCellRefs*>{};
}

bool SolitaireFeature::IsCellRotationCorrect(const Refs::SolitaireCellRefs& cell,
                                             Items::Data::ItemTypeAndLevel item) const {
    ISolitaireTiles* tiles = _missing.Find(_tiles, "IsCellRotationCorrect", "ISolitaireTiles", this);
    return tiles && tiles->IsCellRotationCorrect(cell, item);
}

void SolitaireFeature::StartGame() {
    if (!isPlayable) {
        platform::Log::Error("Solitaire: the mini-game cannot make a game with its settings; no game starts");
        return;
    }
    if (!currentItems.empty() && currentField) {
        // Without stored turns a null goes out, and the tiles take the field's starting turns.
        LoadField(*currentField, &currentItems, currentRotations.empty() ? nullptr : &currentRotations);
    } else {
        GenerateFieldAndItems();
        // Decoys alone do not make a game, as there would be nothing to find.
        const bool hasItemToFind = std::any_of(currentItems.begin(), currentItems.end(),
                                               [](const Data::SolitaireItemData& d) { return !d.isFake; });
        if (!currentField || !hasItemToFind) {
            platform::Log::Error("Solitaire: no game could be generated for this player; the mini-game is closed "
                                 "for this run");
            currentItems.clear();
            currentField.reset();
            // Later calls now stop at the first check instead of generating again.
            isPlayable = false;
            return;
        }
        LoadField(*currentField, &currentItems, nullptr);
    }
    OnGameStarted.Invoke();
}

} // namespace Solitaire

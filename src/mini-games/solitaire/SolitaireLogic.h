// The running solitaire: the board of the field shown (SolitaireBoard), the taps that turn its tiles, the
// matches after each turn and the daily game cycle. A tap turns a tile a quarter turn over 0.2 s and is
// ignored while that tile is turning; the pairs it completes raise the matched and collected events, and
// each found pair's pictures swell and settle (0.5 s) before the item's icon flies to the chest (1 s). The game
// completes when no item is left to find; once the next UTC day has begun and the game screen is closed, an unfinished
// game is dropped. A deadline more than a day ahead (a clock moved back) is pulled in to the next UTC midnight at
// start.
#pragma once

#include "mini-games/solitaire/SolitaireBoard.h"
#include "mini-games/solitaire/SolitaireFeature.h"

#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"
#include "views/ViewsFeature.h"

#include "platform/core/Object.h"

#include <set>
#include <vector>

namespace platform::ui {
class Image;
}

namespace Solitaire::Logic {

class SolitaireLogic : public framework::UpdateSystem, public ISolitaireTiles {
public:
    std::vector<Refs::SolitaireCellRefs*> GetMatchingCells(Items::Data::ItemTypeAndLevel item) override;
    bool IsCellRotationCorrect(const Refs::SolitaireCellRefs& cell, Items::Data::ItemTypeAndLevel item) override;
    // The player taps tile i of the board.
    void Tap(size_t tile);
    bool IsRotating(size_t tile) const { return _cellsRotating.contains(tile); }
    const SolitaireBoard& Board() const { return _board; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void LoadField(const Data::SolitaireFieldData& field, const std::vector<Data::SolitaireItemData>* items,
                   const std::vector<int32_t>* turns);
    void TurnEnded(size_t tile);
    void GameStarted();
    void ItemCollected(Items::Data::ItemTypeAndLevel item);
    void ItemMatched(Items::Data::ItemTypeAndLevel item);
    void GameReset();
    void TransitionArrived();
    Refs::SolitaireCellRefs* CellRefs(size_t tile) const;
    int TileOf(const Refs::SolitaireCellRefs& cell) const;
    bool IsScreenOpen() const;
    // Draws the board on the screen's tiles: each side's item, the tile's turn, the matched sides greyed.
    void Skin();
    // The found animation of a pair; without its pictures, chest or icon only its length is waited out.
    void PlayFound(const SolitaireMatch& match);
    void FlyToChest(const platform::ui::Image& picture, float rotation);
    platform::ui::Image* SidePicture(size_t tile, int32_t id) const;

    framework::Inject<SolitaireFeature> _solitaire{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Views::ViewsFeature> _views{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    SolitaireBoard _board;
    std::set<size_t> _cellsRotating;
    // Flying icons not in use.
    std::vector<platform::Ref<platform::ui::Image>> _transitionPool;
    std::vector<framework::Connection> _connections;
};

} // namespace Solitaire::Logic

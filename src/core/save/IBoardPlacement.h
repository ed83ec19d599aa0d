// What the save asks of the board before it writes (implemented by the board's facade, found by injection):
// whether the board has placed its items since the game started. Until then the save root holds a new game's
// board, which must not replace the player's.
#pragma once

namespace SaveAndLoadData {

class IBoardPlacement {
public:
    virtual bool IsBoardPlaced() const = 0;

protected:
    ~IBoardPlacement() = default;
};

} // namespace SaveAndLoadData

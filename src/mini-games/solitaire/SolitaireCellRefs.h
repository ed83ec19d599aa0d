// One tile of the solitaire board on screen, and the board's scene references, as far as the subscription
// tutorial reads them: a tile's column and row with the canvas its hint raises, and the board's close
// button canvas, with the tiles' board indices.
#pragma once

#include "common/Vec2Int.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

namespace platform::ui {
class Canvas;
class Image;
class Text;
} // namespace platform::ui

namespace Solitaire::Refs {

class SolitaireCellRefs : public platform::Component {
public:
    // Column x, row y.
    Common::Vec2Int position;
    platform::Ref<platform::ui::Canvas> canvas;
    // The tile's index on the board, in reading order.
    int32_t index = -1;
    // The four side pictures, by side index (top, right, bottom, left of the unturned tile).
    std::vector<platform::Ref<platform::ui::Image>> cellsRefs;
};

class SolitaireFieldRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Canvas> closeBtnCanvas;
    // The tiles in board order.
    std::vector<platform::Ref<SolitaireCellRefs>> cells;
    // How many items are left to find.
    platform::Ref<platform::ui::Text> amountLeft;
};

} // namespace Solitaire::Refs

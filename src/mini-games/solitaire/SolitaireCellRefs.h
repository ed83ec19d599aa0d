// One tile of the solitaire board on screen, and the board's scene references: a tile's column and row with
// the canvas the tutorial's hint raises, its side pictures and its hint glow; the board's close button
// canvas, its tiles, the count of items left, the hint button and the chest the found items fly to; and
// the rewards window's grid and button.
#pragma once

#include "common/Vec2Int.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

namespace Common {
class MyButton;
}

namespace platform {
class GameObject;
namespace ui {
class Canvas;
class GridLayoutGroup;
class Image;
class Text;
} // namespace ui
} // namespace platform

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
    // Shown while the hint points at the tile.
    platform::Ref<platform::GameObject> glowHintObj;
};

// The hint button: locked for a while after each hint, its ring filling and its text counting down.
class SolitaireHintBtnRefs : public platform::Component {
public:
    platform::Ref<Common::MyButton> btn;
    platform::Ref<platform::ui::Image> fillImage;
    platform::Ref<platform::ui::Text> timeLeftText;
};

// One found item in the rewards window.
class SolitaireRewardCell : public platform::Component {
public:
    platform::Ref<platform::ui::Image> icon;
};

// The rewards window of a finished game: the found items in a grid and the button that takes them.
class SolitaireRewardsRefs : public platform::Component {
public:
    platform::Ref<platform::ui::GridLayoutGroup> layoutGroup;
    platform::Ref<Common::MyButton> getRewardsButton;
};

class SolitaireFieldRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Canvas> closeBtnCanvas;
    // The tiles in board order.
    std::vector<platform::Ref<SolitaireCellRefs>> cells;
    // How many items are left to find.
    platform::Ref<platform::ui::Text> amountLeft;
    platform::Ref<SolitaireHintBtnRefs> hintBtn;
    // Where a found item's icon flies (the chest's picture on the screen).
    platform::Ref<platform::GameObject> chestHandle;
};

} // namespace Solitaire::Refs

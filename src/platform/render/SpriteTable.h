// The sprite-name table: every sprite name the game uses maps to a picture that needs no image file, an
// emoji of the Noto Color Emoji font or a simple drawn shape (rectangle, rounded panel, bar with round
// ends, circle), with a base colour and a native size. An emoji may stand on a level-tier badge ("tier": 1
// and up): a disc whose colour, ring and emoji size grow with the tier, so the levels of one item chain
// that share an emoji still look different. The packaged table is data/sprites.json:
//   {"sprites": {"coin": {"emoji": "U+1FA99"},
//                "item_coin_3": {"emoji": "U+1FA99", "tier": 3},
//                "panel": {"shape": "rounded", "radius": 32, "color": "#FFFFFF", "size": [400, 300],
//                          "border": [32, 32, 32, 32]}}}
// A picture may be composed of several emoji ("layers", drawn in order, each with the centre "at" and the
// "size" as shares of its square, over the tier badge when there is one):
//   "item_apple_3": {"layers": [{"emoji": "U+1F34E", "at": [0.34, 0.6], "size": 0.6},
//                               {"emoji": "U+1F34F", "at": [0.66, 0.42], "size": 0.6}]}
// A border (left, top, right, bottom, in native pixels) marks the corners and edges a sliced or tiled
// image keeps at their size while its middle stretches or repeats.
// A broken file or entry is logged and left out; the game then draws placeholders for its sprites.
#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::render {

enum class SpriteShape { Emoji, Rect, RoundedPanel, Bar, Circle };

struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// One emoji of a composed picture: its centre and its side, as shares of the picture's square.
struct SpriteLayer {
    std::string utf8;
    Vector2 at{0.5f, 0.5f};
    float size = 1;
    bool operator==(const SpriteLayer&) const = default;
};

struct SpriteDefinition {
    std::string name;
    SpriteShape shape = SpriteShape::Rect;
    std::string utf8;                // the emoji's text, for SpriteShape::Emoji
    Color color;                     // multiplied with the widget's colour
    float radius = 0;                // corner radius of a rounded panel, in native pixels
    Vector2 nativeSize;              // pixels
    int tier = 0;                    // an emoji's level-tier badge (1..MaxTier); 0: the emoji alone
    SpriteBorder border;             // native pixels kept by sliced and tiled images
    std::vector<SpriteLayer> layers; // a composed emoji picture (utf8 is then empty)

    static constexpr int MaxTier = 10;
    static constexpr size_t MaxLayers = 8;
    // Drawn in a square in the middle of its box (a badge or a composition), not in the emoji's own shape.
    bool IsSquare() const { return shape == SpriteShape::Emoji && (tier > 0 || !layers.empty()); }
    // The same emoji or shape in the same places: whatever their colours, sizes and badges, a player would
    // have to learn a colour code to tell the two apart. A plain emoji counts as one layer in the middle.
    bool SameDrawing(const SpriteDefinition& o) const;
};

class SpriteTable {
public:
    // The packaged table, read once on first use.
    static const SpriteTable& Default();
    static SpriteTable LoadFile(const std::string& path);
    static SpriteTable Parse(std::string_view json, const std::string& sourceName);
    static std::string DefaultPath();

    const SpriteDefinition* Find(std::string_view name) const;
    size_t Count() const { return _sprites.size(); }

private:
    // Lookups by string_view without building a string each time.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, SpriteDefinition, NameHash, std::equal_to<>> _sprites;
};

} // namespace platform::render

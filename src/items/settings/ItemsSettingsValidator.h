// Checks the board's settings against the rules the board's code relies on, and repairs what would break it:
// every problem is logged as an error naming the source and what was done, and the settings are left in a
// state the board can run on (a broken generator table is dropped and its item stays a plain item, a start
// cell that names an unknown item stays empty, a short picture list is padded, and so on). Nothing is
// repaired silently.
//
// The rules: positive grid; active boards that exist, each with a configuration; one settings entry per
// item type with an id, a chain length and a picture per level; start layouts of whole rows that fit the
// grid and name known items at known levels in a real access state; fog pictures wherever a start cell is
// in fog; generator tables whose lists agree (a weight per item, a quantity per quantity group, group
// counts that cover the items, a first cooldown group within the quantities, at most two cooldowns, a
// second quantity group for a second cooldown) and that give known items; recipes of known items; price
// and boost lists long enough to be read by level.
//
// A warning, not a problem (nothing is repaired): two levels of one chain whose pictures look the same, by
// name or by what the sprite table draws for them (the same emoji or shapes in the same places: levels that
// differ only by a colour, a size or a tier badge count as alike, since a player would have to learn a
// colour code to tell them apart). The packaged content's test turns the warning into a failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::render {
class SpriteTable;
}

namespace Items::Settings {

struct ItemsSettings;
struct ItemSettings;

// Two levels of one chain (from 1) that look alike, with their sprite names.
struct LookalikeLevels {
    int32_t first = 0, second = 0;
    std::string firstSprite, secondSprite;
};

class ItemsSettingsValidator {
public:
    // Returns the number of problems found (each logged). The pictures are compared through `sprites`
    // (the packaged table unless told otherwise; by name alone when null).
    static int Validate(ItemsSettings& settings, const std::string& sourceName);
    static int Validate(ItemsSettings& settings, const std::string& sourceName,
                        const platform::render::SpriteTable* sprites);
    // Each level that looks like a later one of its chain, with the first such later level.
    static std::vector<LookalikeLevels> FindLookalikeLevels(const ItemSettings& item,
                                                            const platform::render::SpriteTable* table);
};

} // namespace Items::Settings

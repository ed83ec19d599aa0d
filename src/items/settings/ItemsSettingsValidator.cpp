/*
 * Checks loaded settings and repairs them in place, so that later code can rely on their ranges
 * and list sizes. Validate first makes the grid usable, then cleans the items, derives the chain
 * length of each remaining type, and uses those lengths to test each item named by generator
 * tables, start layouts and recipes. Entries that cannot be used are removed or blanked, simple
 * values get a fallback, and a few findings are only reported. One Checker passes through all the
 * steps, logs each finding under the source name and counts the problems.
 */
#include "items/settings/ItemsSettingsValidator.h"

#include "items/data/EnumText.h"
#include "items/settings/ItemsSettings.h"

#include "platform/core/Log.h"
#include "platform/render/SpriteTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace Items::Settings {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::EnumText;
using Data::ItemTypeAndLevel;

namespace {

// Collects the findings of one validation run. Problems are logged as errors and counted, whether
// or not the value was repaired; warnings are logged without being counted.
class Checker {
public:
    explicit Checker(const std::string& source) : _source(source) {}

    template <class... Args> void Problem(fmt::format_string<Args...> format, Args&&... args) {
        // The message is formatted first and then inserted as an argument, so braces in an
        // authored id cannot be taken for placeholders.
        platform::Log::Error(
            fmt::format("Item settings \"{0}\": {1}", _source, fmt::format(format, std::forward<Args>(args)...)));
        ++_count;
    }
    template <class... Args> void Warn(fmt::format_string<Args...> format, Args&&... args) {
        platform::Log::Warning(
            fmt::format("Item settings \"{0}\": {1}", _source, fmt::format(format, std::forward<Args>(args)...)));
    }
    int Count() const { return _count; }

private:
    // Held by reference, so the source name has to outlive the checker.
    const std::string& _source;
    int _count = 0;
};

// Chain lengths of the known types, for the checks of items that other settings name.
using ChainLengths = std::unordered_map<EnumItemType, int32_t>;

// Levels count from 1 to the chain length: with a chain of 5, levels 1 and 5 are known while 0 and
// 6 are not.
bool IsKnownItem(const ChainLengths& chains, ItemTypeAndLevel item) {
    auto it = chains.find(item.type);
    return it != chains.end() && item.level >= 1 && item.level <= it->second;
}

// Brings a sprite list up to one name per level, so that index level - 1 exists for each level of
// the chain. With 3 names and 5 levels, levels 4 and 5 repeat the third name. A longer list keeps
// its surplus, and an optional list may stay empty, which means the variant is not used.
void PadSprites(Checker& check, std::vector<std::string>& sprites, int32_t maxLevel, const std::string& id,
                const char* listName, bool optional) {
    if (optional && sprites.empty())
        return;
    if (static_cast<int32_t>(sprites.size()) >= maxLevel)
        return;
    check.Problem("{0} has {1} {2} for {3} levels; the last one stands in for the missing ones", id, sprites.size(),
                  listName, maxLevel);
    const std::string last = sprites.empty() ? std::string() : sprites.back();
    sprites.resize(static_cast<size_t>(maxLevel), last);
}

// Whether a generator table can be run; the reason of the first rule it breaks is logged.
bool IsRunnableTable(Checker& check, const StoredItemsSettings& table, const ItemSettings& owner,
                     const ChainLengths& chains) {
    const std::string where = fmt::format("generator table of {0} level {1}", owner.id, table.level);
    // Returns false so that each rule can log and leave in one statement; only the first broken
    // rule of a table is reported.
    auto reject = [&](const std::string& why) {
        check.Problem("{0} {1}; the table is left out", where, why);
        return false;
    };
    if (table.level < 1 || table.level > owner.maxLevel)
        return reject("is for a level outside the chain");
    if (table.playerLevelsRange.x > table.playerLevelsRange.y)
        return reject("has a player level range whose minimum is above its maximum");
    if (table.items.empty())
        return reject("gives no items");
    // Weights belong to items by position, so the two lists must have equal length.
    if (table.itemWeights.size() != table.items.size())
        return reject(fmt::format("has {0} weights for {1} items", table.itemWeights.size(), table.items.size()));
    if (std::any_of(table.itemWeights.begin(), table.itemWeights.end(), [](float w) { return w < 0; }))
        return reject("has a negative weight");
    if (table.itemsCountAtQuantityGroup.empty() ||
        std::any_of(table.itemsCountAtQuantityGroup.begin(), table.itemsCountAtQuantityGroup.end(),
                    [](int32_t n) { return n < 1; }))
        return reject("needs quantity groups of at least one item each");
    const int32_t grouped =
        std::accumulate(table.itemsCountAtQuantityGroup.begin(), table.itemsCountAtQuantityGroup.end(), 0);
    // The groups may cover fewer items than the table lists but not more: groups of 2 and 1 need
    // at least 3 items.
    if (grouped > static_cast<int32_t>(table.items.size()))
        return reject(fmt::format("groups {0} items but gives only {1}", grouped, table.items.size()));
    if (table.quantities.size() != table.itemsCountAtQuantityGroup.size())
        return reject(fmt::format("has {0} quantities for {1} quantity groups", table.quantities.size(),
                                  table.itemsCountAtQuantityGroup.size()));
    // Negative quantities are ruled out first, so the total is judged only on a list without them.
    // Single groups may give 0 as long as the sum is at least 1.
    if (std::any_of(table.quantities.begin(), table.quantities.end(), [](int32_t q) { return q < 0; }) ||
        table.TotalQuantity() < 1)
        return reject("must give at least one item per fill and no negative quantity");
    if (table.cooldowns.size() > 2)
        return reject("has more than two cooldowns");
    if (std::any_of(table.cooldowns.begin(), table.cooldowns.end(), [](float c) { return c < 0; }) ||
        std::any_of(table.firstCooldowns.begin(), table.firstCooldowns.end(), [](float c) { return c < 0; }))
        return reject("has a negative cooldown");
    // A table without cooldowns skips these rules. Otherwise the first cooldown group must span
    // between 1 and all of the quantity groups, for example 1 to 3 when there are 3 quantities.
    // The empty test has to stand before the reads of element 0.
    if (!table.cooldowns.empty()) {
        if (table.quantityGroupsCountAtCooldownGroup.empty() || table.quantityGroupsCountAtCooldownGroup[0] < 1 ||
            table.quantityGroupsCountAtCooldownGroup[0] > static_cast<int32_t>(table.quantities.size()))
            return reject("has cooldowns but no first cooldown group within its quantity groups");
        if (table.cooldowns.size() == 2 && table.quantities.size() < 2)
            return reject("has a second cooldown but no second quantity group to refill");
    }
    if (table.energyForReleasing < 0)
        return reject("has a negative energy cost");
    for (const ItemTypeAndLevel& item : table.items)
        if (!IsKnownItem(chains, item))
            return reject(fmt::format("gives {0}, which is no known item", item.ToString()));
    return true;
}

void WarnAboutLookalikeLevels(Checker& check, const ItemSettings& item, const platform::render::SpriteTable* table) {
    for (const LookalikeLevels& pair : ItemsSettingsValidator::FindLookalikeLevels(item, table))
        check.Warn("{0} levels {1} and {2} look the same (\"{3}\", \"{4}\"); give each level its own picture", item.id,
                   pair.first, pair.second, pair.firstSprite, pair.secondSprite);
}

// Moves the usable entries into a new list in their old order, repairing each on the way. It has
// to run before the chain lengths are collected, because it settles both which types exist and how
// long their chains are.
void CheckItems(Checker& check, ItemsSettings& settings, const platform::render::SpriteTable* sprites) {
    std::unordered_set<EnumItemType> seen;
    std::unordered_set<std::string> ids;
    std::vector<ItemSettings> kept;
    kept.reserve(settings.items.size());
    for (ItemSettings& item : settings.items) {
        if (item.type == EnumItemType::None) {
            check.Problem("an item settings entry without a type (id \"{0}\") is left out", item.id);
            continue;
        }
        // The first entry of a type wins, the same choice ItemsSettings::Initialize makes.
        if (!seen.insert(item.type).second) {
            check.Problem("a second settings entry of {0} is left out", EnumText(item.type));
            continue;
        }
        // The keyword reader splits item texts at hyphens and the list converter splits at commas,
        // so an id holding either could never be matched as a whole. The type's own name replaces
        // it.
        if (item.id.empty() || item.id.find_first_of("-, ") != std::string::npos) {
            const std::string replacement = EnumText(item.type);
            check.Problem("{0} has the id \"{1}\", which item texts cannot name; using \"{2}\"", EnumText(item.type),
                          item.id, replacement);
            item.id = replacement;
        }
        // Both entries stay. A lookup by this id finds the one that comes first in the list.
        if (!ids.insert(item.id).second)
            check.Problem("the id \"{0}\" names two item types", item.id);
        // Settled before the padding below, which sizes the lists by maxLevel. A chain length of 0
        // with 4 sprites becomes 4; without sprites it becomes 1.
        if (item.maxLevel < 1) {
            const int32_t fallback = std::max<int32_t>(1, static_cast<int32_t>(item.sprites.size()));
            check.Problem("{0} has the chain length {1}; using {2}", item.id, item.maxLevel, fallback);
            item.maxLevel = fallback;
        }
        PadSprites(check, item.sprites, item.maxLevel, item.id, "sprites", false);
        PadSprites(check, item.spritesOpened, item.maxLevel, item.id, "spritesOpened", true);
        PadSprites(check, item.spritesEmpty, item.maxLevel, item.id, "spritesEmpty", true);
        PadSprites(check, item.spritesOnCooldown, item.maxLevel, item.id, "spritesOnCooldown", true);
        WarnAboutLookalikeLevels(check, item, sprites);
        kept.push_back(std::move(item));
    }
    settings.items = std::move(kept);
}

// Drops generator tables that cannot be run and unknown first items. An item that loses its last
// table is left with empty storedItems, the mark of an item that is no generator.
void CheckTables(Checker& check, ItemsSettings& settings, const ChainLengths& chains) {
    for (ItemSettings& item : settings.items) {
        std::erase_if(item.storedItems,
                      [&](const StoredItemsSettings& table) { return !IsRunnableTable(check, table, item, chains); });
        std::erase_if(item.firstStoredItems, [&](const ItemTypeAndLevel& first) {
            // An empty entry is kept without a report; only a named item that is not known is
            // removed.
            if (first.IsEmpty() || IsKnownItem(chains, first))
                return false;
            check.Problem("{0} gives {1} first, which is no known item; the entry is left out", item.id,
                          first.ToString());
            return true;
        });
    }
}

// Makes the list of active boards free of duplicates and never empty, gives each active board a
// configuration, and then checks the layouts of all configured boards, active or not.
void CheckFields(Checker& check, ItemsSettings& settings, const ChainLengths& chains) {
    std::vector<EnumField> active;
    for (EnumField field : settings.activeFields) {
        if (field == EnumField::None || field == EnumField::Any ||
            std::find(active.begin(), active.end(), field) != active.end()) {
            check.Problem("the board {0} cannot be active (again); it is left out", EnumText(field));
            continue;
        }
        active.push_back(field);
    }
    if (active.empty()) {
        check.Problem("no board is active; the main board is");
        active.push_back(EnumField::Main);
    }
    settings.activeFields = active;
    for (EnumField field : settings.activeFields)
        if (!settings.fields.count(field)) {
            check.Problem("the active board {0} has no configuration; it starts empty", EnumText(field));
            // The subscript creates the configuration, and setting its board at once keeps the
            // loop below from reporting a mismatch between key and content.
            settings.fields[field].field = field;
        }

    // Needs the grid repair done in Validate: a width of 0 would make the remainder below a
    // division by zero.
    const size_t width = static_cast<size_t>(settings.gridSize.x);
    const size_t capacity = width * static_cast<size_t>(settings.gridSize.y);
    for (auto& [field, config] : settings.fields) {
        if (config.field != field) {
            check.Problem("the configuration filed under {0} names the board {1}; it serves {0}", EnumText(field),
                          EnumText(config.field));
            config.field = field;
        }
        std::vector<StartCellSettings>& cells = config.startCells;
        // Rounds down to whole rows and caps at the grid. For 7 x 9, 60 cells become 56 and 66
        // become 63. A partial row has no place in the layout: with 60 cells there are 8 rows, and
        // entry 56 would land in row 8 - 1 - 8 = -1.
        const size_t whole = std::min(capacity, cells.size() - cells.size() % width);
        if (whole != cells.size()) {
            check.Problem("the start layout of {0} has {1} cells, not whole rows of {2} within {3}; the first {4} are "
                          "used",
                          EnumText(field), cells.size(), width, capacity, whole);
            cells.resize(whole);
        }
        bool anyClosed = false;
        for (size_t i = 0; i < cells.size(); ++i) {
            StartCellSettings& cell = cells[i];
            if (cell.item == EnumItemType::None)
                continue;
            const bool knownState = cell.accessState == EnumItemAccessState::Opened ||
                                    cell.accessState == EnumItemAccessState::Locked ||
                                    cell.accessState == EnumItemAccessState::Closed;
            if (!IsKnownItem(chains, {cell.item, cell.level}) || !knownState) {
                check.Problem("start cell {0} of {1} holds {2} in state {3}, which cannot be placed; it stays empty", i,
                              EnumText(field), ItemTypeAndLevel(cell.item, cell.level).ToString(),
                              EnumText(cell.accessState));
                // The cell is blanked and not erased, because its index gives its position;
                // erasing it would shift all the cells after it.
                cell = StartCellSettings();
                continue;
            }
            // Reached only by cells that can be placed, so a rejected fog cell does not ask for
            // fog pictures.
            anyClosed = anyClosed || cell.accessState == EnumItemAccessState::Closed;
        }
        if (anyClosed && config.closedItemSprites.empty())
            check.Problem("the start layout of {0} has items in fog but the board has no fog pictures",
                          EnumText(field));
    }
}

// Removes recipes that name an unknown item among their ingredients or results. The single result
// may be empty, but entries of the two lists may not.
void CheckRecipes(Checker& check, std::vector<RecipeSettings>& recipes, const ChainLengths& chains, const char* owner) {
    std::erase_if(recipes, [&](const RecipeSettings& recipe) {
        bool known = recipe.result.IsEmpty() || IsKnownItem(chains, recipe.result);
        for (const ItemTypeAndLevel& item : recipe.ingredients)
            known = known && IsKnownItem(chains, item);
        for (const ItemTypeAndLevel& item : recipe.results)
            known = known && IsKnownItem(chains, item);
        if (!known)
            check.Problem("the {0} recipe \"{1}\" names an unknown item; it is left out", owner, recipe.name);
        return !known;
    });
}

// Guards lists whose readers fall back to the last entry for high levels. With no entries, an
// index such as min(level, count) - 1 would be -1.
void KeepNonEmpty(Checker& check, std::vector<int32_t>& list, const char* name) {
    if (!list.empty())
        return;
    check.Problem("{0} is empty; 0 stands in", name);
    list.push_back(0);
}

void CheckTuning(Checker& check, ItemsSettings& settings, const ChainLengths& chains) {
    KeepNonEmpty(check, settings.coinsForSellingItems, "coinsForSellingItems");
    KeepNonEmpty(check, settings.coinsForSellingEmptyItems, "coinsForSellingEmptyItems");
    // The list matters only when the settings hold this item type, so its absence is otherwise not
    // reported.
    if (chains.count(EnumItemType::Gnome))
        KeepNonEmpty(check, settings.gnomeCooldownBoosters, "gnomeCooldownBoosters");
    const std::vector<int32_t>& thresholds = settings.generatorTimeLeftForSkipCooldownCost;
    // Reported but left as it is: prices belong to thresholds by position, so sorting the
    // thresholds alone would pair them differently.
    if (!std::is_sorted(thresholds.begin(), thresholds.end()))
        check.Problem("generatorTimeLeftForSkipCooldownCost is not in ascending order");
    std::vector<int32_t>& costs = settings.generatorSkipCooldownCostInEmeralds;
    if (costs.size() != thresholds.size() + 1) {
        check.Problem("generatorSkipCooldownCostInEmeralds needs {0} prices, one per threshold and one more; it has "
                      "{1}",
                      thresholds.size() + 1, costs.size());
        // Fills missing prices with the last one and cuts surplus ones. With 3 thresholds, the
        // prices 5 and 10 become 5, 10, 10, 10.
        costs.resize(thresholds.size() + 1, costs.empty() ? 0 : costs.back());
    }
    // Written as a negated comparison so that NaN is replaced too, which a test for <= 0 would let
    // through.
    if (!(settings.itemsMovementSpeed > 0)) {
        check.Problem("itemsMovementSpeed must be positive, not {0}; using 2000", settings.itemsMovementSpeed);
        settings.itemsMovementSpeed = 2000.0f;
    }
    CheckRecipes(check, settings.mortar.recipes, chains, "mortar");
    CheckRecipes(check, settings.mandrake.recipes, chains, "mandrake");
    // Both merged items and the result must be known; a pack may end up with no recipes and still
    // stays in the list.
    for (UniqueMatchRecipesPackSettings& pack : settings.uniqueMatchRecipesPacks)
        std::erase_if(pack.recipes, [&](const UniqueMatchRecipe& recipe) {
            const bool known = IsKnownItem(chains, recipe.item1) && IsKnownItem(chains, recipe.item2) &&
                               IsKnownItem(chains, recipe.resultItem);
            if (!known)
                check.Problem("the special merge {0} + {1} names an unknown item; it is left out",
                              recipe.item1.ToString(), recipe.item2.ToString());
            return !known;
        });
}

} // namespace

// Compares the main sprites of each level with those of the later levels, first by name and then,
// given a table, by what the two names draw. The sprite variants are not compared.
std::vector<LookalikeLevels> ItemsSettingsValidator::FindLookalikeLevels(const ItemSettings& item,
                                                                         const platform::render::SpriteTable* table) {
    std::vector<LookalikeLevels> found;
    const std::vector<std::string>& sprites = item.sprites;
    for (size_t a = 0; a < sprites.size(); ++a) {
        for (size_t b = a + 1; b < sprites.size(); ++b) {
            bool same = sprites[a] == sprites[b];
            if (!same && table) {
                const platform::render::SpriteDefinition* first = table->Find(sprites[a]);
                const platform::render::SpriteDefinition* second = table->Find(sprites[b]);
                // Both names must be found in the table; a name without a definition matches only
                // an identical name.
                same = first && second && first->SameDrawing(*second);
            }
            if (same) {
                found.push_back({static_cast<int32_t>(a + 1), static_cast<int32_t>(b + 1), sprites[a], sprites[b]});
                // Each level is paired with its nearest later twin only, so three equal levels
                // give 1 and 2, then 2 and 3, but not 1 and 3.
                break;
            }
        }
    }
    return found;
}

int ItemsSettingsValidator::Validate(ItemsSettings& settings, const std::string& sourceName) {
    return Validate(settings, sourceName, &platform::render::SpriteTable::Default());
}

// The order of the steps matters: the grid before the layouts that are divided by its width, and
// the items before the chain lengths taken from them. Without a sprite table, lookalikes are found
// by name alone.
int ItemsSettingsValidator::Validate(ItemsSettings& settings, const std::string& sourceName,
                                     const platform::render::SpriteTable* sprites) {
    Checker check(sourceName);
    // One bad side replaces both, so 0 x 12 becomes 7 x 9.
    if (settings.gridSize.x < 1 || settings.gridSize.y < 1) {
        check.Problem("the grid of {0} x {1} cells has no cells; using 7 x 9", settings.gridSize.x,
                      settings.gridSize.y);
        settings.gridSize = {7, 9};
    }
    CheckItems(check, settings, sprites);
    // Built from the cleaned items, so that a reference to a dropped type or to a level beyond a
    // corrected chain counts as unknown.
    ChainLengths chains;
    for (const ItemSettings& item : settings.items)
        chains.emplace(item.type, item.maxLevel);
    CheckTables(check, settings, chains);
    CheckFields(check, settings, chains);
    CheckTuning(check, settings, chains);
    return check.Count();
}

} // namespace Items::Settings

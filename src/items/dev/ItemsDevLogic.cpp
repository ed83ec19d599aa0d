/*
 * Registers four console commands on awake and removes them on destruction. Add and Chest split
 * the typed text and pass a level and a name on to AddItem or AddItemToChest, which can also be
 * called directly. The methods that touch the board ask Refusal first and return its text if there
 * is any, so _items is used only once it is known to be there. Failures come back as reply text
 * too.
 */
#include "items/dev/ItemsDevLogic.h"

#include "items/data/ItemData.h"
#include "items/data/ItemSpawnData.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemSettings.h"
#include "items/settings/ItemKeywordReader.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace Items::Logic {

using Data::EnumItemType;

namespace {

constexpr const char* AddHelp = "Adds a level 1 item to the field. Example: add caldron\n"
                                "Adds item to the field. Example: add 6 caldron";
constexpr const char* ChestHelp = "Adds item to the chest at active field. Example: chest 6 caldron";
constexpr const char* CooldownsHelp = "Skips cooldowns of all items";
constexpr const char* MortarHelp = "Enables mortar logic";

// The whole text has to be a number: "6" gives 6, while "6x" stops at the x and fails. A minus
// sign is accepted, so the level may come out below 1.
bool ParseLevel(const std::string& text, int32_t& level) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The first word and the rest of the text.
std::pair<std::string, std::string> FirstWord(const std::string& args) {
    // Leading white space is dropped, and the rest keeps its inner spaces: "6 red apple" gives "6"
    // and "red apple". With a single word the rest stays empty, which the callers test for.
    std::istringstream words(args);
    std::string first;
    words >> first;
    std::string rest;
    std::getline(words >> std::ws, rest);
    return {first, rest};
}

} // namespace

void ItemsDevLogic::OnAwake() {
    platform::DebugConsole& console = GetEngine().Console();
    console.Register("add", AddHelp, [this](const std::string& args) { return Add(args); });
    console.Register("chest", ChestHelp, [this](const std::string& args) { return Chest(args); });
    console.Register("cooldowns", CooldownsHelp, [this](const std::string&) { return SkipCooldowns(); });
    console.Register("mortar", MortarHelp, [this](const std::string&) { return EnableMortar(); });
}

void ItemsDevLogic::OnDestroyed() {
    platform::DebugConsole& console = GetEngine().Console();
    // These names have to match the ones in OnAwake. The handlers capture this, so a command left
    // registered would call into a destroyed component.
    for (const char* command : {"add", "chest", "cooldowns", "mortar"})
        console.Unregister(command);
}

// Developer mode is judged before the board, so outside it the reply is the same whether or not a
// board exists.
std::string ItemsDevLogic::Refusal() const {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    if (!_items)
        return "The board is not available";
    return {};
}

// A number counts as a level only when a name follows it: "6 caldron" asks for level 6, but "6"
// alone is looked up as an item name at level 1. Two words that do not start with a number, such
// as "red caldron", get the usage text.
std::string ItemsDevLogic::Add(const std::string& args) {
    const auto [first, rest] = FirstWord(args);
    int32_t level = 0;
    if (!rest.empty() && ParseLevel(first, level))
        return AddItem(level, rest);
    if (first.empty() || !rest.empty())
        return "Usage: add <item> or add <level> <item>";
    return AddItem(first);
}

// Unlike in Add, the level is required here: "caldron" alone gets the usage text.
std::string ItemsDevLogic::Chest(const std::string& args) {
    const auto [first, rest] = FirstWord(args);
    int32_t level = 0;
    if (rest.empty() || !ParseLevel(first, level))
        return "Usage: chest <level> <item>";
    return AddItemToChest(level, rest);
}

// Uses _items without a check, so call it only after Refusal has returned empty. The callers take
// None to mean an unknown name.
EnumItemType ItemsDevLogic::ToItemType(const std::string& itemName) const {
    return Items::Settings::ItemKeywordReader(&_items->settings).ToItemType(itemName);
}

std::string ItemsDevLogic::AddItem(const std::string& itemName) {
    return AddItem(1, itemName);
}

std::string ItemsDevLogic::AddItem(int32_t level, const std::string& itemName) {
    if (std::string refusal = Refusal(); !refusal.empty())
        return refusal;
    ItemsFeature& items = *_items;
    // The cell is looked for before the name is read, so on a full board even a misspelt name is
    // answered with "No free cells".
    Refs::CellRefs* cell = items.GetFreeCell(items.field);
    if (!cell)
        return "No free cells";
    const EnumItemType type = ToItemType(itemName);
    if (type == EnumItemType::None)
        return "No items of type " + itemName;
    // The first settings entry of the type decides the top level. If the type has no entry this
    // stays 0, and every level is then refused as either below 1 or above 0.
    int32_t maxLevel = 0;
    for (const Settings::ItemSettings& item : items.settings.items)
        if (item.type == type) {
            maxLevel = item.maxLevel;
            break;
        }
    if (level < 1 || level > maxLevel)
        return fmt::format("Incorrect level {0}", level);
    auto data = std::make_shared<Data::ItemData>(Data::ItemTypeAndLevel(type, level), items.field, cell->position,
                                                 Data::EnumItemAccessState::Opened);
    items.AddItemInSpawnOrder(
        std::make_shared<Data::ItemSpawnData>(data, Data::EnumItemSpawnReason::DebugConsole, 0.0f));
    return "Item was spawned!";
}

std::string ItemsDevLogic::AddItemToChest(int32_t level, const std::string& itemName) {
    if (std::string refusal = Refusal(); !refusal.empty())
        return refusal;
    const EnumItemType type = ToItemType(itemName);
    if (type == EnumItemType::None)
        return "No items of type " + itemName;
    // The empty vector of zones selects the constructor that takes a zone list, so the batch is
    // marked as animated although it names no zone to start from.
    _items->PostChestBatch(Data::ItemsToChestTransaction(std::vector<Data::ItemTypeAndLevel>{{type, level}},
                                                         _items->field, std::vector<platform::Rect>{}));
    return "Item added to chest!";
}

std::string ItemsDevLogic::SkipCooldowns() {
    if (std::string refusal = Refusal(); !refusal.empty())
        return refusal;
    // Clears the last use of each item that has data, whatever its type; null entries and views
    // without data are passed over.
    for (Refs::ItemRefs* item : *_items->items)
        if (item && item->record->data)
            item->record->data->lastUseTicks = 0;
    return "Cooldowns were skipped!";
}

std::string ItemsDevLogic::EnableMortar() {
    if (std::string refusal = Refusal(); !refusal.empty())
        return refusal;
    // The running game's copy of the settings: the packaged asset keeps its value for the next start.
    _items->settings.mortar.enabled = true;
    return "Mortar was enabled!";
}

} // namespace Items::Logic

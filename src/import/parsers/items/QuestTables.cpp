/*
 * Builds quests and order rewards from four tables. The quests table is written straight to a JSON
 * file as a list of typed parts, while the daily quests, orders rewards and main quests tables
 * fill lists in the shared settings and mark them dirty. Main and daily quests are parsed apart,
 * and each of the two parsers rebuilds the joined quests list from both. All four collect their
 * results in local lists first and store them only if no error was logged, so a failed parse
 * leaves the earlier data in place.
 */
#include "import/parsers/items/QuestTables.h"
#include "common/TextParts.h"

#include "common/StringExtensions.h"
#include "shop/data/EnumCharacter.h"
#include "meta/tasks/TaskData.h"
#include "tools/StringToTypeConverter.h"
#include "import/SettingsStore.h"
#include "import/parsers/items/ItemTableCells.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <set>

namespace Tools::Import {

using namespace ItemTables;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Quests::Settings::QuestSettings;
using Room::Data::EnumCharacter;

// "level_12" gives 12. The word is matched with its case, parts after the number are ignored, and
// the level must lie within 0 to 65535 to fit its 16-bit field. On failure result is left as it
// was.
bool ReachLevelQuestDataConverter::TryConvert(std::string_view rawData, QuestReachLevel& result) const {
    const std::vector<std::string> parts = Split(rawData, '_', false, false);
    int level = 0;
    if (parts.size() < 2 || parts[0] != "level" || !ParseInvariantInt(parts[1], level) || level < 0 ||
        level > std::numeric_limits<uint16_t>::max())
        return false;
    result.levelRequired = static_cast<uint16_t>(level);
    return true;
}

namespace {

// The braces form a list of pairs that each begin with a string, which nlohmann turns into an
// object; ordered_json keeps level ahead of type in the text. The type is stored as its number, so
// renumbering the enumeration would change what written files mean.
nlohmann::ordered_json ItemJson(const ItemTypeAndLevel& item) {
    return {{"level", item.level}, {"type", static_cast<int32_t>(item.type)}};
}

// A character by member name (case ignored) or number; None for anything else.
EnumCharacter CharacterByName(std::string_view text) {
    return Extensions::StringExtensions::ToEnum<EnumCharacter>(text);
}

} // namespace

// Each row is checked in full before anything of it is added. A bad cell is logged and ends only
// its own row, so one run can report bad rows all over the table; a missing column or a repeated
// id ends the parse at once.
void QuestsTableParser::Parse(const Table& table, const ColumnMap& dataMap, const std::string&) {
    for (const char* column : {"id", "body", "character", "experience", "reward"})
        if (!dataMap.Has(column))
            throw TableStructureError(std::string("the column \"") + column + "\" is missing");
    const ReachLevelQuestDataConverter reachLevel;
    std::set<std::string> ids;
    nlohmann::ordered_json quests = nlohmann::ordered_json::array();

    for (size_t i = 0; i < dataMap.RowCount(); ++i) {
        const std::string row = std::to_string(ColumnMap::SpreadsheetRow(i));
        const std::string id = dataMap.At("id", i).value_or("");
        const std::string body = dataMap.At("body", i).value_or("");
        const std::string character = dataMap.At("character", i).value_or("");
        const std::string experience = dataMap.At("experience", i).value_or("");
        const std::string reward = dataMap.At("reward", i).value_or("");
        if (id.empty()) {
            LogError("id can't be empty. Exception on config line " + row);
            continue;
        }
        std::vector<ItemTypeAndLevel> items;
        QuestReachLevel level;
        // The body is tried as an item list first and as a level text second. An empty body skips
        // the first try and is refused by the second, so a quest always has a requirement.
        const bool byItems = !body.empty() && TryConvert(body, items);
        if (!byItems && !reachLevel.TryConvert(body, level)) {
            LogError("Invalid body at index " + row);
            continue;
        }
        const EnumCharacter giver = CharacterByName(character);
        if (giver == EnumCharacter::None) {
            LogError("Invalid character name at index " + row);
            continue;
        }
        // An empty cell means 0 experience; only a filled cell that is no integer is an error.
        int xp = 0;
        if (!experience.empty() && !ParseInvariantInt(experience, xp)) {
            LogCellError(table, id, "experience", experience);
            continue;
        }
        // With an empty reward cell this default item stays, and the reward part is still written
        // with it.
        ItemTypeAndLevel rewardItem;
        if (!reward.empty()) {
            const auto item = ItemText(StringToType(), reward);
            if (!item) {
                LogCellError(table, id, "reward", reward);
                continue;
            }
            rewardItem = *item;
        }
        // Ids are recorded only for rows that passed the checks above, so a rejected row does not
        // make a later one with the same id a duplicate.
        if (!ids.insert(id).second)
            throw TableStructureError("a second quest \"" + id + "\" in row " + row);

        nlohmann::ordered_json parts = nlohmann::ordered_json::array();
        // The requirement comes first and takes one of two forms, an item list or a level; the
        // character, experience and reward parts follow for every quest, in this fixed order.
        if (byItems) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const ItemTypeAndLevel& item : items)
                list.push_back(ItemJson(item));
            parts.push_back({{"kind", Tasks::QuestItemsRequiredData::Kind}, {"items", list}});
        } else {
            parts.push_back({{"kind", Tasks::QuestReachLevelData::Kind}, {"levelRequired", level.levelRequired}});
        }
        parts.push_back({{"kind", Tasks::QuestCharacterData::Kind}, {"character", static_cast<int32_t>(giver)}});
        parts.push_back({{"kind", Tasks::QuestExperienceRewardData::Kind}, {"xp", xp}});
        parts.push_back({{"kind", Tasks::QuestItemRewardData::Kind}, {"rewardableItem", ItemJson(rewardItem)}});
        quests.push_back({{"id", id}, {"parts", parts}});
    }
    if (ParseLoggedError())
        return;
    // The outcome has the shape type, then data with a quests array, each quest having an id and
    // its parts.
    const nlohmann::ordered_json file = {{"type", "QuestsDatabase"}, {"data", {{"quests", quests}}}};
    Store().WriteText(FilePath, SettingsStore::Pretty(file.dump()));
}

namespace {

// An item list cell: one entry per piece; a piece that names no item is reported under the quest's id.
std::vector<ItemTypeAndLevel> ItemList(const StringToTypeConverter& converter, const std::string& text,
                                       const std::function<void(const std::string&)>& bad) {
    std::vector<ItemTypeAndLevel> items;
    for (const std::string& piece : Split(text, ',', false, false)) {
        const auto item = ItemText(converter, piece);
        // Only a piece that names no item gets here; one without an integer level has already
        // thrown out of ItemText. The good pieces are still collected, but the logged error keeps
        // the caller from storing them.
        if (!item) {
            bad(piece);
            continue;
        }
        items.push_back(*item);
    }
    return items;
}

// Main quests come first, daily ones after. Both parsers that change one of the two lists have to
// call this, or the joined list would go stale.
std::vector<QuestSettings> Joined(const std::vector<QuestSettings>& main, const std::vector<QuestSettings>& daily) {
    std::vector<QuestSettings> all = main;
    all.insert(all.end(), daily.begin(), daily.end());
    return all;
}

} // namespace

// A row with a pack name opens a pack, and the rows below it without one add further quests to it.
// A pack with id p1 followed by two such rows gives daily_p1_1, daily_p1_2 and daily_p1_3. The
// levels range carries down on its own and is not reset by a new pack.
void DailyQuestsParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<DailyQuestRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<QuestSettings> daily;
    Common::Vec2Int range{0, 0};
    std::string packId, packName;
    int counter = 0;

    for (const DailyQuestRawData& row : rows) {
        // Comes before the levels are read, so a levels cell on a row without pack and items has
        // no effect.
        if (row.pack.empty() && row.items.empty())
            continue;
        if (!row.levels.empty()) {
            // Empty parts are dropped, so "5-10" gives 5 to 10, while "5" and "5-" both give 5 to
            // 5. Parts after the second are ignored.
            const std::vector<std::string> parts = Split(row.levels, '-', true, true);
            if (parts.empty())
                throw TableStructureError("the levels \"" + row.levels + "\" give no player level");
            const int low = RequireInt(parts[0], "a player level");
            range = {low, parts.size() > 1 ? RequireInt(parts[1], "a player level") : low};
            if (range.x > range.y)
                throw TableStructureError("the levels \"" + row.levels + "\" end below their start");
        }
        // The id is read only together with a pack name; on the other rows of the pack it is
        // ignored. Resetting the counter makes the numbering start at 1 again.
        if (!row.pack.empty()) {
            packId = row.id;
            packName = row.pack;
            counter = 0;
        }
        QuestSettings quest;
        quest.id = packId;
        // Set before the item cells are read, because the errors logged for them are reported
        // under this id.
        quest.questId = "daily_" + packId + "_" + std::to_string(counter + 1);
        quest.isDaily = true;
        quest.type = Quests::Data::EnumQuestType::Order;
        quest.character = EnumCharacter::Chimney;
        quest.pack = packName;
        quest.playerLevelsRange = range;
        quest.world = Worlds::Data::EnumWorld::Main;
        quest.text = DailyOrderText;
        quest.body = ItemList(StringToType(), row.items,
                              [&](const std::string& piece) { LogCellError(table, quest.questId, "items", piece); });
        // A number is an apple of that level; an order may also pay another item, written level-itemId.
        if (!row.apples.empty())
            for (const std::string& apple : Split(row.apples, ',', true, false)) {
                // The hyphen tells the two forms apart: "3" is an apple of level 3, while a text
                // with a hyphen is read as an item with its level in front.
                if (apple.find('-') == std::string::npos) {
                    quest.rewards.emplace_back(EnumItemType::Apple, RequireInt(apple, "an apple level"));
                } else if (const auto item = ItemText(StringToType(), apple)) {
                    quest.rewards.push_back(*item);
                } else {
                    LogCellError(table, quest.questId, "apples", apple);
                }
            }
        daily.push_back(std::move(quest));
        ++counter;
    }
    if (ParseLoggedError())
        return;
    auto& settings = Settings();
    // Moved in before the join, which reads the settings and not the local list. The main quests
    // stay as an earlier import left them.
    settings.dailyQuests = std::move(daily);
    settings.quests = Joined(settings.mainQuests, settings.dailyQuests);
    SettingsSetDirty();
}

// An id carries down to the rows below that leave it empty, so the days of one reward set can be
// listed under a single id.
void OrdersRewardsParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<OrdersRewardsRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<Quests::Settings::OrdersRewardsSettings> rewards;
    std::string current;
    for (const OrdersRewardsRawData& row : rows) {
        if (!row.id.empty())
            current = row.id;
        Quests::Settings::OrdersRewardsSettings entry;
        entry.id = current;
        entry.day = row.day;
        // The same cell is read twice, once as an item and once as a tool amount. Usually just one
        // reading finds a name, and the other leaves its None default, so the row is wrong only
        // when both are None.
        entry.reward = ItemText(StringToType(), row.reward_or_tool).value_or(ItemTypeAndLevel());
        entry.toolsAmounts = ToToolsAmount(row.reward_or_tool);
        if (entry.reward.type == EnumItemType::None && entry.toolsAmounts.tool == GoldenTools::Data::EnumTool::None)
            LogCellError(table, current + "-" + std::to_string(row.day), "reward", row.reward_or_tool);
        rewards.push_back(std::move(entry));
    }
    if (ParseLoggedError())
        return;
    Settings().ordersRewards = std::move(rewards);
    SettingsSetDirty();
}

namespace {

// not_show_at_room alone: every time of day; not_show_at_room=day&night: those times.
std::vector<Room::Data::EnumTime> NotShownTimes(const std::string& piece) {
    using Room::Data::EnumTime;
    // The caller passes the piece in lower case. "not_show_at_room=day&night" splits into two
    // parts and gives Day and Night; without an equals sign there is one part, which stands for
    // all three times.
    const std::vector<std::string> parts = Split(piece, '=', false, false);
    if (parts.size() < 2)
        return {EnumTime::Day, EnumTime::Evening, EnumTime::Night};
    std::vector<EnumTime> times;
    // A word that is no time of day is passed over without an error, so the list can end up empty.
    for (const std::string& word : Split(parts[1], '&', true, false))
        if (const EnumTime time = ToTime(word); time != EnumTime::None)
            times.push_back(time);
    return times;
}

} // namespace

// Each row makes one quest. A bad cell is logged but the row is read to its end, so several faults
// of one quest show up in a single run; the half-filled quest is never stored, because the logged
// error stops the parse before the settings are changed.
void QuestsParser::Parse(const Table& table, const ColumnMap&, const std::string& json) {
    std::vector<QuestRawData> rows;
    if (!ReadRows(table, json, rows))
        return;
    std::vector<QuestSettings> mainQuests;

    for (const QuestRawData& row : rows) {
        QuestSettings quest;
        quest.questId = row.id;
        // Makes the error callback for one column. The inner lambda copies column, since that
        // parameter is gone once the outer call returns; row and table are held by reference and
        // outlive the callback's use.
        const auto bad = [&](const char* column) {
            return [&table, &row, this, column](const std::string& piece) {
                LogCellError(table, row.id, column, piece);
            };
        };
        if (!row.body.empty())
            quest.body = ItemList(StringToType(), row.body, bad("body"));
        quest.type = ToQuestType(row.type);
        if (quest.type == Quests::Data::EnumQuestType::None)
            LogCellError(table, row.id, "type", row.type);
        quest.character = StringToTypeConverter::ToCharacter(row.character);
        if (quest.character == EnumCharacter::None)
            LogCellError(table, row.id, "character", row.character);
        // An empty world leaves the quest in the main world.
        if (!row.world.empty()) {
            // The world is checked only when given, unlike type and character, where an empty cell
            // is an error if it converts to None.
            quest.world = ToWorld(row.world);
            if (quest.world == Worlds::Data::EnumWorld::None)
                LogCellError(table, row.id, "world", row.world);
        }
        quest.experience = row.experience;
        quest.text = row.text;
        if (!row.reward.empty())
            quest.rewards = ItemList(StringToType(), row.reward, bad("reward"));

        // Balloons need all three cells; if one is empty, the others are ignored without an error.
        // The cells run in parallel: balloons "1-a,2-b" with costs "10,20" and discounted costs
        // "8,15" pair the second balloon with 20 and 15.
        if (!row.balloons.empty() && !row.balloon_costs.empty() && !row.balloon_costs_with_discount.empty()) {
            const auto balloons = Split(row.balloons, ',', false, false);
            const auto prices = Split(row.balloon_costs, ',', false, false);
            const auto discounted = Split(row.balloon_costs_with_discount, ',', false, false);
            // Must hold before the loop, which uses one index for all three lists.
            if (balloons.size() != prices.size() || balloons.size() != discounted.size()) {
                LogTableError(table, "Parameters quest id = " + row.id +
                                         " Length Mismatch! \n balloons.Length: " + std::to_string(balloons.size()) +
                                         ", balloonsPrices.Length: " + std::to_string(prices.size()) +
                                         ", balloonsPricesWithDiscount.Length: " + std::to_string(discounted.size()));
            } else {
                for (size_t k = 0; k < balloons.size(); ++k) {
                    const auto item = ItemText(StringToType(), balloons[k]);
                    if (!item) {
                        LogCellError(table, row.id, "balloon", balloons[k]);
                        continue;
                    }
                    int price = 0, withDiscount = 0;
                    if (!ParseInvariantInt(prices[k], price) || !ParseInvariantInt(discounted[k], withDiscount)) {
                        LogTableError(table, "Parameter Parse Exception: price: " + prices[k] +
                                                 ", priceWithDiscount: " + discounted[k]);
                        continue;
                    }
                    // The three lists grow together, and only after all three values were read, so
                    // the same index always means the same balloon.
                    quest.balloons.push_back(*item);
                    quest.prices.push_back(price);
                    quest.pricesWithDiscount.push_back(withDiscount);
                }
            }
        }
        // Only the not_show_at_room word is looked at; other words are passed over without an
        // error. The piece is put in lower case first, so neither the word nor its times depend on
        // case, and if the word is repeated the last one wins.
        if (!row.parameters.empty())
            for (const std::string& piece : Split(row.parameters, ',', true, false))
                if (const std::string lower = Common::Text::Lower(piece); lower.rfind("not_show_at_room", 0) == 0)
                    quest.notShowAtRoomAtTimes = NotShownTimes(lower);
        mainQuests.push_back(std::move(quest));
    }
    if (ParseLoggedError())
        return;
    auto& settings = Settings();
    // Stored before the join for the same reason as the daily quests, whose list is kept here
    // untouched.
    settings.mainQuests = std::move(mainQuests);
    settings.quests = Joined(settings.mainQuests, settings.dailyQuests);
    SettingsSetDirty();
}

} // namespace Tools::Import

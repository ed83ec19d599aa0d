// The quest tables: the quest data file (Quests/MainQuests.json, the quest library's database), the daily
// orders and the orders rewards, and the main quests (all three in Quests/QuestsSettings.json).
#pragma once

#include "meta/quests/QuestsSettings.h"
#include "import/ConcreteDataParser.h"
#include "import/DataConverter.h"

#include <cstdint>
#include <string>

namespace Tools::Import {

// A body of the form level_n: the player level a quest asks for.
struct QuestReachLevel {
    uint16_t levelRequired = 0;
};

class ReachLevelQuestDataConverter final : public TypedDataConverter<QuestReachLevel> {
public:
    std::string_view TypeName() const override { return "QuestReachLevelData"; }
    // "level_12": true with 12. Parts after the second are ignored; a first part other than "level" or a
    // level that is no 16-bit unsigned number gives false.
    bool TryConvert(std::string_view rawData, QuestReachLevel& result) const override;
};

// Columns "id", "body" (item texts, or level_n), "character", "experience" and "reward"; one quest per row,
// written in the form the quest library reads.
class QuestsTableParser final : public TableParser {
public:
    static constexpr const char* FilePath = "Quests/MainQuests.json";

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

struct DailyQuestRawData {
    std::string id, levels, pack, items, apples;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("levels", levels);
        v("pack", pack);
        v("items", items);
        v("apples", apples);
    }
};

struct OrdersRewardsRawData {
    std::string id;
    int day = 0;
    std::string reward_or_tool;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("day", day);
        v("reward_or_tool", reward_or_tool);
    }
};

struct QuestRawData {
    std::string id, body, type, character;
    int experience = 0;
    std::string reward, text, parameters, balloons, balloon_costs, balloon_costs_with_discount, world;
    template <class V> void Fields(V& v) {
        v("id", id);
        v("body", body);
        v("type", type);
        v("character", character);
        v("experience", experience);
        v("reward", reward);
        v("text", text);
        v("parameters", parameters);
        v("balloons", balloons);
        v("balloon_costs", balloon_costs);
        v("balloon_costs_with_discount", balloon_costs_with_discount);
        v("world", world);
    }
};

class DailyQuestsParser final : public ConcreteDataParser<Quests::Settings::QuestsSettings> {
public:
    // Every daily order is the chimney's, with this text.
    static constexpr const char* DailyOrderText = "quest_daily_order";
    DailyQuestsParser() : ConcreteDataParser(Quests::Settings::QuestsSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

class OrdersRewardsParser final : public ConcreteDataParser<Quests::Settings::QuestsSettings> {
public:
    OrdersRewardsParser() : ConcreteDataParser(Quests::Settings::QuestsSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// The main quests; the settings' quest list becomes the main quests followed by the daily orders.
class QuestsParser final : public ConcreteDataParser<Quests::Settings::QuestsSettings> {
public:
    QuestsParser() : ConcreteDataParser(Quests::Settings::QuestsSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import

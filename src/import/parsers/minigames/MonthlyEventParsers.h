// The monthly events' tables. Three tables build lookup files keyed by an id, which the events table then
// names: the reward tracks, the season pass's daily rewards and the event item's drop chances. The lookup
// files live beside the events' file (events/monthly/) and are read only by the importer; the events table,
// parsed after them, writes data/events/MonthlyEventsSettings.json, the file the game reads.
//
// A reward cell lists currencies (Coins, Emeralds, Energy, Experience, Stars) or item texts ("3-Apple")
// separated by ","; its count cell lists the counts at the same places. Every bad cell is logged with its
// spreadsheet row; a table with a bad cell changes nothing.
#pragma once

#include "events/monthly-event/MonthlyEventSettings.h"
#include "import/ConcreteDataParser.h"

#include <map>
#include <string>
#include <vector>

namespace Tools::Import::MiniGames {

// The reward tracks by id, each step in order.
struct MonthlyEventRewardConfig {
    static constexpr const char* File = "events/monthly/MonthlyEventRewardConfig.json";
    std::map<std::string, std::vector<MonthlyEvent::Settings::MonthlyEventRewardSettings>> Rewards;
    template <class V> void Fields(V& v) { v("Rewards", Rewards); }
};

// The season pass's daily rewards by id, in day order.
struct DailyRewardsSettings {
    static constexpr const char* File = "events/monthly/DailyRewardsSettings.json";
    std::map<std::string, std::vector<MonthlyEvent::Settings::DailyRewardData>> Rewards;
    template <class V> void Fields(V& v) { v("Rewards", Rewards); }
};

// The event item's drop chances by id.
struct ProbabilitiesCreateItemsSettings {
    static constexpr const char* File = "events/monthly/ProbabilitiesCreateItemsSettings.json";
    std::map<std::string, MonthlyEvent::Settings::ProbabilityCreateItem> Items;
    template <class V> void Fields(V& v) { v("Items", Items); }
};

struct MonthlyEventRewardRawData {
    std::string id;
    int targetReward = 0;
    int number = 0;
    std::string simpleRewards;
    std::string simpleRewardsCount;
    std::string seasonPassRewards;
    std::string seasonPassCount;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("targetReward", targetReward);
        v("number", number);
        v("simpleRewards", simpleRewards);
        v("simpleRewardsCount", simpleRewardsCount);
        v("seasonPassRewards", seasonPassRewards);
        v("seasonPassCount", seasonPassCount);
    }
};

struct MonthlyEventDailyRewardRawData {
    std::string id;
    int day = 0;
    std::string reward;
    std::string count;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("day", day);
        v("reward", reward);
        v("count", count);
    }
};

struct MonthlyEventProbabilityRawData {
    std::string id;
    int startLevel = 0;
    int endLevel = 0;
    std::string probability;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("startLevel", startLevel);
        v("endLevel", endLevel);
        v("probability", probability);
    }
};

struct MonthlyEventRawData {
    std::string id;
    std::string start;
    std::string end;
    int seasonPassCountInventorySlot = 0;
    std::string itemId;
    std::string purchaseKeySeasonPass;
    std::string itemProgress;
    std::string idRewards;
    std::string idsProbabilities;
    std::string idDailyRewards;
    std::string termNameEvent;
    int minPlayerLevel = 0;
    std::string startDialogId;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("start", start);
        v("end", end);
        v("seasonPassCountInventorySlot", seasonPassCountInventorySlot);
        v("itemId", itemId);
        v("purchaseKeySeasonPass", purchaseKeySeasonPass);
        v("itemProgress", itemProgress);
        v("idRewards", idRewards);
        v("idsProbabilities", idsProbabilities);
        v("idDailyRewards", idDailyRewards);
        v("termNameEvent", termNameEvent);
        v("minPlayerLevel", minPlayerLevel);
        v("startDialogId", startDialogId);
    }
};

// The reward list of a reward cell and its count cell (see above), appended to rewards; the pieces that
// are bad (neither a currency nor a known item, a count that is not a whole positive number, a filled reward
// cell without counts) are appended to badPieces.
void ReadRewardList(const StringToTypeConverter& stringToType, const std::string& rawReward,
                    const std::string& rawCountReward, std::vector<Items::Data::ItemWithCount>& rewards,
                    std::vector<std::string>& badPieces);

// A parser of a table with reward lists.
template <class T> class RewardListParser : public ConcreteDataParser<T> {
protected:
    using ConcreteDataParser<T>::ConcreteDataParser;

    // Logs every bad piece naming the row id and the column.
    void ParseReward(const std::string& rawReward, const std::string& rawCountReward,
                     std::vector<Items::Data::ItemWithCount>& rewards, const Table& table, const std::string& id,
                     const std::string& nameField) {
        std::vector<std::string> bad;
        ReadRewardList(this->StringToType(), rawReward, rawCountReward, rewards, bad);
        for (const std::string& piece : bad)
            this->LogCellError(table, id, nameField, piece);
    }
};

class MonthlyEventRewardsParser final : public RewardListParser<MonthlyEventRewardConfig> {
public:
    MonthlyEventRewardsParser() : RewardListParser(MonthlyEventRewardConfig::File) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

class MonthlyEventDailyRewardsParser final : public RewardListParser<DailyRewardsSettings> {
public:
    MonthlyEventDailyRewardsParser() : RewardListParser(DailyRewardsSettings::File) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

class MonthlyEventProbabilityParser final : public ConcreteDataParser<ProbabilitiesCreateItemsSettings> {
public:
    MonthlyEventProbabilityParser() : ConcreteDataParser(ProbabilitiesCreateItemsSettings::File) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

class MonthlyEventParser final : public ConcreteDataParser<MonthlyEvent::Settings::MonthlyEventsSettings> {
public:
    MonthlyEventParser() : ConcreteDataParser(MonthlyEvent::Settings::MonthlyEventsSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import::MiniGames

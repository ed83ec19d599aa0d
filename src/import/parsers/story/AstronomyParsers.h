// The astronomy event's tables: the task pool with its draw weights, the start tasks, the generator task
// sets, the collections of the astronomy board, the event's timing and the generator upgrades.
#pragma once

#include "events/astronomy/AstronomySettings.h"
#include "import/ConcreteDataParser.h"

#include <string>
#include <vector>

namespace Tools::Import::Story {

// Collections table: one row per collected item type ("id" = its item id, "value" = the reward in
// emeralds, or "currency" to name another currency); the row "all" is the bonus for completing them all.
class AstronomyCollectionsParser final : public ConcreteDataParser<Astronomy::Settings::AstronomyCollectionsSettings> {
public:
    AstronomyCollectionsParser()
        : ConcreteDataParser(Astronomy::Settings::AstronomyCollectionsSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// Parameters table: "StartEvent" (minutes from the last event to the door) and "DurationEvent" (minutes a
// run lasts).
class AstronomyParametersParser final : public ConcreteDataParser<Astronomy::Settings::AstronomySettings> {
public:
    AstronomyParametersParser() : ConcreteDataParser(Astronomy::Settings::AstronomySettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// Upgrades table: a generator on the first row of each upgrade, one resource per row.
class AstronomyUpgradesParser final : public ConcreteDataParser<Astronomy::Settings::AstronomyUpgradesSettings> {
public:
    AstronomyUpgradesParser() : ConcreteDataParser(Astronomy::Settings::AstronomyUpgradesSettings::PackagedPath) {}

    struct Row {
        std::string generator;
        std::string resource;
        uint16_t quantity = 0;
        uint8_t price_for_one = 0;
        template <class V> void Fields(V& v) {
            v("generator", generator);
            v("resource", resource);
            v("quantity", quantity);
            v("price_for_one", price_for_one);
        }
    };

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    // The rows of one upgrade into one pack appended to upgrades (nothing when the rows name no generator).
    void HandleData(const Table& table, const std::vector<std::pair<int, Row>>& rows,
                    std::vector<Astronomy::Settings::AstronomyUpgradePackSettings>& upgrades);
};

} // namespace Tools::Import::Story

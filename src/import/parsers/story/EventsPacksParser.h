// The story script's table: one row per story step. "pack" opens a pack (a story day) on its first step,
// "id" names the step, and three keyword cells say when the step fires ("conditions"), what it does
// ("results") and what holds for its pack ("parameters"). Entries of a cell are separated by ","; each is
// a key, "_" and its value ("dialog_002-01", "pack_d002-m|d002-x_30").
#pragma once

#include "meta/events/EventsSettings.h"
#include "import/ConcreteDataParser.h"

#include <string>

namespace Tools::Import::Story {

class EventsPacksParser final : public ConcreteDataParser<Events::Settings::EventsSettings> {
public:
    EventsPacksParser() : ConcreteDataParser(Events::Settings::EventsSettings::PackagedPath) {}

    struct Row {
        std::string pack;
        std::string id;
        std::string conditions;
        std::string results;
        std::string parameters;
        template <class V> void Fields(V& v) {
            v("pack", pack);
            v("id", id);
            v("conditions", conditions);
            v("results", results);
            v("parameters", parameters);
        }
    };

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    void ParseConditions(const Table& table, Events::Settings::EventSettings& step, const Row& row);
    void ParseResults(const Table& table, Events::Settings::EventSettings& step, const Row& row);
    void ParseParameters(const Table& table, Events::Settings::EventsPackSettings& pack, const Row& row);
};

} // namespace Tools::Import::Story

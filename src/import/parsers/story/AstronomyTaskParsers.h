// The astronomy event's task tables: the pool of random tasks with the generators' draw weights, one table
// of tasks per generator set, and the start table (the first tasks of a run and the fixed tasks of the
// Weather, Maps and Tools generators).
#pragma once

#include "events/astronomy/AstronomySettings.h"
#include "import/ConcreteDataParser.h"

#include <string>
#include <vector>

namespace Tools::Import::Story {

// A row of the generator and start tables.
struct AstronomyTaskRow {
    std::string level; // the generator, an item text
    std::string task;  // the item asked for
    int points = 0;
    int exp = 0;
    int coins = 0;
    float quantity = 0;
    std::string New; // an item the generator brings
    std::string statics[21]; // weather1..7, maps1..7, tools1..7

    static const char* StaticColumn(size_t index);

    template <class V> void Fields(V& v) {
        v("level", level);
        v("task", task);
        v("points", points);
        v("exp", exp);
        v("coins", coins);
        v("quantity", quantity);
        v("New", New);
        for (size_t i = 0; i < 21; ++i)
            v(StaticColumn(i), statics[i]);
    }
};

// The reduced task table: "level" (the generator, written once above its tasks), "task", "points", "exp",
// "coins", "quantity" (the task's weight; a generator's weight is the sum of its tasks').
class AstronomyTaskParser final : public ConcreteDataParser<Astronomy::Settings::AstronomyTasksSettings> {
public:
    AstronomyTaskParser() : ConcreteDataParser(Astronomy::Settings::AstronomyTasksSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

// One generator set's table, stored under the parser's id: a row with "level" and a "task" opens a
// generator, every row with a "task" adds a task to the generator above, and "New" (also on a row without a
// task) lists the items the generator brings.
class GeneratorsTasksForAstronomyParser final
    : public ConcreteDataParser<Astronomy::Settings::AstronomyTasksSettings> {
public:
    explicit GeneratorsTasksForAstronomyParser(std::string id)
        : ConcreteDataParser(Astronomy::Settings::AstronomyTasksSettings::PackagedPath), _id(std::move(id)) {}

    // The task of a row, for the generator; false (logged) when the row's task names no item.
    bool ParseTask(const Table& table, Items::Data::ItemTypeAndLevel generator,
                   std::vector<Astronomy::Settings::AstronomyTaskSettings>& tasks, const AstronomyTaskRow& row,
                   int lineId) const;

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    std::string _id;
};

// The start table: each row with a "task" is a first task of a run, for the row's own "level"; the columns
// weather1..7, maps1..7 and tools1..7 list the fixed tasks of those generators and levels.
class StartTasksForAstronomyParser final : public ConcreteDataParser<Astronomy::Settings::AstronomyTasksSettings> {
public:
    StartTasksForAstronomyParser() : ConcreteDataParser(Astronomy::Settings::AstronomyTasksSettings::PackagedPath) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import::Story

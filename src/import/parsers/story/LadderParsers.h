// The events' star ladders: one row per step with "id" (the step's order key), "points" (the stars it
// costs), "prize" (the items it pays, "2-Apple,1-Herb") and "count" (the multiplier shown on its slot).
// EventsRewardsParser serves the astronomy event (an empty count is 1); XmasProgressRewardsParser the
// Christmas event and the bakery (every cell required). Both replace the event's ladder as a whole.
#pragma once

#include "events/game-events/EventRewardData.h"
#include "import/TableParser.h"

#include <string>
#include <vector>

namespace Tools::Import::Story {

// Where a ladder goes: a settings file and the record's ladder member.
class LadderTarget {
public:
    virtual ~LadderTarget() = default;
    // Replaces the ladder in the file (as this run sees it) and writes the file.
    virtual void Write(SettingsStore& store, ImportLog& log,
                       const std::vector<GameEvents::Data::EventRewardPtr>& ladder) const = 0;
};

class EventsRewardsParser final : public TableParser {
public:
    explicit EventsRewardsParser(std::unique_ptr<LadderTarget> target) : _target(std::move(target)) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    std::unique_ptr<LadderTarget> _target;
};

class XmasProgressRewardsParser final : public TableParser {
public:
    explicit XmasProgressRewardsParser(std::unique_ptr<LadderTarget> target) : _target(std::move(target)) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    std::unique_ptr<LadderTarget> _target;
};

// The ladders of our events: the astronomy tasks' event rewards, the Christmas rewards, the bakery's menu
// rewards.
std::unique_ptr<LadderTarget> AstronomyLadder();
std::unique_ptr<LadderTarget> XmasLadder();
std::unique_ptr<LadderTarget> BakeryLadder();

} // namespace Tools::Import::Story

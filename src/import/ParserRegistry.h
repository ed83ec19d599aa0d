// The table parsers by the name a spreadsheet's table list gives them. Each group of tables registers its
// parsers in its own function; AllTableParsers() holds every group.
#pragma once

#include "import/TableParser.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tools::Import {

class ParserRegistry {
public:
    using Factory = std::function<std::unique_ptr<TableParser>()>;

    // A second parser under one name is refused (false).
    bool Add(std::string name, Factory factory);
    // A new parser of that name, or null.
    std::unique_ptr<TableParser> Make(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

// The groups (one file each under parsers/).
void RegisterBaseTableParsers(ParserRegistry& registry);     // levels, global parameters, localisation
void RegisterItemTableParsers(ParserRegistry& registry);     // generators, board start, selling, quests, shop tables
// dialogs, story packs, bakery, astronomy, Christmas, ladders
void RegisterStoryTableParsers(ParserRegistry& registry);
void RegisterMiniGameTableParsers(ParserRegistry& registry); // dungeons, golden rewards, alchemy, solitaire, monthly

ParserRegistry AllTableParsers();

} // namespace Tools::Import

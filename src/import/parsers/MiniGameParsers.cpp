/*
 * Registers factories for the mini-game tables' parsers, using one template for parsers that need
 * no constructor arguments.
 */
#include "import/ParserRegistry.h"
#include "import/parsers/minigames/AlchemyParser.h"
#include "import/parsers/minigames/DungeonParsers.h"
#include "import/parsers/minigames/MonthlyEventParsers.h"
#include "import/parsers/minigames/SolitaireParser.h"

namespace Tools::Import {

namespace {

// Builds the P chosen at compile time each time the factory runs, so two runs never share a parser
// object.
template <class P> void AddParser(ParserRegistry& registry, const char* name) {
    registry.Add(name, [] { return std::make_unique<P>(); });
}

} // namespace

// The using-directive stays inside the function, so the MiniGames names are found here without
// entering the rest of Tools::Import.
void RegisterMiniGameTableParsers(ParserRegistry& registry) {
    using namespace MiniGames;
    AddParser<DungeonsParser>(registry, "DungeonsParser");
    AddParser<DungeonGoldenRewardsParser>(registry, "DungeonGoldenRewardsParser");
    AddParser<AlchemyParser>(registry, "AlchemyParser");
    AddParser<SolitaireParser>(registry, "SolitaireParser");
    AddParser<MonthlyEventRewardsParser>(registry, "MonthlyEventRewardsParser");
    AddParser<MonthlyEventDailyRewardsParser>(registry, "MonthlyEventDailyRewardsParser");
    AddParser<MonthlyEventProbabilityParser>(registry, "MonthlyEventProbabilityParser");
    AddParser<MonthlyEventParser>(registry, "MonthlyEventParser");
}

} // namespace Tools::Import

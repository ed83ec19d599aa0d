/*
 * Registers the story and event tables' parsers under the names the registry will know them by.
 * Most factories default-construct their parser, while the generator tasks and the reward ladders
 * get an argument that tells which event's data they serve. Those arguments are created inside the
 * lambdas, when a parser is made and not when it is registered.
 */
#include "import/ParserRegistry.h"
#include "import/parsers/story/AstronomyParsers.h"
#include "import/parsers/story/AstronomyTaskParsers.h"
#include "import/parsers/story/BakeryParsers.h"
#include "import/parsers/story/DialogsParser.h"
#include "import/parsers/story/EventsPacksParser.h"
#include "import/parsers/story/LadderParsers.h"
#include "import/parsers/story/XmasParsers.h"

#include <memory>

namespace Tools::Import {

// The factories capture nothing, so they stay valid after this function returns.
void RegisterStoryTableParsers(ParserRegistry& registry) {
    using namespace Story;
    registry.Add("AstronomyTaskParser", [] { return std::make_unique<AstronomyTaskParser>(); });
    // Our one generator set.
    registry.Add("GeneratorsTasksForAstronomyParser",
                 [] { return std::make_unique<GeneratorsTasksForAstronomyParser>("astronomy_generators"); });
    registry.Add("StartTasksForAstronomyParser", [] { return std::make_unique<StartTasksForAstronomyParser>(); });
    registry.Add("AstronomyCollectionsParser", [] { return std::make_unique<AstronomyCollectionsParser>(); });
    registry.Add("AstronomyParametersParser", [] { return std::make_unique<AstronomyParametersParser>(); });
    registry.Add("AstronomyUpgradesParser", [] { return std::make_unique<AstronomyUpgradesParser>(); });
    registry.Add("ParseDialogsLogic", [] { return std::make_unique<ParseDialogsLogic>(); });
    registry.Add("EventsPacksParser", [] { return std::make_unique<EventsPacksParser>(); });
    registry.Add("BakeryMenusParser", [] { return std::make_unique<BakeryMenusParser>(); });
    registry.Add("BakeryStartTasksParser", [] { return std::make_unique<BakeryStartTasksParser>(); });
    registry.Add("XmasTasksParser", [] { return std::make_unique<XmasTasksParser>(); });
    registry.Add("XmasRecipesParser", [] { return std::make_unique<XmasRecipesParser>(); });
    registry.Add("XmasShopParser", [] { return std::make_unique<XmasShopParser>(); });
    // One ladder parser per event it feeds.
    registry.Add("EventsRewardsParser", [] { return std::make_unique<EventsRewardsParser>(AstronomyLadder()); });
    // Besides the name, only the ladder passed in separates this registration from the bakery's
    // below.
    registry.Add("XmasProgressRewardsParser",
                 [] { return std::make_unique<XmasProgressRewardsParser>(XmasLadder()); });
    // Builds an XmasProgressRewardsParser too, with BakeryLadder, so a change to that class
    // affects both events.
    registry.Add("BakeryProgressRewardsParser",
                 [] { return std::make_unique<XmasProgressRewardsParser>(BakeryLadder()); });
}

} // namespace Tools::Import

/*
 * Binds the names of the item tables' parsers to factories in the registry it is given. No parser
 * is built at registration; each call of a factory makes a new one.
 */
#include "import/ParserRegistry.h"
#include "import/parsers/items/BoardStartTables.h"
#include "import/parsers/items/GeneratorTables.h"
#include "import/parsers/items/QuestTables.h"
#include "import/parsers/items/ShopTables.h"

namespace Tools::Import {

namespace {
// P needs a default constructor. The name is a separate string, so renaming a class leaves the
// registered name as it was; the lambda captures nothing and holds no reference to the arguments.
template <class P> void Add(ParserRegistry& registry, const char* name) {
    registry.Add(name, [] { return std::make_unique<P>(); });
}
} // namespace

void RegisterItemTableParsers(ParserRegistry& registry) {
    Add<GeneratorsParser>(registry, "GeneratorsParser");
    Add<BoxesParser>(registry, "BoxesParser");
    Add<StartCellsParser>(registry, "StartCellsParser");
    Add<GeneratorsAtStartParser>(registry, "GeneratorsAtStartParser");
    Add<NotForSaleItemsParser>(registry, "NotForSaleItemsParser");
    Add<QuestsTableParser>(registry, "QuestsTableParser");
    Add<DailyQuestsParser>(registry, "DailyQuestsParser");
    Add<OrdersRewardsParser>(registry, "OrdersRewardsParser");
    Add<AdInterstitialParser>(registry, "AdInterstitialParser");
    Add<FlashSalesOffersParser>(registry, "FlashSalesOffersParser");
    Add<FlashSalesPricesParser>(registry, "FlashSalesPricesParser");
    Add<QuestsParser>(registry, "QuestsParser");
    Add<ParseRecipesLogic>(registry, "ParseRecipesLogic");
}

} // namespace Tools::Import

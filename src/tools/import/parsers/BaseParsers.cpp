/*
 * Takes the registry and leaves it unchanged, registering no parsers.
 */
#include "tools/import/ParserRegistry.h"

namespace Tools::Import {

void RegisterBaseTableParsers(ParserRegistry& registry) {
    (void)registry;
}

} // namespace Tools::Import

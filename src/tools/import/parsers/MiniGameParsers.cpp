/*
 * Accepts the registry without reading it or adding to it.
 */
#include "tools/import/ParserRegistry.h"

namespace Tools::Import {

void RegisterMiniGameTableParsers(ParserRegistry& registry) {
    (void)registry;
}

} // namespace Tools::Import

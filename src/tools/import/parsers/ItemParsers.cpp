/*
 * Leaves the registry as it came; no parser is added.
 */
#include "tools/import/ParserRegistry.h"

namespace Tools::Import {

void RegisterItemTableParsers(ParserRegistry& registry) {
    (void)registry;
}

} // namespace Tools::Import

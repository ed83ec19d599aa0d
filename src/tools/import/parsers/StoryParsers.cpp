/*
 * Does nothing with the registry passed in, so its content stays.
 */
#include "tools/import/ParserRegistry.h"

namespace Tools::Import {

void RegisterStoryTableParsers(ParserRegistry& registry) {
    (void)registry;
}

} // namespace Tools::Import

/*
 * Fills the registry with factories for the level, parameter and localisation tables; each lambda
 * builds a fresh parser when it is called, so nothing is constructed at registration.
 */
#include "import/ParserRegistry.h"
#include "import/parsers/base/LevelsParsers.h"
#include "import/parsers/base/LocalizationParser.h"

#include <memory>

namespace Tools::Import {

void RegisterBaseTableParsers(ParserRegistry& registry) {
    registry.Add("ParseLevelsLogic", [] { return std::make_unique<ParseLevelsLogic>(); });
    registry.Add("GlobalParametersParser", [] { return std::make_unique<GlobalParametersParser>(); });
    registry.Add("LocalizationParser", [] { return std::make_unique<LocalizationParser>(); });
}

} // namespace Tools::Import

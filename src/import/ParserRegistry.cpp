/*
 * Keeps parser factories in a map ordered by name, so each lookup builds a new parser and the
 * listed names come out sorted.
 */
#include "import/ParserRegistry.h"

namespace Tools::Import {

bool ParserRegistry::Add(std::string name, Factory factory) {
    // emplace leaves an existing entry alone, so the first factory under a name stays.
    return _factories.emplace(std::move(name), std::move(factory)).second;
}

std::unique_ptr<TableParser> ParserRegistry::Make(std::string_view name) const {
    const auto found = _factories.find(name);
    return found == _factories.end() ? nullptr : found->second();
}

std::vector<std::string> ParserRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : _factories)
        names.push_back(name);
    return names;
}

ParserRegistry AllTableParsers() {
    ParserRegistry registry;
    RegisterBaseTableParsers(registry);
    RegisterItemTableParsers(registry);
    RegisterStoryTableParsers(registry);
    RegisterMiniGameTableParsers(registry);
    return registry;
}

} // namespace Tools::Import

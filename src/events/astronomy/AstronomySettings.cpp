/*
 * Serves generator lookups from a flat copy of the per-table lists, built on the first request and
 * marked stale by each generator table import.
 */
#include "events/astronomy/AstronomySettings.h"

#include <algorithm>

namespace Astronomy::Settings {

const std::vector<AstronomyGeneratorTasksSettings>& AstronomyTasksSettings::Generators() const {
    if (!_allGeneratorsBuilt) {
        _allGeneratorsBuffer.clear();
        for (const AstronomyGeneratorsMapEntry& entry : generatorsMap)
            _allGeneratorsBuffer.insert(_allGeneratorsBuffer.end(), entry.generators.begin(), entry.generators.end());
        _allGeneratorsBuilt = true;
    }
    return _allGeneratorsBuffer;
}

// The pointer leads into the cached buffer, so it must not be kept across an import: the next
// Generators call rebuilds the buffer and leaves it dangling.
const AstronomyGeneratorTasksSettings*
AstronomyTasksSettings::FindGenerator(Items::Data::ItemTypeAndLevel generator) const {
    const auto& all = Generators();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& g) { return g.generator == generator; });
    return found == all.end() ? nullptr : &*found;
}

void AstronomyTasksSettings::InitializeGeneratorTasksFromConfig(
    const std::string& id, const std::vector<AstronomyGeneratorTasksSettings>& generators) {
    auto found = std::find_if(generatorsMap.begin(), generatorsMap.end(), [&](const auto& e) { return e.id == id; });
    if (found != generatorsMap.end())
        found->generators = generators;
    else
        generatorsMap.push_back({id, generators});
    // Without this, lookups would go on answering from the lists cached before the import. A
    // direct edit of generatorsMap does not clear the flag.
    _allGeneratorsBuilt = false;
}

void AstronomyTasksSettings::InitializeRewardsFromConfig(const std::vector<GameEvents::Data::EventRewardPtr>& rewards) {
    eventRewards = rewards;
}

} // namespace Astronomy::Settings

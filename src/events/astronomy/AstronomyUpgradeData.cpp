/*
 * Tracks one generator's way from pack to pack. UpdateGoal starts a pack, AdvanceProgress adds
 * pieces to it, and either UpdateGoal or Complete then puts its generator in force. The getters
 * fill the pack pointers on demand from the saved goal and current generator, which is why they
 * take the settings. Call GetGoal before moving a loaded record on: UpdateGoal and Complete read
 * the cached pointer and leave current unchanged while it is null.
 */
#include "events/astronomy/AstronomyUpgradeData.h"

#include <algorithm>

namespace Astronomy::Data {

using Items::Data::ItemTypeAndLevel;

AstronomyUpgradeData::AstronomyUpgradeData(const Pack& goal) {
    UpdateGoal(goal);
    // UpdateGoal leaves current alone here, as no earlier goal exists; a goal of level 1 puts
    // level 0 in force.
    current = ItemTypeAndLevel(goal.generator.type, goal.generator.level - 1);
}

void AstronomyUpgradeData::UpdateGoal(const Pack& goal) {
    if (_goal)
        current = _goal->generator;
    _prevGoal = _goal;
    generatorGoal = goal.generator;
    progressList.clear();
    for (const auto& resource : goal.resources)
        progressList.push_back({resource.item, 0});
    // Keeps the address, so goal must be a pack inside the settings and not a temporary.
    _goal = &goal;
}

void AstronomyUpgradeData::Complete() {
    // progressList is kept, so GetProgress can still report on the last pack.
    generatorGoal = ItemTypeAndLevel();
    if (_goal)
        current = _goal->generator;
    _prevGoal = _goal;
    _goal = nullptr;
    isComplete = true;
}

const AstronomyUpgradeData::Pack*
AstronomyUpgradeData::GetGoal(const Settings::AstronomyUpgradesSettings& settings) const {
    if (!_goal && generatorGoal != ItemTypeAndLevel()) {
        const auto& packs = settings.upgrades;
        const auto found =
            std::find_if(packs.begin(), packs.end(), [&](const Pack& p) { return p.generator == generatorGoal; });
        if (found != packs.end())
            _goal = &*found;
    }
    return isComplete ? nullptr : _goal;
}

const AstronomyUpgradeData::Pack*
AstronomyUpgradeData::GetPrevGoal(const Settings::AstronomyUpgradesSettings& settings) const {
    if (!_prevGoal)
        for (const Pack& pack : settings.upgrades)
            if (pack.generator == current)
                _prevGoal = &pack;
    return _prevGoal;
}

const AstronomyUpgradeData::Pack*
AstronomyUpgradeData::GetActualGoal(const Settings::AstronomyUpgradesSettings& settings) const {
    return isComplete ? GetPrevGoal(settings) : GetGoal(settings);
}

std::optional<AstronomyUpgradeResourceProgress>
AstronomyUpgradeData::GetProgressByItem(const Settings::AstronomyUpgradesSettings& settings,
                                        ItemTypeAndLevel item) const {
    const Pack* goal = GetActualGoal(settings);
    if (!goal)
        return std::nullopt;
    for (size_t i = 0; i < goal->resources.size(); ++i)
        if (goal->resources[i].item == item) {
            // When the list is shorter than the pack's resources, the missing entries count as 0.
            const uint16_t progress = i < progressList.size() ? progressList[i].progress : 0;
            return AstronomyUpgradeResourceProgress{goal->resources[i], progress, i};
        }
    return std::nullopt;
}

std::optional<AstronomyUpgradeStatusData>
AstronomyUpgradeData::GetProgress(const Settings::AstronomyUpgradesSettings& settings, ItemTypeAndLevel item) const {
    const auto found = GetProgressByItem(settings, item);
    if (!found)
        return std::nullopt;
    return AstronomyUpgradeStatusData{found->resource.quantity, found->progress, found->Remains(), item};
}

bool AstronomyUpgradeData::AdvanceProgress(const Settings::AstronomyUpgradesSettings& settings, uint16_t amount,
                                           ItemTypeAndLevel item) {
    const auto found = GetProgressByItem(settings, item);
    if (!found || isComplete)
        return false;
    if (progressList.size() <= found->index)
        progressList.resize(found->index + 1, {item, 0});
    auto& entry = progressList[found->index];
    // Added in 32 bits and capped, since 65530 + 10 would wrap to 4 in a uint16_t.
    entry.progress = static_cast<uint16_t>(std::min<uint32_t>(uint32_t{entry.progress} + amount, 65535u));
    return entry.progress >= found->resource.quantity;
}

} // namespace Astronomy::Data

// One gain of experience: its cause's id (a quest's id, "level_{0}", an apple's item id...), its category,
// the amount and the screen zone where its fly effect starts (none when it has no place on screen).
#pragma once

#include "wallet/experience/EnumExperienceChangeCategory.h"

#include "platform/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Experience::Data {

struct ExperienceTransaction {
    std::string id;
    EnumExperienceChangeCategory category = EnumExperienceChangeCategory::None;
    int32_t delta = 0;
    std::optional<platform::Rect> source;

    ExperienceTransaction() = default;
    ExperienceTransaction(std::string id, EnumExperienceChangeCategory category, int32_t delta,
                          std::optional<platform::Rect> source)
        : id(std::move(id)), category(category), delta(delta), source(source) {}
};

} // namespace Experience::Data

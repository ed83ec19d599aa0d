// One change of energy: its cause, the kind of cause, the signed amount (negative = spent) and whether a gain
// shows at once instead of flying in pieces. Every change is a new object; it is never persisted.
#pragma once

#include "wallet/energy/EnumEnergyChangeCategory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Energy::Data {

struct EnergyTransaction {
    EnergyTransaction() = default;
    EnergyTransaction(std::string id_, EnumEnergyChangeCategory category_, int32_t delta_, bool withoutAnimation_)
        : id(std::move(id_)), category(category_), delta(delta_), withoutAnimation(withoutAnimation_) {}

    std::string id;
    EnumEnergyChangeCategory category = EnumEnergyChangeCategory::None;
    int32_t delta = 0;
    bool withoutAnimation = false;
};

using EnergyTransactionPtr = std::shared_ptr<const EnergyTransaction>;

} // namespace Energy::Data

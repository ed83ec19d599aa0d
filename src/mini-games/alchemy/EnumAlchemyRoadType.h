// The three roads of the alchemy tasks; a road's value minus one is the index of its task holder.
#pragma once

namespace Alchemy::Data {

// Persisted: the numbers are stored in authored settings and never change.
enum class EnumAlchemyRoadType {
    None = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
};

} // namespace Alchemy::Data

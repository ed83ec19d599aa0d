// The three roads of the alchemy tasks; a road's value minus one is the index of its task holder.
#pragma once

#include "common/EnumNames.h"

namespace Alchemy::Data {

// Persisted: the numbers are stored in authored settings and never change.
enum class EnumAlchemyRoadType {
    None = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
};

} // namespace Alchemy::Data

// Names for the authoring tables.
template <> struct Extensions::EnumNames<Alchemy::Data::EnumAlchemyRoadType> {
    using E = Alchemy::Data::EnumAlchemyRoadType;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, Easy),
                                                   MERGE_ENUM_NAME(E, Medium), MERGE_ENUM_NAME(E, Hard)};
};

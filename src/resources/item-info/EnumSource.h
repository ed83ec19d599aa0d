// Where the item information panel was opened from.
#pragma once

namespace ItemInfo::Data {

enum class EnumSource {
    None = 0,
    Field = 1,
    Storage = 2,
};

} // namespace ItemInfo::Data

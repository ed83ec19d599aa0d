// The page the item information panel opens on; None is its first page.
#pragma once

namespace ItemInfo::Data {

enum class EnumItemInfoPage {
    None = 0,
};

} // namespace ItemInfo::Data

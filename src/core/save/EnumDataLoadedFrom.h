// Where the save root of this run came from: nowhere yet (or a pending conflict copy), the device or the
// cloud account. The numbers never change.
#pragma once

namespace SaveAndLoadData::Data {

enum class EnumDataLoadedFrom {
    None = 0,
    Local = 1,
    Server = 2,
};

} // namespace SaveAndLoadData::Data

// How a save conflict between device and cloud was settled: without the player, or by the player's pick of
// the device or the cloud copy. The numbers never change.
#pragma once

namespace SaveAndLoadData::Data {

enum class ConflictResolveResult {
    None = 0,
    LocalData = 1,
    ServerData = 2,
};

} // namespace SaveAndLoadData::Data

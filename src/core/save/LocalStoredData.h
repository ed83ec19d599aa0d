// The small record this install keeps on the device only, never in the cloud: whether its save conflict
// between device and cloud has been settled, and which cloud copy this install last knew to be of its own
// line of play (the one it wrote last, or the one it took from the cloud), by the writer's install id and
// save count. Older records lack the two and read as none.
#pragma once

#include <cstdint>
#include <string>

namespace SaveAndLoadData::Data {

struct LocalStoredData {
    bool saveConflictResolved = false;
    std::string knownCloudInstallId;
    int64_t knownCloudSaveCount = 0;

    template <class V> void Fields(V& v) {
        v("saveConflictResolved", saveConflictResolved);
        v("knownCloudInstallId", knownCloudInstallId);
        v("knownCloudSaveCount", knownCloudSaveCount);
    }
};

} // namespace SaveAndLoadData::Data

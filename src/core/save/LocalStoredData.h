// The small record this install keeps on the device only, never in the cloud: whether its save conflict
// between device and cloud has been settled.
#pragma once

namespace SaveAndLoadData::Data {

struct LocalStoredData {
    bool saveConflictResolved = false;

    template <class V> void Fields(V& v) { v("saveConflictResolved", saveConflictResolved); }
};

} // namespace SaveAndLoadData::Data

// The save root's form: reads, writes and copies the whole root, which takes every feature's record complete
// (StoredDataRecords.h). The save's builder hands it to the save JSON layer; it keeps no state, so one form
// serves every scene and every test.
#pragma once

#include "core/save/IStoredDataForm.h"

namespace SaveAndLoadData {

const IStoredDataForm& StoredDataForm();

} // namespace SaveAndLoadData

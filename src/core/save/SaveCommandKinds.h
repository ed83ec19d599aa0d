// Registers the save system's command kinds and command listeners with the command log's closed lists
// (the cloud write of a save, the resolution of a save conflict, and the saver's completion listener). Runs
// whenever the save objects are built, which is before the command log is read; registering again changes
// nothing.
#pragma once

namespace SaveAndLoadData {

void RegisterSaveCommandKinds();

} // namespace SaveAndLoadData

// The save-conflict screen (SaveConflict): its screen record and its two boxes, the device's save first and
// the cloud's second.
#pragma once

#include "game/save/conflict/SaveConflictBoxRefs.h"

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

#include <vector>

namespace Views {
class ViewRefs;
}

namespace SaveAndLoadData::Views {

class SaveDataConflictViewRefs : public framework::DefaultBehaviour {
public:
    platform::Ref<::Views::ViewRefs> view;
    std::vector<platform::Ref<SaveConflictBoxRefs>> conflictBoxes;
};

} // namespace SaveAndLoadData::Views

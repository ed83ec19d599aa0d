/*
 * Scans the saved story-pack records once, gathers two facts from them, and only then decides
 * whether to ask for the parallel world's opening dialog. A missing save or missing dialogs give
 * false, with no dialog asked for.
 */
#include "start-up/worlds/ActivatorParallelWorldsForOldUser.h"

#include "core/save/StoredData.h"
#include "meta/events/EventsStoredData.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace SaveAndLoadData::Logic {

bool ActivatorParallelWorldsForOldUser::TryShowDialogParallelWorldForOldUser() {
    if (!_save || !_save->data || !_save->data->events)
        return false;
    bool parallelWorldKnown = false;
    bool openingPackFinished = false;
    for (const std::shared_ptr<Events::Data::EventsPackData>& record : _save->data->events->packs) {
        if (!record)
            continue;
        const Events::Data::EventsPackData& pack = *record;
        // A record of this pack blocks the dialog whatever its completeTicks, even 0, whereas the
        // opening pack counts only from completeTicks 1 up.
        if (pack.id == _globalParameters.ParallelWorldPack) {
            platform::Log::Info(fmt::format("PARALLEL WORLD already completed {0}", pack.completeTicks), this);
            parallelWorldKnown = true;
        }
        if (pack.id == _globalParameters.PackWhichRunParallelWorldPack && pack.completeTicks >= 1) {
            platform::Log::Info(fmt::format("PARALLEL WORLD found pack in the save {0}", pack.completeTicks), this);
            openingPackFinished = true;
        }
    }
    // Decided after the loop because the blocking record may come after the opening pack's.
    if (!openingPackFinished || parallelWorldKnown || !_dialogsFeature)
        return false;
    platform::Log::Info("PARALLEL WORLD show dialog", this);
    _dialogsFeature->ShowDialog(_globalParameters.IdDialogStartedParallelWorld, false);
    return true;
}

} // namespace SaveAndLoadData::Logic

/*
 * Sets both log switches from one flag, read from the LoaderFeature beside it.
 */
#include "core/loading/PreInitLogic.h"

#include "core/loading/LoaderFeature.h"

#include "framework/Controller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Loader {

void PreInitLogic::Awake() {
    const LoaderFeature* loader = GetGameObject().GetComponent<LoaderFeature>();
    // Without a LoaderFeature on the object the flag is false, so logging falls back to the
    // release levels.
    const bool developerMode = loader && !loader->devSettings.disabled;
    framework::Controller::LogEnabled(developerMode);
    platform::Log::SetConsoleLevel(developerMode ? platform::LogLevel::Info : platform::LogLevel::Warning);
}

} // namespace Loader

// The loading screen's two requests; LoaderLogic listens to both events.
#include "core/loading/LoaderFeature.h"

namespace Loader {

void LoaderFeature::HideLoader() {
    OnHideLoader.Invoke();
}

void LoaderFeature::Reload() {
    OnReloadCallback.Invoke();
}

} // namespace Loader

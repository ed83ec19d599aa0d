// Creates screens from their templates, at once or after loading a packaged template by address through the
// engine's template loader: the instance is placed under its parent at its child position, its screen
// record (the first ViewRefs on it or below it) is registered with the screen manager, and the caller
// receives the instance. Keeps no state; every call stands alone.
#pragma once

#include "views/AddressableData.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <functional>

namespace Views {

class ViewsFeature;

class AddressableLoadHelper : public framework::SingleBehaviour {
public:
    using OnComplete = std::function<void(platform::GameObject* instance)>;

    // Instantiates at once; onComplete receives the instance, or nullptr when the template gave none.
    void LoadPrefab(const AddressableData& data, const OnComplete& onComplete);
    // Loads data.AssetReference in the background, then instantiates; onComplete receives the instance. A
    // failed load is logged and creates nothing, and onComplete does not run.
    void LoadAddresablesData(const AddressableData& data, const OnComplete& onComplete);

private:
    void Place(platform::GameObject& instance, int siblingIndex);

    framework::Inject<ViewsFeature> _views{this};
};

} // namespace Views

// Creates screens from their templates: the instance is placed under its parent at its child position, its
// screen record (the first ViewRefs on it or below it) is registered with the screen manager, and the
// caller receives the instance. Keeps no state; every call stands alone.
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

private:
    framework::Inject<ViewsFeature> _views{this};
};

} // namespace Views

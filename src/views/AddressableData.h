// Where and how a screen that is not placed in the scene is created on demand: its template (a builder that
// creates the instance under the parent it is given and returns it) or the address of a packaged template
// loaded in the background, the parent and the child position of the instance (later children are drawn on
// top).
#pragma once

#include "views/EnumView.h"

#include "platform/core/Object.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
}

namespace Views {

struct AddressableData {
    using Template = std::function<platform::GameObject*(platform::GameObject& parent)>;

    // The packaged template's address, for the background load.
    std::string AssetReference;
    Template Prefab;
    platform::Ref<platform::GameObject> ParentForSpawn;
    int SiblingIndex = 9;
};

// An entry of the screen manager's loadable screens: the screen that the template creates.
struct AddressableViewData : AddressableData {
    Data::EnumView typeView = Data::EnumView::None;
};

} // namespace Views

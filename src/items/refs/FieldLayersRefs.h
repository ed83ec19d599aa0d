// The drawing layers of one board: for cells, layer 0 holds the cells and layer 1 their companions at the
// same child index; for items, layer 0 holds the item views and layer 1 their upper layers. The overlay
// layers lie above the board's cover; the carried layers (items only) hold the item under the finger, drawn
// above every screen of the board and its buttons.
#pragma once

#include "items/data/EnumField.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <vector>

namespace Items::Refs {

class FieldLayersRefs : public platform::Component {
public:
    Data::EnumField field = Data::EnumField::None;
    std::vector<platform::Ref<platform::GameObject>> layers;
    std::vector<platform::Ref<platform::GameObject>> overlayLayers;
    std::vector<platform::Ref<platform::GameObject>> carriedLayers;
};

} // namespace Items::Refs

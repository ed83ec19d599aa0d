// One destination of collect pieces in the scene: the kind it serves, the boards on which its counter is the
// destination (none listed = every board), the counter, the piece template, where new pieces go and the
// drawing layer lifted above the others while they fly.
#pragma once

#include "resources/collectables/EnumCollectable.h"

#include "items/data/EnumField.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

#include <vector>

namespace Collectables {

class CollectableRefs : public platform::Component {
public:
    EnumCollectable type = EnumCollectable::None;
    std::vector<Items::Data::EnumField> fields;
    platform::Ref<platform::GameObject> destination;
    platform::ObjectTemplate piece;
    platform::Ref<platform::GameObject> parent;
    platform::Ref<platform::ui::Canvas> canvasToOverrideSorting;
};

} // namespace Collectables

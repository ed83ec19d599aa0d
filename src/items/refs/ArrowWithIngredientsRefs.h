// The small arrow over a cooking item that shows the ingredients still missing for a recipe: a fixed row
// of picture slots and a canvas that lifts the arrow above the neighbouring items. Made on first use by
// Build(parent), under the item view.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace Items::Refs {

class ArrowWithIngredientsRefs : public platform::Component {
public:
    static constexpr int SlotsCount = 3;

    std::vector<platform::Ref<platform::ui::Image>> ingredientsImages;
    platform::Ref<platform::ui::Canvas> _arrowCanvas;
    // The picture of an item; set when the arrow is made.
    std::function<std::string(Data::ItemTypeAndLevel)> spriteOf;

    // The arrow's canvas lifts it exactly when needToOverrideCanvasOrder; slot i shows ingredient i, and
    // slots beyond the ingredients are hidden (ingredients beyond the last slot are not shown).
    void Build(const std::vector<Data::ItemTypeAndLevel>& ingredients, bool needToOverrideCanvasOrder);

    // A hidden arrow with its slots, made under parent.
    static ArrowWithIngredientsRefs* Create(platform::GameObject& parent,
                                            std::function<std::string(Data::ItemTypeAndLevel)> spriteOf);
};

} // namespace Items::Refs

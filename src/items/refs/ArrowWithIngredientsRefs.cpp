/*
 * Create makes the bubble with its own canvas and a fixed row of image slots; Build then fills
 * that row and can be called again for another list, since it reuses the slots instead of making
 * new ones.
 */
#include "items/refs/ArrowWithIngredientsRefs.h"

#include "platform/core/GameObject.h"

#include <string>
#include <utility>

namespace Items::Refs {

void ArrowWithIngredientsRefs::Build(const std::vector<Data::ItemTypeAndLevel>& ingredients,
                                     bool needToOverrideCanvasOrder) {
    if (_arrowCanvas)
        _arrowCanvas->overrideSorting = needToOverrideCanvasOrder;
    // Walks the slots, not the ingredients: with two ingredients the first two slots show and the
    // rest hide, an empty list hides the whole row, and ingredients beyond the last slot are left
    // out. Without spriteOf a slot still shows, with the sprite it had.
    for (size_t i = 0; i < ingredientsImages.size(); ++i) {
        platform::ui::Image* slot = ingredientsImages[i].Get();
        if (!slot)
            continue;
        const bool shown = i < ingredients.size();
        if (shown && spriteOf)
            slot->sprite = spriteOf(ingredients[i]);
        if (slot->GetGameObject().ActiveSelf() != shown)
            slot->GetGameObject().SetActive(shown);
    }
}

ArrowWithIngredientsRefs*
ArrowWithIngredientsRefs::Create(platform::GameObject& parent,
                                 std::function<std::string(Data::ItemTypeAndLevel)> spriteOf) {
    platform::GameObject* object = parent.CreateChild("ArrowWithIngredients", false);
    platform::Transform& t = object->GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.0f};
    t.localPosition = {0, -60};
    // Each slot takes a 60 wide step, 56 of image and 4 of gap, and the 20 extra leaves room at
    // the ends; the first slot starts at 10, the second at 70.
    t.size = {60.0f * SlotsCount + 20, 80};
    auto* arrow = object->AddComponent<ArrowWithIngredientsRefs>();
    arrow->spriteOf = std::move(spriteOf);
    arrow->_arrowCanvas = object->AddComponent<platform::ui::Canvas>();
    auto* bubble = object->AddComponent<platform::ui::Image>();
    bubble->sprite = "arrow_bubble";
    bubble->raycastTarget = false;
    for (int i = 0; i < SlotsCount; ++i) {
        platform::GameObject* slot = object->CreateChild("Ingredient" + std::to_string(i));
        platform::Transform& st = slot->GetTransform();
        st.anchorMin = st.anchorMax = st.pivot = {0, 0.5f};
        st.localPosition = {10.0f + 60.0f * i, 0};
        st.size = {56, 56};
        auto* image = slot->AddComponent<platform::ui::Image>();
        image->raycastTarget = false;
        arrow->ingredientsImages.emplace_back(image);
    }
    return arrow;
}

} // namespace Items::Refs

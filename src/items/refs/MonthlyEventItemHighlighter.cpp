/*
 * Swaps the target picture's material for a fresh highlight and pulses its emission from a
 * routine. The active flag marks that the swap was made, so either public call may be repeated.
 * The routine holds the material only weakly and ends once it is gone.
 */
#include "items/refs/MonthlyEventItemHighlighter.h"

#include "platform/core/Engine.h"
#include "platform/ui/Material.h"

#include <algorithm>

namespace Items::Refs {

using Data::EnumItemType;

void MonthlyEventItemHighlighter::ActivateHighlighter(EnumItemType itemType) {
    if (platform::GameObject* root = _root.Get())
        root->SetActive(true);
    std::shared_ptr<platform::ui::Material> highlight;
    if (platform::ui::Image* target = _targetImage.Get()) {
        // On a repeated activation the picture already wears a highlight; saving that would lose
        // the default.
        if (!_active)
            _defaultMaterial = target->material;
        highlight = _highlightMaterial ? _highlightMaterial->Copy()
                                       : std::make_shared<platform::ui::Material>("MonthlyHighlight");
        target->material = highlight;
    }
    _active = true;
    const bool green = itemType == EnumItemType::Clover || itemType == EnumItemType::Maypole;
    const bool yellow = itemType == EnumItemType::Honey;
    if (green || yellow) {
        if (platform::ui::Image* sparks = _sparksRootImage.Get())
            sparks->color = green ? platform::Color{0, 1, 0, 1} : platform::Color{1, 235 / 255.0f, 4 / 255.0f, 1};
        if (platform::GameObject* rect = _sparcksRectTransform.Get())
            rect->GetTransform().localPosition = {0, 70};
    }
    // The earlier pulse drives the replaced material, so it ends before a new one starts.
    StopAllRoutines();
    if (highlight && GetGameObject().ActiveInHierarchy())
        StartRoutine(Pulse(highlight));
}

void MonthlyEventItemHighlighter::Deactivate() {
    if (platform::GameObject* root = _root.Get())
        root->SetActive(false);
    // Without a prior activation nothing is saved, and this would clear the picture's material.
    if (platform::ui::Image* target = _targetImage.Get(); target && _active)
        target->material = _defaultMaterial;
    _defaultMaterial = nullptr;
    _active = false;
    StopAllRoutines();
}

platform::Routine MonthlyEventItemHighlighter::Pulse(std::weak_ptr<platform::ui::Material> material) {
    // Returns false once the material is released, which tells the loop to stop.
    const auto set = [&material](float emission) {
        const std::shared_ptr<platform::ui::Material> pulsing = material.lock();
        if (pulsing)
            pulsing->SetFloat("_Emission", emission);
        return pulsing != nullptr;
    };
    for (;;) {
        if (!set(1))
            co_return;
        // Up for a second, then down for a second: t the seconds since the phase began.
        for (const bool rising : {true, false}) {
            float t = 0;
            while (t < 1) {
                // At t = 0.4 the step is 0.2, giving 1.2 rising or 1.3 falling. Falling starts at
                // t = 0 without a yield between, so the 1.5 peak is drawn.
                const float step = 0.5f * std::min(t, 1.0f);
                if (!set(rising ? 1 + step : 1.5f - step))
                    co_return;
                co_yield nullptr;
                t += static_cast<float>(GetEngine().GetTime().deltaTime);
            }
        }
        co_yield platform::WaitForSeconds(1);
    }
}

} // namespace Items::Refs

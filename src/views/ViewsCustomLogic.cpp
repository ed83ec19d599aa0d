#include "views/ViewsCustomLogic.h"

namespace Views::Logic {

void ViewsCustomLogic::Bind(Data::EnumView view, StateReader isActive) {
    _bindings.push_back({view, std::move(isActive)});
}

void ViewsCustomLogic::OnUpdate() {
    ViewsFeature* feature = _viewsFeature.Get();
    if (!feature)
        return;
    // Repeating an unchanged state is harmless: opening an open screen and closing a closed one do nothing.
    for (const Binding& binding : _bindings)
        if (binding.isActive)
            if (const std::optional<bool> isActive = binding.isActive())
                feature->SetActive(binding.view, *isActive);
}

} // namespace Views::Logic

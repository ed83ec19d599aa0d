#include "views/ViewsCustomLogic.h"

#include <algorithm>

namespace Views::Logic {

void ViewsCustomLogic::Bind(Data::EnumView view, StateReader isActive) {
    _bindings.push_back({view, std::move(isActive)});
}

void ViewsCustomLogic::OnUpdate() {
    ViewsFeature* feature = _viewsFeature.Get();
    if (!feature)
        return;
    // Indices: a screen opened or closed here may bind another one.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        if (!_bindings[i].isActive)
            continue;
        const std::optional<bool> isActive = _bindings[i].isActive();
        if (!isActive)
            continue;
        const Data::EnumView view = _bindings[i].view;
        // Asked only while the manager holds another state or makes the screen: repeating the state it holds
        // does nothing (opening an open screen, closing a closed one), and most frames nothing changed.
        const auto& loading = feature->LoadingOnSceneView();
        if (feature->IsActive(view) == *isActive && std::find(loading.begin(), loading.end(), view) == loading.end())
            continue;
        feature->SetActive(view, *isActive);
    }
}

} // namespace Views::Logic

// Mirrors state kept outside the screen manager into screen ids (read every frame, asked of the manager only
// when it differs from what the manager holds, or while the manager is still making the screen), so that
// those ids take part in the active list and in OnSetActive like any other screen: the tutorial's four pop-ups
// and the collecting of collectables. The manager's own state is the only one compared: a change made behind
// the binding's back (another part opening or closing the id) is put right in the next frame, and a state the
// manager already holds is never asked again. Each owner binds its screen with a reader of its state; a reader
// that answers nothing (its pop-up is not in the scene) leaves the screen id alone.
//
//     customLogic->Bind(EnumView::CollectingCollectables, [this] { return std::optional(isCollecting); });
#pragma once

#include "views/EnumView.h"
#include "views/ViewsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <functional>
#include <optional>
#include <vector>

namespace Views::Logic {

class ViewsCustomLogic : public framework::UpdateSystem {
public:
    using StateReader = std::function<std::optional<bool>()>;

    // Binds a screen id to a reader of whether it is open; bindings are applied in the order they were made.
    void Bind(Data::EnumView view, StateReader isActive);

protected:
    void OnUpdate() override;

private:
    struct Binding {
        Data::EnumView view;
        StateReader isActive;
    };

    framework::Inject<ViewsFeature> _viewsFeature{this};
    std::vector<Binding> _bindings;
};

} // namespace Views::Logic

#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace platform::ui {

namespace {
template <class F> bool AllGroups(const GameObject& object, F&& allows) {
    for (const GameObject* go = &object; go; go = go->Parent()) {
        bool ignoreParents = false;
        // The components looked through in place: this runs for every selectable each frame.
        for (const auto& component : go->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || group->IsDestroyed() || !group->IsEnabled())
                continue;
            if (!allows(*group))
                return false;
            ignoreParents = ignoreParents || group->ignoreParentGroups;
        }
        if (ignoreParents)
            break;
    }
    return true;
}
} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

} // namespace platform::ui

#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace platform::ui {

namespace {
// The components' own flag, not a cast: this runs for every component up the tree of every selectable each
// frame.
const CanvasGroup* AsGroup(const Component& component) {
    return component.IsCanvasGroup() ? static_cast<const CanvasGroup*>(&component) : nullptr;
}

template <class F> bool AllGroups(const GameObject& object, F&& allows) {
    for (const GameObject* go = &object; go; go = go->Parent()) {
        bool ignoreParents = false;
        // The components looked through in place: this runs for every selectable each frame.
        for (const auto& component : go->Components()) {
            const CanvasGroup* group = AsGroup(*component);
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

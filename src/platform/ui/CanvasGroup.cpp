#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace platform::ui {

namespace {
template <class F> bool AllGroups(const GameObject& object, F&& allows) {
    for (const GameObject* go = &object; go; go = go->Parent()) {
        bool ignoreParents = false;
        for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled())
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

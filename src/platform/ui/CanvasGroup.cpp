#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

#include <typeinfo>
#include <unordered_map>

namespace platform::ui {

namespace {
// Whether a component is a group depends only on its class: found by a cast the first time a class is met,
// then looked up, since this runs for every component up the tree of every selectable each frame.
const CanvasGroup* AsGroup(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(component);
    auto it = known.find(type);
    if (it == known.end())
        it = known.emplace(type, dynamic_cast<const CanvasGroup*>(&component) != nullptr).first;
    return it->second ? static_cast<const CanvasGroup*>(&component) : nullptr;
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

/*
 * The shared part of the layout groups: it joins and leaves the canvas registry, gathers the
 * active children and places a child by its top-left corner. Subclasses do the arranging in
 * SetLayout through these helpers.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void LayoutGroup::ForceRebuild() {
    GetGameObject().Visit(
        [](GameObject& go) {
            if (!go.ActiveSelf())
                return false;
            // A group sets its children's sizes, which groups on those children read as their own,
            // so parents have to be laid out first.
            for (LayoutGroup* group : go.GetComponents<LayoutGroup>())
                if (group->IsEnabled())
                    group->SetLayout();
            return true;
        },
        false);
}

void LayoutGroup::Awake() {
    CanvasRegistry::Of(GetEngine()).Add(this);
}

void LayoutGroup::OnDestroy() {
    CanvasRegistry::Of(GetEngine()).Remove(this);
}

const std::vector<GameObject*>& LayoutGroup::LayoutChildren() const {
    // The next call refills the same list, so a returned reference shows only the latest
    // gathering.
    _layoutChildren.clear();
    const GameObject& go = GetGameObject();
    for (int i = 0; i < go.ChildCount(); ++i)
        if (GameObject* child = go.Child(i); child->ActiveSelf())
            _layoutChildren.push_back(child);
    return _layoutChildren;
}

Vector2 LayoutGroup::OwnSize() const {
    return RectTransform::RectSize(GetGameObject());
}

void LayoutGroup::PlaceChild(GameObject& child, Vector2 topLeft, Vector2 size) {
    // With both anchors at the group's top left, the local position is the pivot's offset from that corner.
    Transform& t = child.GetTransform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.size = size;
    // A child of 100 by 40 with its pivot at (0.5, 0.5) and its corner at (10, 10) gets position
    // (60, 30).
    t.localPosition = topLeft + size.Scale(t.pivot);
}

} // namespace platform::ui

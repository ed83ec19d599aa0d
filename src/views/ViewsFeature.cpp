#include "views/ViewsFeature.h"

#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"

namespace Views {

namespace {

bool Ask(const std::function<bool(Data::EnumView)>& slot, Data::EnumView view) {
    return slot ? slot(view) : false;
}

} // namespace

ViewsFeature::ViewsFeature()
    : activeViews(std::make_shared<const std::vector<EnumView>>()),
      waitingViews(std::make_shared<const std::vector<EnumView>>()) {}

void ViewsFeature::SetActive(EnumView view, bool isActive) {
    if (SetActiveCallback)
        SetActiveCallback(view, isActive);
}

bool ViewsFeature::IsActive(EnumView view) const {
    return Ask(IsActiveCallback, view);
}

bool ViewsFeature::IsWaiting(EnumView view) const {
    return Ask(IsWaitingCallback, view);
}

bool ViewsFeature::IsOnlyFieldActive(EnumView view) const {
    return Ask(IsOnlyFiledActiveCallback, view);
}

bool ViewsFeature::IsActiveOrWaiting(EnumView view) const {
    return Ask(IsActiveOrWaitingCallback, view);
}

void ViewsFeature::AddWaiting(EnumView view) {
    if (AddWaitingCallback)
        AddWaitingCallback(view);
}

void ViewsFeature::SetVisibleHud(bool isVisible) {
    for (const auto& hud : TopHud)
        if (platform::GameObject* object = hud.Get())
            object->SetActive(isVisible);
}

ViewRefs* ViewsFeature::ToRefs(EnumView view) const {
    return ToRefsCallback ? ToRefsCallback(view) : nullptr;
}

void ViewsFeature::AddNewView(ViewRefs& record) {
    if (AddNewViewRefs)
        AddNewViewRefs(record);
}

} // namespace Views

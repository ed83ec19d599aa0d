/*
 * Passes screen requests and queries on to the bound IViewsScreens, and answers for it while none
 * is bound. The forwarding methods fetch the manager through Screens, naming themselves so that
 * the report tells which request went unanswered. SetVisibleHud goes another way: it switches the
 * TopHud objects directly and needs no manager.
 */
#include "views/ViewsFeature.h"

#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"

namespace Views {

// Both lists start as empty vectors rather than null pointers, because ActiveViews and
// WaitingViews dereference them unchecked.
ViewsFeature::ViewsFeature()
    : activeViews(std::make_shared<const std::vector<EnumView>>()),
      waitingViews(std::make_shared<const std::vector<EnumView>>()) {}

IViewsScreens* ViewsFeature::Screens(const char* operation) const {
    if (!_screens)
        _missing.Report(operation, "IViewsScreens", this);
    return _screens;
}

void ViewsFeature::SetActive(EnumView view, bool isActive) {
    if (IViewsScreens* screens = Screens("SetActive"))
        screens->SetActive(view, isActive);
}

bool ViewsFeature::IsActive(EnumView view) const {
    const IViewsScreens* screens = Screens("IsActive");
    return screens && screens->IsActive(view);
}

bool ViewsFeature::IsWaiting(EnumView view) const {
    const IViewsScreens* screens = Screens("IsWaiting");
    return screens && screens->IsWaiting(view);
}

bool ViewsFeature::IsOnlyFieldActive(EnumView view) const {
    const IViewsScreens* screens = Screens("IsOnlyFieldActive");
    return screens && screens->IsOnlyFieldActive(view);
}

bool ViewsFeature::IsActiveOrWaiting(EnumView view) const {
    const IViewsScreens* screens = Screens("IsActiveOrWaiting");
    // Screens is asked once here instead of going through IsActive and IsWaiting, so a missing
    // manager is reported under this operation's own name.
    return screens && (screens->IsActive(view) || screens->IsWaiting(view));
}

void ViewsFeature::AddWaiting(EnumView view) {
    if (IViewsScreens* screens = Screens("AddWaiting"))
        screens->AddWaiting(view);
}

void ViewsFeature::SetVisibleHud(bool isVisible) {
    for (const auto& hud : TopHud)
        if (platform::GameObject* object = hud.Get())
            object->SetActive(isVisible);
}

ViewRefs* ViewsFeature::ToRefs(EnumView view) const {
    const IViewsScreens* screens = Screens("ToRefs");
    return screens ? screens->FirstRecord(view) : nullptr;
}

void ViewsFeature::AddNewView(ViewRefs& record) {
    if (IViewsScreens* screens = Screens("AddNewView"))
        screens->RegisterLateRecord(record);
}

} // namespace Views

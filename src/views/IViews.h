// The screen manager as most features see it (inject IViews): open and close screens by id, queue them to
// open one after another by priority, ask about them, and hear when a screen enters or leaves the active
// list.
#pragma once

#include "views/EnumView.h"

#include "framework/Event.h"

namespace Views {

class IViews {
public:
    // A screen entered (true) or left (false) the active list.
    framework::Event<Data::EnumView, bool> OnSetActive;

    // No active screen hides the field.
    virtual bool IsFieldVisible() const = 0;
    // Opens or closes a screen (a screen not on the scene is created first when it can be).
    virtual void SetActive(Data::EnumView view, bool isActive) = 0;
    virtual bool IsActive(Data::EnumView view) const = 0;
    virtual bool IsWaiting(Data::EnumView view) const = 0;
    // No screen is active, or `view` is the only active one.
    virtual bool IsOnlyFieldActive(Data::EnumView view) const = 0;
    virtual bool IsActiveOrWaiting(Data::EnumView view) const = 0;
    // Queues a screen until it is its turn; ignored when it is already waiting or active.
    virtual void AddWaiting(Data::EnumView view) = 0;
    // Shows or hides the top bar.
    virtual void SetVisibleHud(bool isVisible) = 0;

protected:
    ~IViews() = default;
};

} // namespace Views

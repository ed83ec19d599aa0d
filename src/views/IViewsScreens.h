// The screen manager's side of ViewsFeature (implemented by ViewsBaseLogic, which binds itself on the facade
// when it wakes and unbinds when destroyed): the requests that open, close and queue screens, the questions
// about the active and waiting lists, and the known screen records.
#pragma once

#include "views/EnumView.h"

namespace Views {

class ViewRefs;

class IViewsScreens {
public:
    virtual void SetActive(Data::EnumView view, bool isActive) = 0;
    virtual void AddWaiting(Data::EnumView view) = 0;
    virtual bool IsActive(Data::EnumView view) const = 0;
    virtual bool IsWaiting(Data::EnumView view) const = 0;
    virtual bool IsOnlyFieldActive(Data::EnumView view) const = 0;
    // The first known record of that screen, or nullptr.
    virtual ViewRefs* FirstRecord(Data::EnumView view) const = 0;
    // Takes in a record that arrived after the start.
    virtual void RegisterLateRecord(ViewRefs& record) = 0;

protected:
    ~IViewsScreens() = default;
};

} // namespace Views

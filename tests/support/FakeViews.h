// The screen manager as the features ask about it, without any screen: a screen is open while it is in
// `active`; SetActive raises OnSetActive as the real manager does, and only the field shows when no screen
// is open.
#pragma once

#include "views/EnumView.h"
#include "views/IViews.h"

#include "framework/SingleBehaviour.h"

#include <set>
#include <vector>

namespace testsupport {

class FakeViews : public framework::SingleBehaviour, public Views::IViews {
public:
    std::set<Views::Data::EnumView> active;
    std::vector<Views::Data::EnumView> waitingRequests;

    bool IsFieldVisible() const override { return true; }
    void SetActive(Views::Data::EnumView view, bool isActive) override {
        if (isActive)
            active.insert(view);
        else
            active.erase(view);
        OnSetActive.Invoke(view, isActive);
    }
    bool IsActive(Views::Data::EnumView view) const override { return active.count(view) > 0; }
    bool IsWaiting(Views::Data::EnumView) const override { return false; }
    bool IsOnlyFieldActive(Views::Data::EnumView) const override { return active.empty(); }
    bool IsActiveOrWaiting(Views::Data::EnumView view) const override { return IsActive(view); }
    // Queued screens are only recorded: none of them opens.
    void AddWaiting(Views::Data::EnumView view) override { waitingRequests.push_back(view); }
    void SetVisibleHud(bool) override {}
};

} // namespace testsupport

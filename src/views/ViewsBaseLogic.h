// The screen manager's behaviour behind ViewsFeature. When it wakes it takes every screen record of the
// loaded scenes, binds their open and close buttons and binds itself on the facade as its IViewsScreens.
// Every frame, in this order: the back key closes the top screen (or raises OnCustomBackButton), the
// promotion pass opens at most one waiting screen by priority, and the reconciliation keeps every record's
// panels in step with its request flag. A screen that enters the active list moves to the front of its
// siblings, so on a shared canvas the screens are drawn in the order they opened, the newest in front; only a
// screen that leaves the board in sight stays under an open one that hides it.
//
// A screen requested while it is not on the scene is created from its ViewsForLoad entry first. A request
// that arrives while a screen is being created is remembered and carried out, in order, once the screen
// exists, so a close request is never lost to the creation.
#pragma once

#include "views/AddressableLoadHelper.h"
#include "views/ViewSettings.h"
#include "views/ViewsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
}

namespace Views {

class ViewRefs;

namespace Logic {

class ViewsBaseLogic : public framework::UpdateSystem, public IViewsScreens {
public:
    using EnumView = Data::EnumView;

    // Whether a tutorial step runs now (its current step or step type is set); the back key rests while it
    // does. The tutorial answers here; without an answer no step runs.
    std::function<bool()> tutorialStepRunning;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    struct PendingRequest {
        std::optional<bool> setActive; // a SetActive request; none for an AddWaiting one
    };
    struct ButtonBinding {
        platform::Ref<platform::ui::Button> button;
        int listener = 0;
    };

    // --- IViewsScreens: requests and queries ---
    void SetActive(EnumView view, bool isActive) override;
    void AddWaiting(EnumView view) override;
    bool IsActive(EnumView view) const override;
    bool IsWaiting(EnumView view) const override;
    bool IsOnlyFieldActive(EnumView view) const override;
    ViewRefs* FirstRecord(EnumView view) const override;
    void RegisterLateRecord(ViewRefs& record) override;

    void ApplySetActive(EnumView view, bool isActive);
    void Queue(EnumView view);

    // --- creation on demand ---
    bool IsLoading(EnumView view) const;
    bool TrySpawnOnScene(EnumView view, std::function<void()> onLoaded, bool silent);
    void RunPendingRequests(EnumView view);

    // --- the lists ---
    void AddActiveView(EnumView view);
    void RemoveActiveView(EnumView view);
    void RecomputeFieldVisibility();
    void BringToFront(EnumView view, platform::GameObject& object);
    bool HidesField(EnumView view) const;
    // The record's settings when a record is known, else the asset's entry.
    const Data::ViewSettings* SettingsOf(EnumView view) const;
    // The same, also falling back to the asset when the record has no settings.
    const Data::ViewSettings* FieldSettingsOf(EnumView view) const;
    float SortingPriority(EnumView view) const;

    // --- per frame ---
    void HandleBackKey();
    void MoveViewsFromWaitingToActive();
    void ShowHideViewsOnIsActiveSet();
    bool NeedsReconciling(const ViewRefs& record) const;
    bool IsTutorialStepRunning() const;

    void BindButtons(ViewRefs& record, bool directClose);

    framework::Inject<ViewsFeature> _viewsFeature{this};
    framework::Inject<AddressableLoadHelper> _addressableLoadHelper{this};

    int _framesPassed = 0;
    ViewsFeature::ViewList _activeViews;
    ViewsFeature::ViewList _waitingViews;
    std::map<EnumView, std::vector<PendingRequest>> _pendingRequests;
    std::vector<ButtonBinding> _buttonBindings;
};

} // namespace Logic
} // namespace Views

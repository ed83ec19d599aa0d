// The screen manager's facade: its settings, its lists of active and waiting screens, its known screen
// records, the field's visibility and its events. It holds no behaviour of its own: every request is asked of
// the IViewsScreens bound on it, which ViewsBaseLogic is (it binds itself when it wakes and unbinds when
// destroyed). Asked while nothing is bound, a request logs the error "ViewsFeature.{operation}: nothing on
// the scene implements IViewsScreens" (once per operation) and does nothing; a query answers false, ToRefs
// nullptr.
//
// The active and waiting lists are replaced, never changed in place: a poller keeps the list it saw and
// knows something changed when the facade holds another one.
#pragma once

#include "views/AddressableData.h"
#include "views/IViews.h"
#include "views/IViewsScreens.h"
#include "views/ViewsSettings.h"

#include "framework/Event.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace platform {
class GameObject;
}

namespace Views {

class ViewRefs;

class ViewsFeature : public framework::SingleBehaviour, public IViews {
public:
    using EnumView = Data::EnumView;
    using ViewList = std::shared_ptr<const std::vector<EnumView>>;

    ViewsFeature();

    // --- settings and scene references ---
    Settings::ViewsSettings settings;
    // The screens that can be created on demand.
    std::vector<AddressableViewData> _viewsForLoad;
    // The top bar objects that SetVisibleHud switches.
    std::vector<platform::Ref<platform::GameObject>> TopHud;

    // --- state ---
    // Active screens in order of activation, the most recent last.
    ViewList activeViews;
    std::set<EnumView> activeViewsSet;
    // Queued screens in order of arrival.
    ViewList waitingViews;
    // The screen records known to the manager.
    std::vector<platform::Ref<ViewRefs>> views;
    bool isFieldVisible = true;
    // Device-local ticks of the last change of isFieldVisible.
    int64_t fieldVisibleChangedTime = 0;
    // Screens whose template is being instantiated.
    std::vector<EnumView> _loadingOnSceneView;

    // --- events ---
    // The back key was pressed over this top screen, which has CustomBackBtnEnabled.
    framework::Event<EnumView> OnCustomBackButton;
    // A screen's template was instantiated; its record.
    framework::Event<EnumView, ViewRefs*> OnSpawnOnScene;

    // --- the screen manager ---
    // The manager that answers every request from now on (a later bind replaces an earlier one).
    void Bind(IViewsScreens& screens) { _screens = &screens; }
    // Lets go of the manager when it is the one bound.
    void Unbind(const IViewsScreens& screens) {
        if (_screens == &screens)
            _screens = nullptr;
    }

    // --- IViews ---
    bool IsFieldVisible() const override { return isFieldVisible; }
    void SetActive(EnumView view, bool isActive) override;
    bool IsActive(EnumView view) const override;
    bool IsWaiting(EnumView view) const override;
    bool IsOnlyFieldActive(EnumView view) const override;
    bool IsActiveOrWaiting(EnumView view) const override;
    void AddWaiting(EnumView view) override;
    void SetVisibleHud(bool isVisible) override;

    // --- further operations ---
    const std::vector<EnumView>& ActiveViews() const { return *activeViews; }
    const std::vector<EnumView>& WaitingViews() const { return *waitingViews; }
    const std::vector<AddressableViewData>& ViewsForLoad() const { return _viewsForLoad; }
    const std::vector<EnumView>& LoadingOnSceneView() const { return _loadingOnSceneView; }
    // The first known record of that screen, or nullptr.
    ViewRefs* ToRefs(EnumView view) const;
    bool ContainViewOnScene(EnumView view) const { return ToRefs(view) != nullptr; }
    // Registers a record that arrived after start.
    void AddNewView(ViewRefs& record);
    void SpawnOnScene(EnumView view, ViewRefs* record) { OnSpawnOnScene.Invoke(view, record); }
    void InvokeOnSetActive(EnumView view, bool isActive) { OnSetActive.Invoke(view, isActive); }

private:
    // The bound manager, or nullptr after the error naming the operation.
    IViewsScreens* Screens(const char* operation) const;

    IViewsScreens* _screens = nullptr;
    framework::MissingImplementation _missing{"ViewsFeature"};
};

} // namespace Views

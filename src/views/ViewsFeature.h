// The screen manager's facade: its settings, its lists of active and waiting screens, its known screen
// records, the field's visibility and its events. It holds no behaviour of its own: every request goes to
// the slot that ViewsBaseLogic fills when it wakes; without that logic a request does nothing and a query
// answers false.
//
// The active and waiting lists are replaced, never changed in place: a poller keeps the list it saw and
// knows something changed when the facade holds another one.
#pragma once

#include "views/AddressableData.h"
#include "views/IViews.h"
#include "views/ViewsSettings.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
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

    // --- events and hooks ---
    // Invoked by the back key for screens with CustomBackBtnEnabled.
    std::function<void(EnumView)> OnCustomBackButton;
    // A screen's template was instantiated; its record.
    framework::Event<EnumView, ViewRefs*> OnSpawnOnScene;

    // --- the logic's slots ---
    std::function<void(EnumView, bool)> SetActiveCallback;
    std::function<void(EnumView)> AddWaitingCallback;
    std::function<bool(EnumView)> IsActiveCallback;
    std::function<bool(EnumView)> IsWaitingCallback;
    std::function<bool(EnumView)> IsActiveOrWaitingCallback;
    std::function<bool(EnumView)> IsOnlyFiledActiveCallback;
    std::function<ViewRefs*(EnumView)> ToRefsCallback;
    std::function<void(ViewRefs&)> AddNewViewRefs;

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
};

} // namespace Views

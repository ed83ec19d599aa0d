/*
 * Opens and closes screens and keeps the lists of active and waiting ones. A request goes through
 * SetActive or AddWaiting, which first create the screen from its template when it has no record
 * and hold back further requests while it loads. The lists are replaced rather than edited, so a
 * changed pointer means a changed list. Each frame the back key is handled, the waiting list is
 * given a chance to open one screen, and the records' request flags are brought in line with their
 * panels and the active list.
 */
#include "views/ViewsBaseLogic.h"

#include "views/ViewRefs.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <memory>

namespace Views::Logic {

using Data::EnumViewProperty;

namespace {

using ViewList = ViewsFeature::ViewList;

bool Contains(const std::vector<Data::EnumView>& list, Data::EnumView view) {
    return std::find(list.begin(), list.end(), view) != list.end();
}

// Copies instead of appending in place: code still walking the old list is undisturbed, and
// MoveViewsFromWaitingToActive notices the change by the new pointer.
ViewList With(const ViewList& list, Data::EnumView view) {
    auto copy = std::make_shared<std::vector<Data::EnumView>>(*list);
    copy->push_back(view);
    return copy;
}

// A new list without the first occurrence; the same list when there is none.
ViewList Without(const ViewList& list, Data::EnumView view) {
    auto it = std::find(list->begin(), list->end(), view);
    // Returning the same pointer matters: a copy with equal content would look like a change and
    // cause a needless pass over the waiting list.
    if (it == list->end())
        return list;
    auto copy = std::make_shared<std::vector<Data::EnumView>>(*list);
    copy->erase(copy->begin() + (it - list->begin()));
    return copy;
}

// The first panel's state stands for the screen's.
bool IsShowingOrVisible(const View& panel) {
    return panel.IsShowing() || panel.IsVisible();
}

} // namespace

// --- wake-up and destruction -------------------------------------------------------------------------------

void ViewsBaseLogic::OnAwake() {
    ViewsFeature* feature = _viewsFeature.Get();
    if (!feature)
        return;
    // Rebuilt from nothing, so records listed earlier are not listed twice.
    feature->views.clear();
    for (ViewRefs* record : GetEngine().FindObjectsOfType<ViewRefs>(true)) {
        feature->views.emplace_back(record);
        BindButtons(*record, record->isDirectClose);
    }

    feature->Bind(*this);
}

void ViewsBaseLogic::OnDestroyed() {
    ViewsFeature* feature = _viewsFeature.Get();
    if (!feature)
        return;
    // The direct close listeners capture this object, so they have to leave the buttons before it
    // is gone.
    for (const ButtonBinding& binding : _buttonBindings)
        if (platform::ui::Button* button = binding.button.Get())
            button->onClick.RemoveListener(binding.listener);
    _buttonBindings.clear();
    feature->Unbind(*this);
}

// Most clicks only write the record's flag, and the next per-frame reconciliation carries the wish
// out. An open button toggles, so a second click closes the screen. Each listener is noted in
// _buttonBindings for removal in OnDestroyed.
void ViewsBaseLogic::BindButtons(ViewRefs& record, bool directClose) {
    platform::Ref<ViewRefs> ref(&record);
    for (const auto& open : record.openBtns)
        if (platform::ui::Button* button = open.Get()) {
            const int id = button->onClick.AddListener([ref] {
                if (ViewRefs* r = ref.Get())
                    r->isActive = !r->isActive;
            });
            _buttonBindings.push_back({open, id});
        }
    for (const auto& close : record.closeBtns)
        if (platform::ui::Button* button = close.Get()) {
            int id = 0;
            if (directClose)
                id = button->onClick.AddListener([this, ref] {
                    if (ViewRefs* r = ref.Get())
                        SetActive(r->type, false);
                });
            else
                id = button->onClick.AddListener([ref] {
                    if (ViewRefs* r = ref.Get())
                        r->isActive = false;
                });
            _buttonBindings.push_back({close, id});
        }
}

// Call it once per record. A second call would list the record twice and bind its buttons twice,
// so one click on an open button would flip the flag and flip it back.
void ViewsBaseLogic::RegisterLateRecord(ViewRefs& record) {
    if (ViewsFeature* feature = _viewsFeature.Get())
        feature->views.emplace_back(&record);
    // A late record's close buttons only clear its flag, whatever isDirectClose says.
    BindButtons(record, false);
}

// --- requests and queries --------------------------------------------------------------------------------

void ViewsBaseLogic::SetActive(EnumView view, bool isActive) {
    // Requests made during a load are kept in order and replayed after it: an open followed by a
    // close ends closed.
    if (IsLoading(view)) {
        _pendingRequests[view].push_back({isActive});
        return;
    }
    // The request is applied by the callback once the screen exists. A close request creates it
    // too, but with its object inactive. When nothing can be created, the request is applied
    // without a record and still changes the lists.
    if (!FirstRecord(view) && TrySpawnOnScene(
                                  view, [this, view, isActive] { ApplySetActive(view, isActive); }, !isActive))
        return;
    ApplySetActive(view, isActive);
}

// Requests for the state a screen already has stop here, so the active list holds a screen once
// and its time stamps and events mark real changes.
void ViewsBaseLogic::ApplySetActive(EnumView view, bool isActive) {
    if (isActive) {
        if (!IsActive(view))
            AddActiveView(view);
    } else if (IsActive(view)) {
        RemoveActiveView(view);
    }
}

void ViewsBaseLogic::AddWaiting(EnumView view) {
    if (IsLoading(view)) {
        // An empty value marks a request to wait, as opposed to true for open and false for close.
        _pendingRequests[view].push_back({std::nullopt});
        return;
    }
    if (!FirstRecord(view) && TrySpawnOnScene(
                                  view, [this, view] { Queue(view); }, true))
        return;
    Queue(view);
}

// Keeps a screen at most once in the waiting list and never adds one that is already active.
void ViewsBaseLogic::Queue(EnumView view) {
    ViewsFeature* feature = _viewsFeature.Get();
    if (!feature || Contains(*feature->waitingViews, view) || IsActive(view))
        return;
    feature->waitingViews = With(feature->waitingViews, view);
}

bool ViewsBaseLogic::IsActive(EnumView view) const {
    const ViewsFeature* feature = _viewsFeature.Get();
    return feature && feature->activeViewsSet.count(view) > 0;
}

bool ViewsBaseLogic::IsWaiting(EnumView view) const {
    const ViewsFeature* feature = _viewsFeature.Get();
    return feature && Contains(*feature->waitingViews, view);
}

// True when no screen other than the given one is active: an empty list counts, and so does a list
// holding just this screen.
bool ViewsBaseLogic::IsOnlyFieldActive(EnumView view) const {
    const ViewsFeature* feature = _viewsFeature.Get();
    if (!feature)
        return false;
    const std::vector<EnumView>& active = *feature->activeViews;
    return active.empty() || (active.size() == 1 && active.front() == view);
}

// When several records share a type, the first in the list answers for the screen, and the opening
// and closing code touches only that one.
ViewRefs* ViewsBaseLogic::FirstRecord(EnumView view) const {
    const ViewsFeature* feature = _viewsFeature.Get();
    if (!feature)
        return nullptr;
    for (const auto& ref : feature->views)
        if (ViewRefs* record = ref.Get(); record && record->type == view)
            return record;
    return nullptr;
}

// --- creation on demand ----------------------------------------------------------------------------------

bool ViewsBaseLogic::IsLoading(EnumView view) const {
    const ViewsFeature* feature = _viewsFeature.Get();
    return feature && Contains(feature->_loadingOnSceneView, view);
}

// True means a load has begun or was already under way; in the second case onLoaded is dropped,
// which is why the callers test IsLoading and store their request first. False means there is no
// template or no helper, and the caller goes on without a record.
bool ViewsBaseLogic::TrySpawnOnScene(EnumView view, std::function<void()> onLoaded, bool silent) {
    ViewsFeature* feature = _viewsFeature.Get();
    if (!feature)
        return false;
    if (IsLoading(view))
        return true;
    const auto& entries = feature->ViewsForLoad();
    auto entry = std::find_if(entries.begin(), entries.end(), [view](const auto& e) { return e.typeView == view; });
    if (entry == entries.end())
        return false;
    AddressableLoadHelper* helper = _addressableLoadHelper.Get();
    if (!helper) {
        platform::Log::Error("Screens cannot be created: there is no AddressableLoadHelper", this);
        return false;
    }

    // Marked before the load begins, so that a callback arriving inside LoadPrefab finds the mark
    // and removes it. Marked afterwards, the screen would count as loading for good in that case.
    feature->_loadingOnSceneView.push_back(view);
    const AddressableViewData data = *entry;
    helper->LoadPrefab(data, [this, view, silent, onLoaded = std::move(onLoaded)](platform::GameObject* instance) {
        ViewsFeature* views = _viewsFeature.Get();
        if (!views)
            return;
        // The mark goes before the callbacks run; otherwise the requests they make would be stored
        // as pending again instead of being carried out.
        auto& loading = views->_loadingOnSceneView;
        if (auto it = std::find(loading.begin(), loading.end(), view); it != loading.end())
            loading.erase(it);
        if (!instance) {
            // After a failed load the stored requests are discarded and onLoaded is not called, so
            // a later request starts a fresh attempt.
            _pendingRequests.erase(view);
            platform::Log::Error("The screen " + std::string(Extensions::EnumName(view)) + " could not be created",
                                 this);
            return;
        }
        instance->SetActive(!silent);
        views->SpawnOnScene(view, instance->GetComponentInChildren<ViewRefs>(true));
        if (onLoaded)
            onLoaded();
        RunPendingRequests(view);
    });
    return true;
}

void ViewsBaseLogic::RunPendingRequests(EnumView view) {
    auto it = _pendingRequests.find(view);
    if (it == _pendingRequests.end())
        return;
    // Taken out and erased before the replay, since a replayed request may start another load and
    // store new entries under the same key.
    const std::vector<PendingRequest> requests = std::move(it->second);
    _pendingRequests.erase(it);
    for (const PendingRequest& request : requests) {
        if (request.setActive)
            SetActive(view, *request.setActive);
        else
            AddWaiting(view);
    }
}

// --- the lists -------------------------------------------------------------------------------------------

void ViewsBaseLogic::AddActiveView(EnumView view) {
    ViewsFeature* feature = _viewsFeature.Get();
    if (!feature)
        return;
    // Added at the end, so the last entry is the screen opened most recently, the one the back key
    // addresses. The set repeats the list's content for quick lookups and must change together
    // with it.
    feature->activeViews = With(feature->activeViews, view);
    feature->activeViewsSet.insert(view);
    feature->waitingViews = Without(feature->waitingViews, view);
    if (ViewRefs* record = FirstRecord(view)) {
        BringToFront(view, record->GetGameObject());
        record->GetGameObject().SetActive(true);
        // Without this the reconciliation would find a cleared flag on an active screen and close
        // it again. With it, the same step also shows the panels that are not yet on their way in.
        record->isActive = true;
        record->isActiveChangedTime = GetEngine().Clock().LocalNowTicks();
    }
    RecomputeFieldVisibility();
    platform::Log::Info("screen opened: " + std::string(Extensions::EnumName(view)));
    // Raised last, when the lists, the record and the field's visibility already agree, so a
    // listener can query them or make new requests.
    feature->InvokeOnSetActive(view, true);
}

// The screen opened last is drawn in front of those opened before it (a confirmation over the window that
// asked for it, an advert's window over the wait's pop-up), except that a screen which leaves the board in
// sight never covers an open one that hides it: the quests window, showing the quest a story dialog handed
// out, stays under that dialog.
void ViewsBaseLogic::BringToFront(EnumView view, platform::GameObject& object) {
    object.SetAsLastSibling();
    if (HidesField(view))
        return;
    // Sibling indexes are comparable only under one parent, hence the parent test below. If the
    // new screen is at 5 and an open field-hiding one at 2, the minimum is 2 and the new screen
    // takes that place, behind the other.
    int index = object.SiblingIndex();
    for (EnumView other : *_viewsFeature->activeViews)
        if (other != view && HidesField(other))
            if (const ViewRefs* record = FirstRecord(other);
                record && record->GetGameObject().Parent() == object.Parent())
                index = std::min(index, record->GetGameObject().SiblingIndex());
    object.SetSiblingIndex(index);
}

bool ViewsBaseLogic::HidesField(EnumView view) const {
    const Data::ViewSettings* settings = FieldSettingsOf(view);
    return settings && settings->Has(EnumViewProperty::HidesField);
}

void ViewsBaseLogic::RemoveActiveView(EnumView view) {
    ViewsFeature* feature = _viewsFeature.Get();
    if (!feature)
        return;
    feature->activeViews = Without(feature->activeViews, view);
    feature->activeViewsSet.erase(view);
    if (ViewRefs* record = FirstRecord(view)) {
        // Cleared along with the list entry; a flag left set would make the reconciliation open
        // the screen again.
        record->isActive = false;
        // Panels play their exits and put themselves away afterwards, so the record's object stays
        // active meanwhile. Without panels there is no exit to wait for and the object is switched
        // off at once.
        if (record->HasPanels()) {
            for (View* panel : record->Panels())
                panel->Hide();
        } else {
            record->GetGameObject().SetActive(false);
        }
        record->isActiveChangedTime = GetEngine().Clock().LocalNowTicks();
    }
    RecomputeFieldVisibility();
    platform::Log::Info("screen closed: " + std::string(Extensions::EnumName(view)));
    feature->InvokeOnSetActive(view, false);
}

// One active screen with HidesField is enough to hide the field. The time stamp moves only when
// the result flips, not when a second such screen opens. Callers make sure that _viewsFeature is
// there.
void ViewsBaseLogic::RecomputeFieldVisibility() {
    ViewsFeature* feature = _viewsFeature.Get();
    bool visible = true;
    for (EnumView view : *feature->activeViews)
        if (const Data::ViewSettings* settings = FieldSettingsOf(view);
            settings && settings->Has(EnumViewProperty::HidesField)) {
            visible = false;
            break;
        }
    if (visible != feature->isFieldVisible) {
        feature->isFieldVisible = visible;
        feature->fieldVisibleChangedTime = GetEngine().Clock().LocalNowTicks();
    }
}

// A record's settings are final here: a record without any gives null, and the settings asset is
// asked only when the screen has no record yet.
const Data::ViewSettings* ViewsBaseLogic::SettingsOf(EnumView view) const {
    if (const ViewRefs* record = FirstRecord(view))
        return record->settings ? &*record->settings : nullptr;
    return _viewsFeature ? _viewsFeature->settings.Find(view) : nullptr;
}

// Unlike SettingsOf, this also turns to the asset when a record exists but has no settings, so
// such a screen can still hide the field.
const Data::ViewSettings* ViewsBaseLogic::FieldSettingsOf(EnumView view) const {
    if (const ViewRefs* record = FirstRecord(view); record && record->settings)
        return &*record->settings;
    return _viewsFeature ? _viewsFeature->settings.Find(view) : nullptr;
}

// Reads the record alone: a waiting screen without a record, or whose record has no settings,
// sorts as priority 0 even when the asset has an entry for it.
float ViewsBaseLogic::SortingPriority(EnumView view) const {
    const ViewRefs* record = FirstRecord(view);
    return record && record->settings ? record->settings->priority : 0.0f;
}

// --- per frame -------------------------------------------------------------------------------------------

void ViewsBaseLogic::OnUpdate() {
    if (!_viewsFeature)
        return;
    // The reconciliation comes last so that a screen opened by the step before it, whose flag is
    // now set, gets its panels shown in the same frame.
    HandleBackKey();
    MoveViewsFromWaitingToActive();
    ShowHideViewsOnIsActiveSet();
}

bool ViewsBaseLogic::IsTutorialStepRunning() const {
    return tutorialStepRunning && tutorialStepRunning();
}

void ViewsBaseLogic::HandleBackKey() {
    if (!GetEngine().GetInput().GetKeyDown(platform::KeyCode::Escape) || IsTutorialStepRunning())
        return;
    ViewsFeature& feature = *_viewsFeature;
    if (feature.activeViews->empty())
        return;
    // Only the screen opened last is considered. If it has neither back property the key does
    // nothing, and the screens beneath are not tried; with both, the custom handling wins.
    const EnumView top = feature.activeViews->back();
    const Data::ViewSettings* settings = SettingsOf(top);
    if (!settings)
        return;
    if (settings->Has(EnumViewProperty::CustomBackBtnEnabled)) {
        feature.OnCustomBackButton.Invoke(top);
    } else if (settings->Has(EnumViewProperty::BackBtnEnabled)) {
        SetActive(top, false);
    }
}

void ViewsBaseLogic::MoveViewsFromWaitingToActive() {
    ViewsFeature& feature = *_viewsFeature;
    // Comparing pointers is enough, because a change to either list puts a new one in its place.
    if (feature.activeViews == _activeViews && feature.waitingViews == _waitingViews)
        return;
    // Counts only frames with a pending change, so a change is handled one to five frames later.
    if (++_framesPassed % 5 != 0)
        return;
    // Remembered before the changes below, so a screen opened or closed in this pass makes the
    // lists differ again and leads to another pass.
    _activeViews = feature.activeViews;
    _waitingViews = feature.waitingViews;

    // A stable sort keeps screens of equal priority in the order they were queued.
    std::vector<EnumView> ordered = *_waitingViews;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [this](EnumView a, EnumView b) { return SortingPriority(a) > SortingPriority(b); });

    const std::vector<EnumView> active = *feature.activeViews;
    for (EnumView view : active) {
        const Data::ViewSettings* settings = SettingsOf(view);
        if (!settings || !settings->Has(EnumViewProperty::HideWhenHigherPriorityViewIsActiveOrWaiting))
            continue;
        // Gathered anew for each screen, so one closed earlier in this loop no longer counts. The
        // comparison is strict: against a priority of 5 a waiting 8 closes the screen, while
        // another 5, or the screen itself, does not.
        std::vector<EnumView> others = *feature.waitingViews;
        others.insert(others.end(), feature.activeViews->begin(), feature.activeViews->end());
        const bool higherExists = std::any_of(others.begin(), others.end(), [&](EnumView other) {
            const ViewRefs* record = FirstRecord(other);
            return record && record->settings && record->settings->priority > settings->priority &&
                   !record->settings->Has(EnumViewProperty::DontHideViewsWithLowerPriority);
        });
        if (higherExists)
            SetActive(view, false);
    }

    // Opens at most one screen per pass. With the field hidden, a screen of priority 9 that needs
    // it is passed over and one of priority 4 that does not may open. Closings above have already
    // updated isFieldVisible.
    for (EnumView view : ordered) {
        const Data::ViewSettings* settings = SettingsOf(view);
        if (!settings)
            continue;
        if (!settings->Has(EnumViewProperty::NeedFieldVisible) || feature.isFieldVisible) {
            SetActive(view, true);
            break;
        }
    }
}

// Whether the reconciliation has anything to do for this record: its flag asks for what its first panel does
// not show, or its flag is cleared while the manager still holds the screen open or on its way.
inline bool ViewsBaseLogic::NeedsReconciling(const ViewRefs& record) const {
    // A record with its flag set but no live panel has nothing to show and so never asks for work.
    const View* first = record.FirstPanel();
    if (record.isActive)
        return first && !IsShowingOrVisible(*first);
    if (first && IsShowingOrVisible(*first))
        return true;
    // The emptiness tests come first to spare the lookups in the frames when nothing is open or
    // loading.
    const ViewsFeature& feature = *_viewsFeature;
    return (!feature.activeViewsSet.empty() && IsActive(record.type)) ||
           (!feature._loadingOnSceneView.empty() && IsLoading(record.type));
}

void ViewsBaseLogic::ShowHideViewsOnIsActiveSet() {
    // Nearly every frame every record is in step; looked through in place first, so such a frame copies
    // nothing and changes nothing.
    if (std::none_of(_viewsFeature->views.begin(), _viewsFeature->views.end(), [this](const auto& ref) {
            const ViewRefs* record = ref.Get();
            return record && NeedsReconciling(*record);
        }))
        return;
    // Panels are collected during the walk and shown or hidden after it, when the wishes of all
    // records are known.
    std::vector<View*> toShow;
    std::vector<View*> toHide;
    auto contains = [](const std::vector<View*>& list, View* panel) {
        return std::find(list.begin(), list.end(), panel) != list.end();
    };

    // Walked over a copy, since showing or hiding may change the list. This runs every frame, so the copy's
    // storage is kept from one frame to the next; a walk started inside another (a view shown from a hook)
    // gets its own.
    static thread_local std::vector<platform::Ref<ViewRefs>> kept;
    static thread_local bool walking = false;
    std::vector<platform::Ref<ViewRefs>> nested;
    std::vector<platform::Ref<ViewRefs>>& records = walking ? nested : kept;
    // Read before walking is set; afterwards even the outermost walk would take itself for a
    // nested one and never clear the flag.
    const bool outer = !walking;
    records.assign(_viewsFeature->views.begin(), _viewsFeature->views.end());
    walking = true;
    // A destructor does the cleanup so that an exception leaving the walk cannot leave walking
    // set. Clearing drops the references but keeps the storage, and only the outermost walk resets
    // the flag.
    struct EndWalk {
        bool outer;
        std::vector<platform::Ref<ViewRefs>>& records;
        ~EndWalk() {
            records.clear();
            if (outer)
                walking = false;
        }
    } endWalk{outer, records};
    for (const auto& ref : records) {
        ViewRefs* record = ref.Get();
        if (!record)
            continue;
        View* first = record->FirstPanel();
        if (!record->isActive) {
            if (first && IsShowingOrVisible(*first))
                for (View* panel : record->Panels())
                    if (!contains(toHide, panel))
                        toHide.push_back(panel);
            // Closing a view that is neither open nor on its way does nothing; most views are neither, each frame.
            if (IsActive(record->type) || IsLoading(record->type))
                SetActive(record->type, false);
        } else if (first && !IsShowingOrVisible(*first)) {
            for (View* panel : record->Panels())
                toShow.push_back(panel);
            // A record of type None has its panels shown but never enters the active list.
            if (!IsActive(record->type) && record->type != EnumView::None)
                SetActive(record->type, true);
        }
    }

    for (View* panel : toShow)
        panel->Show();
    // A panel may belong to several records. If a closed record and an open one both list it, the
    // open one wins and the panel is taken off the hide list.
    if (!toHide.empty())
        for (const auto& ref : _viewsFeature->views)
            if (ViewRefs* record = ref.Get(); record && record->isActive)
                for (const auto& view : record->views)
                    if (View* panel = view.Get())
                        std::erase(toHide, panel);
    for (View* panel : toHide)
        panel->Hide();
}

} // namespace Views::Logic

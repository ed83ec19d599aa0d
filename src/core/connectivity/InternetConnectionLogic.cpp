/*
 * Polls the device's reachability and turns it into the facade's flag and change event, the start
 * of the cloud account and the running of stored reconnect actions. OnAwake subscribes to the
 * facade's events and OnUpdate raises the reachability one, so a polled change and one announced
 * through the facade both end in OnReachabilityChanged. OnStart adds a second way to start the
 * account, from the store. The pop-up's listeners are attached to one pop-up at a time, remembered
 * in _connectedPopup.
 */
#include "core/connectivity/InternetConnectionLogic.h"

#include "core/connectivity/ConnectingViewRefs.h"
#include "core/connectivity/NoInternetConnectionViewRefs.h"

#include "views/View.h"
#include "views/ViewRefs.h"
#include "views/components/MyButton.h"
#include "views/components/SpriteTapCatcher.h"

#include "common/Yield.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace InternetConnection::Logic {

using platform::NetworkReachability;

namespace {

constexpr const char* PlayerIdCommand = "player_id";

// Empty references are skipped, so a list may hold panels that no longer exist.
template <class Each> void ForEachPanel(const std::vector<platform::Ref<Views::View>>& views, Each each) {
    for (const auto& view : views)
        if (Views::View* panel = view.Get())
            each(*panel);
}

} // namespace

// --- wake-up and destruction -------------------------------------------------------------------------------

void InternetConnectionLogic::OnAwake() {
    // Registered before the facade check, so the command exists without a facade too. The handler
    // captures this, which is why OnDestroyed unregisters it.
    GetEngine().Console().Register(PlayerIdCommand, "Returns User Id",
                                   [this](const std::string& args) { return PlayerId(args); });
    if (!_feature)
        return;
    InternetConnectionFeature& feature = *_feature;
    if (NoInternetConnectionViewRefs* popup = feature.view.Get())
        ConnectPopupButtons(*popup);
    // Gives readers a correct flag before the first update. _reachability is left alone, so the
    // first OnUpdate still compares with its initial value and can announce the current state.
    feature.isConnected = GetEngine().GetDevice().reachability != NetworkReachability::NotReachable;
    _connections.push_back(feature.OnConnectionFailedCallback.Subscribe([this] { ShowPopup(true); }));
    _connections.push_back(
        feature.OnConnectionViewSetActive.Subscribe([this](bool isActive) { SetConnectionViewActive(isActive); }));
    _connections.push_back(feature.OnReachabilityChanged.Subscribe(
        [this](NetworkReachability reachability) { OnReachabilityChanged(reachability); }));
}

void InternetConnectionLogic::AddReconnectListener(const std::function<void()>& action) {
    // Added at the back and taken from the back: after A then B, B runs first.
    _reconnectCallbacksStack.push_back(action);
}

void InternetConnectionLogic::OnStart() {
    IPayerState* store = _store.Get();
    if (!store)
        return;
    // The store may have finished before this point, when its event has already passed, so the
    // state is checked as well as the event. The subscription stays for later starts.
    if (store->IsStoreInitialized())
        StartCloudAccountAfterStore();
    _connections.push_back(store->StoreInitCompleted().Subscribe([this] { StartCloudAccountAfterStore(); }));
}

void InternetConnectionLogic::OnDestroyed() {
    _connections.clear();
    DisconnectPopupButtons();
    GetEngine().Console().Unregister(PlayerIdCommand);
}

// --- reachability ------------------------------------------------------------------------------------------

void InternetConnectionLogic::OnUpdate() {
    if (!_feature)
        return;
    InternetConnectionFeature& feature = *_feature;
    const NetworkReachability reachability = GetEngine().GetDevice().reachability;
    if (reachability != _reachability) {
        // Stored before the event is raised, so one change is announced once. Handlers run before
        // isConnected is refreshed and should rely on the argument, which carries the new value.
        _reachability = reachability;
        feature.OnReachabilityChanged.Invoke(reachability);
    }
    feature.isConnected = reachability != NetworkReachability::NotReachable;

    NoInternetConnectionViewRefs* popup = feature.view.Get();
    if (popup && GetEngine().GetInput().GetKeyDown(platform::KeyCode::Escape)) {
        Common::MyButton* close = popup->closeBtn.Get();
        // Escape works only while the close button is active; a pop-up shown with ShowPopup(false)
        // ignores it.
        if (close && close->GetGameObject().ActiveSelf())
            HidePopup();
    }
}

void InternetConnectionLogic::OnReachabilityChanged(NetworkReachability reachability) {
    // Any change to a reachable state counts as a reconnection, so moving from carrier data to the
    // local network also runs the stored actions.
    if (reachability == NetworkReachability::NotReachable)
        return;
    PlayFab::PlayFabFeature* playFab = _playFab.Get();
    if (!playFab)
        return;
    // A start already under way (the store's) is not begun a second time.
    const PlayFab::PlayFabStatus status = playFab->Status();
    if (status != PlayFab::PlayFabStatus::Initialized && status != PlayFab::PlayFabStatus::Disabled &&
        status != PlayFab::PlayFabStatus::Initializing)
        InitializeCloudAccount();
    // The callback may come after this component is destroyed, so it holds a reference that can be
    // tested instead of this.
    platform::Ref<InternetConnectionLogic> self(this);
    playFab->InvokeAfterInitialize([self] {
        InternetConnectionLogic* logic = self.Get();
        if (!logic)
            return;
        // Several changes before the account is ready leave several callbacks; the first empties
        // the stack and the others find nothing to run.
        logic->RunReconnectActions();
        if (logic->_playFab)
            logic->StartRoutine(ContinueRequestsLater(logic->_playFab.Get()));
    });
}

void InternetConnectionLogic::InitializeCloudAccount() {
    if (PlayFab::PlayFabFeature* playFab = _playFab.Get())
        playFab->Initialize(EnableAnyway());
}

void InternetConnectionLogic::StartCloudAccountAfterStore() {
    PlayFab::PlayFabFeature* playFab = _playFab.Get();
    if (!playFab)
        return;
    // A start already under way (the first frame's reachability) is not begun a second time: two starts
    // would look the country up and log in twice. The reachability handler keeps the same rule.
    const PlayFab::PlayFabStatus status = playFab->Status();
    // Disabled does not stop a start here, unlike in the reachability handler: with the store up,
    // IsPlayerPayer may now make EnableAnyway true.
    if (status == PlayFab::PlayFabStatus::Initialized || status == PlayFab::PlayFabStatus::Initializing)
        return;
    playFab->Initialize(EnableAnyway());
}

bool InternetConnectionLogic::EnableAnyway() const {
    // Payers get the cloud account in every country, and so does developer mode.
    const IPayerState* store = _store.Get();
    // With no store the player counts as not paying, and developer mode alone decides.
    return (store && store->IsPlayerPayer()) || framework::DevFeature::IsOn(_dev.Get());
}

void InternetConnectionLogic::RunReconnectActions() {
    while (!_reconnectCallbacksStack.empty()) {
        // Taken off the stack before it runs, so the action may add others. Those run in this same
        // pass, so an action must not add itself again each time or the loop would not end.
        std::function<void()> action = std::move(_reconnectCallbacksStack.back());
        _reconnectCallbacksStack.pop_back();
        if (!action)
            continue;
        try {
            action();
        } catch (const std::exception& e) {
            // A standard exception is logged and the remaining actions still run.
            platform::Log::Exception(e, this);
        }
    }
}

// The reference is a by-value parameter, so the coroutine keeps its own copy through the wait and
// tests it again afterwards.
platform::Routine InternetConnectionLogic::ContinueRequestsLater(platform::Ref<PlayFab::PlayFabFeature> playFab) {
    co_yield Utils::Yield::WaitForSeconds(ContinueRequestsDelaySeconds);
    if (PlayFab::PlayFabFeature* feature = playFab.Get())
        if (PlayFab::PlayFabRequestsQueueFeature* queue = feature->RequestsQueue.Get())
            queue->ContinueExecution();
}

std::string InternetConnectionLogic::PlayerId(const std::string&) {
    PlayFab::PlayFabFeature* playFab = _playFab.Get();
    if (!playFab)
        return "The cloud account is not running";
    const std::string id = playFab->UserID();
    GetEngine().GetDevice().SetClipboard(id);
    return id;
}

// --- the pop-up and the indicator --------------------------------------------------------------------------

NoInternetConnectionViewRefs* InternetConnectionLogic::Popup() {
    if (!_feature)
        return nullptr;
    NoInternetConnectionViewRefs* popup = _feature->view.Get();
    if (!popup)
        _missing.Report("Popup", "NoInternetConnectionViewRefs", this);
    // Covers a pop-up that was set or replaced after OnAwake: the listeners move to it on first
    // use.
    if (popup && _connectedPopup.Get() != popup)
        ConnectPopupButtons(*popup);
    return popup;
}

ConnectingViewRefs* InternetConnectionLogic::Connecting() {
    if (!_feature)
        return nullptr;
    ConnectingViewRefs* connecting = _feature->connectingRefs.Get();
    if (!connecting)
        _missing.Report("Connecting", "ConnectingViewRefs", this);
    return connecting;
}

// A pop-up already destroyed needs no removal; only the remembered reference is cleared.
void InternetConnectionLogic::DisconnectPopupButtons() {
    if (NoInternetConnectionViewRefs* popup = _connectedPopup.Get()) {
        if (Common::MyButton* close = popup->closeBtn.Get())
            close->OnClick.RemoveListener(_closeListener);
        if (Common::SpriteTapCatcher* catcher = popup->tapCatcher.Get())
            catcher->OnClick.RemoveListener(_tapListener);
    }
    _connectedPopup = nullptr;
}

void InternetConnectionLogic::ConnectPopupButtons(NoInternetConnectionViewRefs& popup) {
    // There is one stored handle per widget, so the old listeners are removed before the handles
    // are overwritten.
    DisconnectPopupButtons();
    _connectedPopup = &popup;
    if (Common::MyButton* close = popup.closeBtn.Get())
        _closeListener = close->OnClick.AddListener([this] { HidePopup(); });
    if (Common::SpriteTapCatcher* catcher = popup.tapCatcher.Get())
        _tapListener = catcher->OnClick.AddListener([this] { HidePopup(); });
}

void InternetConnectionLogic::ShowPopup(bool closeBtnActive) {
    NoInternetConnectionViewRefs* popup = Popup();
    // Done before the null check, so the connecting indicator is hidden even when there is no
    // pop-up to show.
    SetConnectionViewActive(false);
    if (!popup)
        return;
    if (Common::MyButton* close = popup->closeBtn.Get())
        close->GetGameObject().SetActive(closeBtnActive);
    // Button and catcher follow the same flag: with false, neither a click on the button nor a tap
    // on the shade closes the pop-up.
    if (Common::SpriteTapCatcher* catcher = popup->tapCatcher.Get())
        catcher->SetActive(closeBtnActive);
    ForEachPanel(popup->views, [](Views::View& panel) { panel.Show(); });
}

void InternetConnectionLogic::HidePopup() {
    if (NoInternetConnectionViewRefs* popup = Popup())
        ForEachPanel(popup->views, [](Views::View& panel) { panel.Hide(); });
}

void InternetConnectionLogic::SetConnectionViewActive(bool isActive) {
    ConnectingViewRefs* connecting = Connecting();
    Views::ViewRefs* record = connecting ? connecting->view.Get() : nullptr;
    if (!record)
        return;
    // The record's flag is set along with the panels, so both tell the same state.
    record->isActive = isActive;
    for (Views::View* panel : record->Panels()) {
        if (isActive)
            panel->Show();
        else
            panel->Hide();
    }
}

} // namespace InternetConnection::Logic

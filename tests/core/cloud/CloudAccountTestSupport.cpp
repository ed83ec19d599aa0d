/*
 * Scripts the web, records and optionally fails cloud calls, and builds and tears down the
 * complete run that the cloud-account tests work on. The answers made up here are posted to the
 * engine's main thread, so a callback is not run inside the call that asked for it. Start builds
 * the engine first and then the parts that refer to it, and Stop releases them in the reverse
 * order. Tests move the run forward with Frame, on which Frames, RunUntil and InitializeAndWait
 * are built.
 */
#include "CloudAccountTestSupport.h"

#include "core/cloud/PlayFabActivationLogic.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/storage/KeyValueStore.h"

#include <filesystem>

namespace cloudaccounttest {

// --- scripted web ----------------------------------------------------------------------------------

bool ScriptedWeb::IsOffline() const {
    // Either switch is enough: SetOffline on this object, or the device reachability that the
    // fixture's SetReachable changes.
    return _offline || _engine.GetDevice().reachability == platform::NetworkReachability::NotReachable;
}

void ScriptedWeb::GetText(const std::string& url, double, TextCallback done) {
    // Recorded before the offline check, so an empty list means that nothing was even tried.
    requests.push_back(url);
    platform::WebResponse response;
    if (IsOffline()) {
        response.error = platform::WebErrorCode::Offline;
    } else {
        response.status = echoStatus;
        response.body = echoBody;
    }
    // The response is captured by value because the local is gone by the time the posted job runs.
    _engine.MainThread().Post([done, response] { done(response); });
}

void ScriptedWeb::GetJson(const std::string& url, double, JsonCallback done) {
    requests.push_back(url);
    platform::WebJsonResponse response;
    if (IsOffline()) {
        response.error = platform::WebErrorCode::Offline;
    } else {
        response.status = geoStatus;
        response.body = geoBody;
        // Parsing runs with exceptions off: a body such as "<html>" gives a discarded value, not a
        // throw. With a refused status the body is not parsed at all.
        if (response.Succeeded())
            response.json = nlohmann::json::parse(geoBody, nullptr, false);
    }
    _engine.MainThread().Post([done, response] { done(response); });
}

void ScriptedWeb::Head(const std::string& url, double, TextCallback done) {
    requests.push_back(url);
    platform::WebResponse response;
    response.status = 200;
    _engine.MainThread().Post([done, response] { done(response); });
}

// --- recording cloud -------------------------------------------------------------------------------

int RecordingCloud::Count(const std::string& call) const {
    // Names must match in full, so a script call is counted only under its "ExecuteCloudScript:"
    // prefix plus the script name.
    int count = 0;
    for (const auto& c : calls)
        count += c == call;
    return count;
}

// A call is recorded whether or not it fails. With failNext at 2, two calls fail and count down to
// 0, and the third goes through to the service. The callback is taken by reference and only copied
// here, so when this returns false the caller can still move it on.
template <class T> bool RecordingCloud::Note(const std::string& call, const platform::CloudCallback<T>& done) {
    calls.push_back(call);
    auto it = failNext.find(call);
    if (it == failNext.end() || it->second <= 0)
        return false;
    --it->second;
    platform::CloudResult<T> failure;
    failure.error = platform::CloudError{platform::CloudErrorCode::ServiceUnavailable, "Made to fail by the test"};
    _engine.MainThread().Post([done, failure]() mutable { done(std::move(failure)); });
    return true;
}

void RecordingCloud::LoginWithCustomId(const platform::CloudLoginRequest& request,
                                       platform::CloudCallback<platform::CloudLoginResult> done) {
    // Kept ahead of Note, so requests that are made to fail are listed as well.
    logins.push_back(request);
    if (!Note("Login", done))
        service.LoginWithCustomId(request, std::move(done));
}

void RecordingCloud::GetUserData(platform::CloudCallback<platform::CloudUserData> done) {
    if (!Note("GetUserData", done))
        service.GetUserData(std::move(done));
}

void RecordingCloud::GetUserDataKeys(std::vector<std::string> keys,
                                     platform::CloudCallback<platform::CloudUserData> done) {
    // Has to copy the keys now, since they are moved into the service below.
    keyReads.push_back(keys);
    if (!Note("GetUserData", done))
        service.GetUserDataKeys(std::move(keys), std::move(done));
}

void RecordingCloud::UpdateUserData(std::map<std::string, platform::CloudText> data,
                                    platform::CloudCallback<platform::CloudNothing> done) {
    // Plain strings make the sent data easy to compare, while sharedUpdates keeps the CloudText
    // objects themselves. Both are filled before the data is moved on.
    std::map<std::string, std::string>& texts = updates.emplace_back();
    for (const auto& [key, value] : data)
        texts.emplace(key, value.str());
    sharedUpdates.push_back(data);
    if (!Note("UpdateUserData", done))
        service.UpdateUserData(std::move(data), std::move(done));
}

void RecordingCloud::GetUserInventory(platform::CloudCallback<platform::CloudInventory> done) {
    if (!Note("GetUserInventory", done))
        service.GetUserInventory(std::move(done));
}

void RecordingCloud::AddUserVirtualCurrency(const std::string& code, int32_t amount,
                                            platform::CloudCallback<platform::CloudCurrencyChange> done) {
    if (!Note("AddUserVirtualCurrency", done))
        service.AddUserVirtualCurrency(code, amount, std::move(done));
}

void RecordingCloud::SubtractUserVirtualCurrency(const std::string& code, int32_t amount,
                                                 platform::CloudCallback<platform::CloudCurrencyChange> done) {
    if (!Note("SubtractUserVirtualCurrency", done))
        service.SubtractUserVirtualCurrency(code, amount, std::move(done));
}

void RecordingCloud::ExecuteCloudScript(const std::string& name, const nlohmann::json& parameter,
                                        platform::CloudCallback<nlohmann::json> done) {
    // The script name is part of the recorded name, so failNext can pick out one script and leave
    // the others working.
    if (!Note("ExecuteCloudScript:" + name, done))
        service.ExecuteCloudScript(name, parameter, std::move(done));
}

// --- fixture ---------------------------------------------------------------------------------------

CloudAccountTest::~CloudAccountTest() {
    // Stopping here, while all members still exist, lets the engine save into the temporary folder
    // before that folder is removed.
    Stop();
}

void CloudAccountTest::Start(const std::string& dataFolder) {
    // Lets one test call Start repeatedly. The cloud folder is shared by these runs, and only the
    // data folder differs by name.
    Stop();
    const std::filesystem::path data = root.Path() / dataFolder;
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(CloudDir());
    engine = std::make_unique<platform::Engine>();
    engine->MountDataFolder(data);
    framework::GameFrameworkHandler::Initialize(*engine);
    cloud = std::make_unique<RecordingCloud>(*engine, CloudDir());
    web = std::make_unique<ScriptedWeb>(*engine);
    // The lookup refers to the scripted web, so the web has to be made first and released after
    // it.
    lookup = std::make_unique<platform::CountryLookup>(
        *web, platform::CountryLookupEndpoints{"https://echo.test/", "https://geo.test/"}, 5);
    playFab = &PlayFab::PlayFabActivationLogic::Initialize(*engine);
    // With no fixed country given, the country has to come from the lookup or from the stored
    // preference.
    playFab->SetServices({cloud.get(), lookup.get(), std::nullopt});
    completions.clear();
    completionsConnection = playFab->OnInitializationCompleteCallback.Subscribe(
        [this](PlayFab::PlayFabStatus status) { completions.push_back(status); });
    Frames(3);
}

void CloudAccountTest::Stop() {
    // Disconnected first, while the account it listens to still exists. The engine goes last
    // because the cloud and the web hold references to it.
    completionsConnection.Disconnect();
    playFab = nullptr;
    lookup.reset();
    web.reset();
    cloud.reset();
    engine.reset();
}

void CloudAccountTest::Restart(const std::string& dataFolder) {
    Stop();
    Start(dataFolder);
}

void CloudAccountTest::Frame(double seconds) {
    // The work of the calls made between frames is done before the frame, as it is for those made in one.
    if (cloud)
        cloud->service.WaitForCalls();
    engine->Tick(seconds);
    engine->Pool().WaitIdle();
}

void CloudAccountTest::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i)
        Frame(seconds);
}

// The condition is tested before each frame, so one that already holds costs no frame. The extra
// test after the loop counts a condition met by the very last frame.
bool CloudAccountTest::RunUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (condition())
            return true;
        Frame();
    }
    return condition();
}

PlayFab::PlayFabStatus CloudAccountTest::InitializeAndWait(bool enableAnyway) {
    // Completions pile up during a run, so the end of this attempt shows as growth: with 1 already
    // there, the wait lasts until there are 2. An attempt that ends inside Initialize is noticed
    // without a frame.
    const size_t before = completions.size();
    playFab->Initialize(enableAnyway);
    EXPECT_TRUE(RunUntil([&] { return completions.size() > before; })) << "the attempt never ended";
    return playFab->Status();
}

void CloudAccountTest::StartInitialized(const std::string& dataFolder) {
    Start(dataFolder);
    // A failed ASSERT leaves only this helper, not the test that called it, and data edits then
    // stay disabled.
    ASSERT_EQ(InitializeAndWait(), PlayFab::PlayFabStatus::Initialized);
    playFab->EnableDataEdit();
}

std::unique_ptr<platform::CloudBackOffice> CloudAccountTest::BackOffice() const {
    // Opens the same folder as the running service, on the engine's clock, so it can only be
    // called between Start and Stop.
    return std::make_unique<platform::CloudBackOffice>(CloudDir(), engine->Clock());
}

void CloudAccountTest::SetReachable(bool reachable) {
    engine->GetDevice().reachability = reachable ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : platform::NetworkReachability::NotReachable;
}

bool AnyLogEntryContains(const platform::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.Entries())
        if (entry.message.find(text) != std::string::npos || entry.contextName.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace cloudaccounttest

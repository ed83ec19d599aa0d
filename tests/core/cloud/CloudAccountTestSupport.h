// Shared by the cloud-account tests: a run of the game's cloud account on a headless engine with a manual
// clock, over a real local cloud service in a temporary cloud folder (wrapped so that tests see every call
// it receives) and a country lookup over scripted web answers. A test can end the run and start another on
// the same or another data folder, as a restart or a second device.
#pragma once

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabStatus.h"

#include "platform/cloud/CloudBackOffice.h"
#include "platform/cloud/LocalCloudService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"
#include "platform/web/CountryLookup.h"
#include "platform/web/IWebRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cloudaccounttest {

// Web answers given by the test: the address echo and the geolocation answer, one frame after each request.
class ScriptedWeb final : public platform::IWebRequests {
public:
    explicit ScriptedWeb(platform::Engine& engine) : _engine(engine) {}

    std::string echoBody = "203.0.113.7";
    int echoStatus = 200;
    std::string geoBody = R"({"country_code":"DE"})";
    int geoStatus = 200;
    std::vector<std::string> requests; // the addresses asked for, in order

    void AnswerCountry(const std::string& code) {
        echoBody = "203.0.113.7";
        echoStatus = 200;
        geoStatus = 200;
        geoBody = R"({"country_code":")" + code + R"("})";
    }

    void GetText(const std::string& url, double timeoutSeconds, TextCallback done) override;
    void GetJson(const std::string& url, double timeoutSeconds, JsonCallback done) override;
    void Head(const std::string& url, double timeoutSeconds, TextCallback done) override;
    void SetOffline(bool offline) override { _offline = offline; }
    bool IsOffline() const override;

private:
    platform::Engine& _engine;
    bool _offline = false;
};

// The local cloud service, noting every call it receives (a read of some keys is noted as "GetUserData" too);
// failNext["GetUserData"] = 1 makes the next call of that name fail (ServiceUnavailable, answered at the next
// frame) without reaching the service.
class RecordingCloud final : public platform::ICloudService {
public:
    RecordingCloud(platform::Engine& engine, const std::string& cloudDir)
        : service(engine, {cloudDir}), _engine(engine) {}

    platform::LocalCloudService service;
    std::vector<std::string> calls;                                        // call names in order
    std::vector<std::map<std::string, std::string>> updates;               // the data of every UpdateUserData
    std::vector<std::map<std::string, platform::CloudText>> sharedUpdates; // the same, the texts as sent
    std::vector<std::vector<std::string>> keyReads;                        // the keys of every GetUserDataKeys
    std::vector<platform::CloudLoginRequest> logins;                       // every login request
    std::map<std::string, int> failNext;
    int Count(const std::string& call) const;

    void LoginWithCustomId(const platform::CloudLoginRequest& request,
                           platform::CloudCallback<platform::CloudLoginResult> done) override;
    bool IsClientLoggedIn() const override { return service.IsClientLoggedIn(); }
    void GetUserData(platform::CloudCallback<platform::CloudUserData> done) override;
    void GetUserDataKeys(std::vector<std::string> keys, platform::CloudCallback<platform::CloudUserData> done) override;
    void UpdateUserData(std::map<std::string, platform::CloudText> data,
                        platform::CloudCallback<platform::CloudNothing> done) override;
    void GetUserInventory(platform::CloudCallback<platform::CloudInventory> done) override;
    void AddUserVirtualCurrency(const std::string& code, int32_t amount,
                                platform::CloudCallback<platform::CloudCurrencyChange> done) override;
    void SubtractUserVirtualCurrency(const std::string& code, int32_t amount,
                                     platform::CloudCallback<platform::CloudCurrencyChange> done) override;
    void ExecuteCloudScript(const std::string& name, const nlohmann::json& parameter,
                            platform::CloudCallback<nlohmann::json> done) override;

private:
    // Notes the call; true when it was made to fail (and its failure is on its way).
    template <class T> bool Note(const std::string& call, const platform::CloudCallback<T>& done);

    platform::Engine& _engine;
};

class CloudAccountTest : public ::testing::Test {
protected:
    ~CloudAccountTest() override;

    // Starts a run on the data folder of that name (created when missing) and lets the account activate.
    void Start(const std::string& dataFolder = "device-1");
    // Ends the run: the services, then the engine (which saves the key-value store).
    void Stop();
    void Restart(const std::string& dataFolder = "device-1");

    // One frame of 1/60 s, waiting for the injection pass and the cloud calls it may have queued.
    void Frame(double seconds = 1.0 / 60);
    void Frames(int count, double seconds = 1.0 / 60);
    // Runs frames until the condition holds (at most `limit`); false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int limit = 120);
    // Initialize(enableAnyway), then frames until the attempt has ended; the status it ended with.
    PlayFab::PlayFabStatus InitializeAndWait(bool enableAnyway = false);
    // Initialized, with writes allowed.
    void StartInitialized(const std::string& dataFolder = "device-1");

    platform::KeyValueStore& Prefs() { return engine->Prefs(); }
    std::string CloudDir() const { return (root.Path() / "cloud").string(); }
    std::unique_ptr<platform::CloudBackOffice> BackOffice() const;
    void SetReachable(bool reachable);

    TempFolder root;
    platform::LogCapture log;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<RecordingCloud> cloud;
    std::unique_ptr<ScriptedWeb> web;
    std::unique_ptr<platform::CountryLookup> lookup;
    PlayFab::PlayFabFeature* playFab = nullptr;
    std::vector<PlayFab::PlayFabStatus> completions; // every status an attempt ended with, this run
    framework::Connection completionsConnection;
};

// True when any log entry written so far contains the text.
bool AnyLogEntryContains(const platform::LogCapture& log, const std::string& text);

} // namespace cloudaccounttest

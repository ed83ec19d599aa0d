// The local consent platform: behaves as the game expects of the real one and keeps what it learnt (the
// status and the player's choice) in "consent_platform.json" under the data folder.
//
// An information update finds consent NotRequired when this device's region does not ask for it (a
// switch) or the request is tagged under the age of consent, Obtained when the player already chose, and
// Required otherwise. A form is shown by a front end (a test, or the game's own window): it hears of the
// form through the form listener or OpenForm(), and gives the player's choice with AnswerForm(); either
// choice makes the status Obtained. For headless runs the forms can answer themselves. Without a network
// the platform answers with its Internet error; tests can make the next call of a kind fail with a given
// error and delay every answer.
#pragma once

#include "platform/cloud/ReplyScheduler.h"
#include "platform/consent/IConsentService.h"

#include <map>
#include <string>

namespace platform {

class Engine;

enum class ConsentFormKind { Consent, PrivacyOptions };

// Persisted; the numbers never change.
enum class ConsentChoice { Consent = 1, DoNotConsent = 2 };

enum class ConsentCall { InfoUpdate, ConsentForm, PrivacyOptionsForm };

struct LocalConsentOptions {
    std::string dataDir;
    bool consentRequired = true;             // this device's region asks for consent
    std::optional<ConsentChoice> autoAnswer; // forms answer themselves with this choice
};

class LocalConsentService final : public IConsentService {
public:
    static constexpr const char* FileName = "consent_platform.json";

    LocalConsentService(Engine& engine, LocalConsentOptions options);

    ConsentStatus GetConsentStatus() const override { return _status; }
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback onComplete) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) override;
    void ShowPrivacyOptionsForm(ConsentCallback onDismissed) override;

    // --- the front end that shows the forms ---
    // Hears, on the main thread, that a form is now on screen.
    void SetFormListener(std::function<void(ConsentFormKind)> listener) { _formListener = std::move(listener); }
    std::optional<ConsentFormKind> OpenForm() const { return _openForm; }
    // Closes the open form with the player's choice; false (and a warning) when no form is open.
    bool AnswerForm(ConsentChoice choice);
    std::optional<ConsentChoice> StoredChoice() const { return _choice; }

    // --- switches for tests and headless runs ---
    void SetConsentRequired(bool required) { _options.consentRequired = required; }
    void SetAutoAnswer(std::optional<ConsentChoice> choice) { _options.autoAnswer = choice; }
    // The next call of that kind answers with the error.
    void FailNext(ConsentCall call, ConsentError error) { _failures[call] = std::move(error); }
    void SetReplyDelay(const ReplyDelay& delay) { _replies.SetDelay(delay); }

private:
    std::optional<ConsentError> TakeFailure(ConsentCall call);
    bool IsOffline() const;
    void ShowForm(ConsentFormKind kind, ConsentCallback onDismissed);
    void Answer(ConsentCallback callback, std::optional<ConsentError> error);
    void Load();
    void Save() const;

    Engine& _engine;
    LocalConsentOptions _options;
    ReplyScheduler _replies;
    ConsentStatus _status = ConsentStatus::Unknown;
    std::optional<ConsentChoice> _choice;
    std::map<ConsentCall, ConsentError> _failures;
    std::function<void(ConsentFormKind)> _formListener;
    std::optional<ConsentFormKind> _openForm;
    bool _formRequested = false; // from the request until the form is dismissed
    ConsentCallback _onDismissed;
};

} // namespace platform

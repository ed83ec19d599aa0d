/*
 * Plays a consent platform through a small state machine whose results reach the caller through
 * the reply scheduler. An information update works out the status, and the two form operations
 * check it before they meet in ShowForm, which opens one form at a time. AnswerForm closes that
 * form, records the choice and releases the waiting callback. Status and choice are loaded at
 * construction and saved whenever an update completes or a form is answered.
 */
#include "platform/consent/LocalConsentService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

ConsentError Error(ConsentErrorCode code, std::string message) {
    return {static_cast<int>(code), std::move(message)};
}

} // namespace

LocalConsentService::LocalConsentService(Engine& engine, LocalConsentOptions options)
    : _engine(engine), _options(std::move(options)), _replies(engine.MainThread(), engine.Clock()) {
    // Restores the last saved status, so GetConsentStatus can answer from an earlier run before
    // any update; without a usable file it stays Unknown.
    Load();
}

bool LocalConsentService::IsOffline() const {
    return _engine.GetDevice().reachability == NetworkReachability::NotReachable;
}

// A planned failure works once: it is removed as it is handed out. The operations ask for it
// before any other check, so it is used up even by a call that would have needed no form or would
// have failed for another reason.
std::optional<ConsentError> LocalConsentService::TakeFailure(ConsentCall call) {
    auto it = _failures.find(call);
    if (it == _failures.end())
        return std::nullopt;
    ConsentError error = std::move(it->second);
    _failures.erase(it);
    return error;
}

void LocalConsentService::Answer(ConsentCallback callback, std::optional<ConsentError> error) {
    _replies.Post([callback = std::move(callback), error = std::move(error)] {
        if (callback)
            callback(error);
    });
}

// --- the three operations ----------------------------------------------------------------------

void LocalConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                   ConsentCallback onComplete) {
    if (auto failure = TakeFailure(ConsentCall::InfoUpdate)) {
        Answer(std::move(onComplete), std::move(failure));
        return;
    }
    if (IsOffline()) {
        Answer(std::move(onComplete), Error(ConsentErrorCode::Internet, "No internet connection"));
        return;
    }
    // The first matching case wins: an under-age tag gives NotRequired even when a choice is
    // stored, and the choice itself is kept. Without the tag, where consent is required, a stored
    // choice gives Obtained.
    ConsentStatus status = ConsentStatus::Required;
    if (!_options.consentRequired || parameters.tagForUnderAgeOfConsent)
        status = ConsentStatus::NotRequired;
    else if (_choice)
        status = ConsentStatus::Obtained;
    // The status changes when the update completes, as the real platform's does.
    _replies.Post([this, status, onComplete = std::move(onComplete)] {
        _status = status;
        Save();
        if (onComplete)
            onComplete(std::nullopt);
    });
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    if (auto failure = TakeFailure(ConsentCall::ConsentForm)) {
        Answer(std::move(onDismissed), std::move(failure));
        return;
    }
    // Unknown also ends here without a form, so an information update has to complete first unless
    // a status was loaded from the file.
    if (_status != ConsentStatus::Required) {
        Answer(std::move(onDismissed), std::nullopt);
        return;
    }
    ShowForm(ConsentFormKind::Consent, std::move(onDismissed));
}

void LocalConsentService::ShowPrivacyOptionsForm(ConsentCallback onDismissed) {
    if (auto failure = TakeFailure(ConsentCall::PrivacyOptionsForm)) {
        Answer(std::move(onDismissed), std::move(failure));
        return;
    }
    // Obtained is accepted as well as Required, which lets a player who already answered reopen
    // the form and change the choice.
    if (_status != ConsentStatus::Required && _status != ConsentStatus::Obtained) {
        Answer(std::move(onDismissed), Error(ConsentErrorCode::InvalidOperation, "Privacy options are not required"));
        return;
    }
    ShowForm(ConsentFormKind::PrivacyOptions, std::move(onDismissed));
}

void LocalConsentService::ShowForm(ConsentFormKind kind, ConsentCallback onDismissed) {
    // Tested instead of _openForm, which is set only when the posted reply runs: a second request
    // made while the first form is still loading is refused too.
    if (_formRequested) {
        Answer(std::move(onDismissed), Error(ConsentErrorCode::InvalidOperation, "A form is already being shown"));
        return;
    }
    if (IsOffline()) {
        Answer(std::move(onDismissed), Error(ConsentErrorCode::Internet, "The form cannot load without internet"));
        return;
    }
    _formRequested = true;
    _onDismissed = std::move(onDismissed);
    // Loading the form takes the reply delay; then it is on screen until the front end answers.
    _replies.Post([this, kind] {
        _openForm = kind;
        if (_formListener)
            _formListener(kind);
        // The listener may already have called AnswerForm, which clears _openForm; testing it
        // again keeps the automatic answer from following as a second one.
        if (_options.autoAnswer && _openForm)
            AnswerForm(*_options.autoAnswer);
    });
}

bool LocalConsentService::AnswerForm(ConsentChoice choice) {
    if (!_openForm) {
        Log::Warning("Consent: a form answer came while no form is open");
        return false;
    }
    // The form state is cleared and the choice saved before the callback is posted, so the
    // callback sees the Obtained status and may ask for another form.
    _openForm.reset();
    _formRequested = false;
    _choice = choice;
    _status = ConsentStatus::Obtained;
    Save();
    // An empty delay is passed so that the dismissal skips the delay set with SetReplyDelay, which
    // was already spent on loading the form; it still arrives no earlier than the next frame.
    _replies.PostAfter({}, [callback = std::move(_onDismissed)] {
        if (callback)
            callback(std::nullopt);
    });
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _onDismissed = nullptr;
    return true;
}

// --- the state file ----------------------------------------------------------------------------

void LocalConsentService::Load() {
    const std::filesystem::path path = std::filesystem::path(_options.dataDir) / FileName;
    std::error_code ec;
    if (_options.dataDir.empty() || !std::filesystem::exists(path, ec))
        return;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // With exceptions switched off, malformed text yields a discarded value, which the shape test
    // below turns away. That test asks contains before indexing, since a const json object must
    // not be indexed with an absent key.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const bool shaped = !json.is_discarded() && json.is_object() && json.contains("status") &&
                        json["status"].is_number_integer() && json.contains("choice") &&
                        json["choice"].is_number_integer();
    const int status = shaped ? json["status"].get<int>() : -1;
    const int choice = shaped ? json["choice"].get<int>() : -1;
    // Both numbers must be valid or neither is used. Status 3 with choice 1 restores Obtained and
    // Consent; choice 0 means no answer yet and leaves _choice empty, while a wrong shape arrives
    // here as -1.
    if (status < 0 || status > 3 || choice < 0 || choice > 2) {
        Log::Error("Consent: '" + path.string() + "' is unreadable; starting as if the player never answered");
        return;
    }
    _status = static_cast<ConsentStatus>(status);
    if (choice != 0)
        _choice = static_cast<ConsentChoice>(choice);
}

void LocalConsentService::Save() const {
    // Without a data folder the state lives in memory only. A failed write is just logged, and the
    // running service keeps its new state.
    if (_options.dataDir.empty())
        return;
    const std::filesystem::path folder(_options.dataDir);
    const nlohmann::json json = {{"status", static_cast<int>(_status)},
                                 {"choice", _choice ? static_cast<int>(*_choice) : 0}};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Written beside and then renamed over the old file, so a crash never leaves half a file.
    const auto temporary = folder / (std::string(FileName) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump();
        if (!out) {
            Log::Error("Consent: cannot write '" + temporary.string() + "'");
            return;
        }
    }
    std::filesystem::rename(temporary, folder / FileName, ec);
    if (ec)
        Log::Error("Consent: cannot replace '" + (folder / FileName).string() + "': " + ec.message());
}

} // namespace platform

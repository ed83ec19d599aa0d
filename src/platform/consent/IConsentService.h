// The consent-management platform as the game's consent flow asks it: the consent status, a request to
// bring the consent information up to date, the consent form shown only when consent is required, and the
// privacy-options form. Each operation answers later, on the main thread, with an error or nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Persisted; the numbers never change.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// The numbers the platform's errors carry.
enum class ConsentErrorCode { Internal = 1, Internet = 2, InvalidOperation = 3, TimeOut = 4 };

struct ConsentError {
    int code = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// nullopt when the operation went well.
using ConsentCallback = std::function<void(const std::optional<ConsentError>& error)>;

class IConsentService {
public:
    virtual ~IConsentService() = default;

    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback onComplete) = 0;
    // Shows the consent form when the status is Required; answers once the form is dismissed (at once when
    // no form is needed).
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(ConsentCallback onDismissed) = 0;
};

} // namespace platform

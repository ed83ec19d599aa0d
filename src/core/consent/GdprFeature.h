// The facade of the ad service's own consent window in the game scene. Nothing opens that window: consent
// is asked by the consent flow before the game starts. Other features (the tutorial's analytics) read
// `accepted` and listen to OnAccepted; in this game neither event is raised and `accepted` keeps its
// authored value.
#pragma once

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <string>

namespace Consent {

class GdprViewRefs;

class GdprFeature : public framework::SingleBehaviour {
public:
    framework::Event<> OnInitialized;
    framework::Event<> OnAccepted;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::string infoUrl;
    platform::Ref<GdprViewRefs> viewRefs;
    bool accepted = false;

    const std::string& PrivacyPolicyUrl() const { return privacyPolicyUrl; }
    const std::string& TermsOfServiceUrl() const { return termsOfServiceUrl; }
    const std::string& InfoUrl() const { return infoUrl; }
    bool Accepted() const { return accepted; }
};

} // namespace Consent

/*
 * Creates the "Gdpr" root object with a GdprFeature and copies the packaged privacy and terms
 * links into it; its other fields keep their defaults.
 */
#include "core/consent/GdprBuilder.h"

#include "core/consent/GdprFeature.h"
#include "core/consent/UserConsentSettings.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Consent {

void BuildGdprFeature(platform::Scene& scene) {
    const UserConsentSettings settings = UserConsentSettings::Load(scene.GetEngine().Packaged());
    auto* feature = scene.CreateRoot("Gdpr")->AddComponent<GdprFeature>();
    feature->privacyPolicyUrl = settings.privacyLink;
    feature->termsOfServiceUrl = settings.termsLink;
}

} // namespace Consent

/*
 * Applies a language in one place: SetLanguage settles which language counts, stores it, switches
 * the term source and then notifies, while OnStart goes through it only when nothing has been
 * applied yet.
 */
#include "core/localization/LocalizationLogic.h"

#include "core/localization/LocalizationFeature.h"

#include "platform/core/Engine.h"

namespace Localization::Logic {

using Data::EnumLanguage;

void LocalizationLogic::SetLanguage(EnumLanguage language) {
    LocalizationFeature* localization = _localization.Get();
    if (!localization || language == LocalizationFeature::Language())
        return;
    if (localization->selectedLanguage != EnumLanguage::None)
        language = localization->selectedLanguage;
    // Language and the term source change before the event is raised, because listeners such as
    // SaveLanguage read Language() while it runs.
    LocalizationFeature::_language = language;
    if (localization->source)
        localization->source->SetCurrentLanguage(LocalizationFeature::PackageLanguageName(language));
    OnLanguageSet.Invoke();
}

void LocalizationLogic::OnStart() {
    LocalizationFeature* localization = _localization.Get();
    if (!localization || LocalizationFeature::Language() != EnumLanguage::None)
        return;
    const EnumLanguage language = localization->settings.enabled
                                      ? LocalizationFeature::ConvertLanguage(GetEngine().GetDevice().systemLanguage)
                                      : EnumLanguage::English;
    SetLanguage(language);
}

} // namespace Localization::Logic

// Applies a language: the term tables switch to it, Language takes it and OnLanguageSet tells the views
// to localise their texts again and the save logic to write it. A selected language replaces any other
// request. When the game starts without a language, the device's language is applied (English when the
// settings do not follow the device).
#pragma once

#include "core/localization/EnumLanguage.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Localization {

class LocalizationFeature;

namespace Logic {

class LocalizationLogic : public framework::SingleBehaviour {
public:
    framework::Event<> OnLanguageSet;

    // Nothing when the language is the one applied; the selected language, when there is one, is applied
    // instead of the one asked for.
    void SetLanguage(Data::EnumLanguage language);

protected:
    void OnStart() override;

private:
    framework::Inject<LocalizationFeature> _localization{this};
};

} // namespace Logic
} // namespace Localization

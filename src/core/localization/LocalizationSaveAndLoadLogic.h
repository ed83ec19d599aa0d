// Carries the language in and out of the save. The language must be known before the save is loaded (the
// first screens are already localised), so when this component wakes it reads the stored save texts
// straight from the key-value store: the pending conflict copy wins over the main save; in developer
// external mode, or without a readable save, the store's integer "language" is taken; failing both, the
// device's language. That language becomes the selected one and is applied. Every language applied after
// the save has loaded is written into the save root (and, in external mode, into "language"). The cloud
// save's language is not applied: the device has always been read by the time it arrives.
#pragma once

#include "core/localization/EnumLanguage.h"
#include "core/localization/LocalizationFeature.h"

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Localization::Logic {

class LocalizationSaveAndLoadLogic : public framework::SingleBehaviour {
public:
    static constexpr const char* LanguageKey = "language";

    // The language a start reads from the store (see above).
    Data::EnumLanguage ReadStoredLanguage() const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void LoadLocalData();
    void SaveLanguage();

    framework::Inject<LocalizationFeature> _localization{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    Data::EnumLanguage _language = Data::EnumLanguage::None;
    framework::Connection _onLanguageSet;
    framework::Connection _onReload;
};

} // namespace Localization::Logic

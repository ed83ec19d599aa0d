// The localisation facade: the language applied now (Language, read by many features), the language
// chosen for this install (selectedLanguage: once set it wins over every other request), the term tables
// and the mapping between the device's languages, the game's languages and the tables' language names.
// LocalizationLogic applies languages; LocalizationSaveAndLoadLogic reads the language before the save
// loads and writes it into the save.
#pragma once

#include "core/localization/EnumLanguage.h"
#include "core/localization/LanguageSource.h"
#include "core/localization/LocalizationLogic.h"
#include "core/localization/LocalizationSettings.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "views/ITextLocalizer.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Localization {

class LocalizationFeature : public framework::SingleBehaviour, public Views::ITextLocalizer {
public:
    using EnumLanguage = Data::EnumLanguage;

    Settings::LocalizationSettings settings;
    std::shared_ptr<LanguageSource> source;
    EnumLanguage selectedLanguage = EnumLanguage::None;
    framework::Inject<Logic::LocalizationLogic> logic{this};
    // Raised by Reload (the language is read again) and by LoadServerData.
    framework::Event<> LocalizationReload;
    framework::Event<> LocalizationServerLoad;

    // The language applied now; None before the first one.
    static EnumLanguage Language() { return _language; }

    // Reads the language again and applies the selected one.
    void Reload();
    // Views::ITextLocalizer: the key's text in the current language (Loc::Localize).
    std::string Localize(std::string_view key) const override;
    void LoadServerData();

    // The game language of a device language ("German", "Portuguese" ...); English for any other.
    static EnumLanguage ConvertLanguage(std::string_view deviceLanguage);
    // The term tables' name of a language; English for None.
    static const char* PackageLanguageName(EnumLanguage language);
    // The language of a stored number; none for a number that is not one of the game's languages.
    static std::optional<EnumLanguage> LanguageOfNumber(int number);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    friend class Logic::LocalizationLogic;
    static EnumLanguage _language;
};

} // namespace Localization

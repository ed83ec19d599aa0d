/*
 * Registers a console command while the component lives and turns its argument into a language.
 * The command runs in three steps: check developer mode, find the running localisation logic, then
 * store and apply the language. Each outcome is returned as the text of the reply.
 */
#include "core/localization/LocalizationConsoleLogic.h"

#include "core/localization/LocalizationLogic.h"
#include "framework/dev/DevFeature.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Localization::Logic {

using Data::EnumLanguage;

namespace {

constexpr const char* Command = "language";

// Codes are lower case because LanguageOfCode lowers its input before comparing. The array size
// and the help text in OnAwake have to follow a change here.
constexpr std::array<std::pair<std::string_view, EnumLanguage>, 11> Codes = {{
    {"en", EnumLanguage::English},
    {"de", EnumLanguage::German},
    {"fr", EnumLanguage::French},
    {"es", EnumLanguage::Spanish},
    {"pt", EnumLanguage::Brazilian},
    {"ko", EnumLanguage::Korean},
    {"ja", EnumLanguage::Japanese},
    {"it", EnumLanguage::Italian},
    {"tr", EnumLanguage::Turkish},
    {"id", EnumLanguage::Indonesian},
    {"ru", EnumLanguage::Russian},
}};

} // namespace

void LocalizationConsoleLogic::OnAwake() {
    // The handler captures this, so it must not outlive the component; OnDestroyed removes it.
    GetEngine().Console().Register(Command, "Set game language. Codes: en, de, fr, es, pt, ko, ja, it, tr, id, ru",
                                   [this](const std::string& args) { return SetLanguage(args); });
}

void LocalizationConsoleLogic::OnDestroyed() {
    GetEngine().Console().Unregister(Command);
}

EnumLanguage LocalizationConsoleLogic::LanguageOfCode(std::string_view code) {
    std::string trimmed;
    // Drops all whitespace, also inside the code, and lowers the rest: " PT " becomes "pt". The
    // casts are needed because the character functions are undefined for negative char values.
    for (char c : code)
        if (!std::isspace(static_cast<unsigned char>(c)))
            trimmed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only a whole match counts, so "pt-BR" becomes "pt-br", matches nothing and gives English.
    auto it = std::find_if(Codes.begin(), Codes.end(), [&](const auto& entry) { return entry.first == trimmed; });
    return it != Codes.end() ? it->second : EnumLanguage::English;
}

std::string LocalizationConsoleLogic::SetLanguage(const std::string& code) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    LocalizationFeature* localization = _localization.Get();
    // The logic is reached through the feature, so either one missing ends in the same reply.
    LocalizationLogic* logic = localization ? localization->logic.Get() : nullptr;
    if (!logic)
        return "Localization is not running";
    const EnumLanguage language = LanguageOfCode(code);
    // The selected language wins over every request, so the command changes the selection itself.
    localization->selectedLanguage = language;
    logic->SetLanguage(language);
    // The reply uses the term table's name, so "pt" answers "Language set to Portuguese".
    return std::string("Language set to ") + LocalizationFeature::PackageLanguageName(language);
}

} // namespace Localization::Logic

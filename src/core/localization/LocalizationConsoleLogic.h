// The debug-console command "language": a language code (en, de, fr, es, pt, ko, ja, it, tr, id, ru; any
// other text means English) becomes the selected language and is applied.
#pragma once

#include "core/localization/EnumLanguage.h"
#include "core/localization/LocalizationFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>
#include <string_view>

namespace Localization::Logic {

class LocalizationConsoleLogic : public framework::SingleBehaviour {
public:
    std::string SetLanguage(const std::string& code);
    // The language of a code; English for any other text.
    static Data::EnumLanguage LanguageOfCode(std::string_view code);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<LocalizationFeature> _localization{this};
    framework::Inject<framework::DevFeature> _dev{this};
};

} // namespace Localization::Logic

// A text that shows the term of its key in the current language, and shows it again whenever the language
// changes (checked once a frame while it is active). For the fixed captions of windows; texts filled by
// code call Loc::Localize themselves.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace platform::ui {
class Text;
}

namespace Localization {

class LanguageSource;

class LocalizedText : public platform::Component {
public:
    std::string key;

    // Shows the key's term now.
    void Refresh();

protected:
    void OnEnable() override;
    void Update() override;

private:
    const LanguageSource* _shownSource = nullptr;
    std::string _shownLanguage;
    std::string _shownKey;
};

} // namespace Localization

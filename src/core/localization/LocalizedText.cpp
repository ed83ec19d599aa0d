/*
 * Keeps a Text component in step with its key by comparing, on each update, what was shown last
 * with what would be shown now.
 */
#include "core/localization/LocalizedText.h"

#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Localization {

void LocalizedText::OnEnable() {
    Refresh();
}

void LocalizedText::Update() {
    const LanguageSource* source = Loc::Source().get();
    if (source != _shownSource || key != _shownKey || (source && source->CurrentLanguage() != _shownLanguage))
        Refresh();
}

void LocalizedText::Refresh() {
    const LanguageSource* source = Loc::Source().get();
    // The three shown values are recorded even without a Text component; otherwise Update would
    // see a difference and refresh every frame.
    _shownSource = source;
    _shownLanguage = source ? source->CurrentLanguage() : std::string();
    _shownKey = key;
    if (auto* text = GetComponent<platform::ui::Text>())
        text->text = Loc::Localize(key);
}

} // namespace Localization

// The text of a localisation key in the current language, for every text the player sees:
//
//     label->text = Loc::Localize("accept");
//     label->text = Loc::Localize("do_you_want_to_use_booster", itemName);   // "{0}" takes the item's name
//
// A key without a text in the current language shows the English text; a key without any text shows the
// key itself, unformatted. The localisation feature installs the term tables when it wakes; before that
// (and in tests without it) every key shows itself. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Localization {

class LanguageSource;

class Loc {
public:
    static std::string Localize(std::string_view key);
    // The text used as a composite format: "{0}", "{1}" ... take the parameters in order.
    static std::string Localize(std::string_view key, const std::vector<std::string>& parameters);
    static std::string Localize(std::string_view key, const std::string& parameter);

    static void SetSource(std::shared_ptr<const LanguageSource> source);
    static const std::shared_ptr<const LanguageSource>& Source();
    // Changes whenever a text Localize gives may change (another source installed, or a table added to the
    // installed one or its language changed); 0 without a source. A label written each frame keeps the
    // number it was made at and makes its text again only when the number moved or its own inputs did.
    static uint64_t Version();
};

// The text of one key with one parameter, kept for a label written every frame: localised again only when
// the texts (Loc::Version), the key or the parameter changed since the text was made.
class KeptLocalizedText {
public:
    const std::string& Get(std::string_view key, const std::string& parameter);

private:
    bool _made = false;
    uint64_t _version = 0;
    std::string _key;
    std::string _parameter;
    std::string _text;
};

} // namespace Localization

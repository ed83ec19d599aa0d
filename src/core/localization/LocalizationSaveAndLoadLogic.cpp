/*
 * Moves the language between the key-value store, the live facade and the save root. On waking and
 * on each reload, LoadLocalData asks ReadStoredLanguage for a language, makes it the selected one
 * and applies it. In the other direction, OnLanguageSet leads to SaveLanguage, which writes the
 * applied language into the loaded root. ReadRecord and Checked turn unreadable texts and unknown
 * numbers into an empty result, so that the search can go on to its next source.
 */
#include "core/localization/LocalizationSaveAndLoadLogic.h"

#include "core/localization/LocalizationLogic.h"
#include "core/save/StoredData.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

namespace Localization::Logic {

using Data::EnumLanguage;
using SaveAndLoadData::SaveAndLoadDataFeature;
using SaveAndLoadData::Data::StoredData;

namespace {

// The one member of a save root read here: the reader skips the rest of the text without building it.
struct StoredLanguage {
    std::shared_ptr<Data::LocalizationStoredData> localization;
    template <class V> void Fields(V& v) { v("localization", localization); }
};

// False for an empty or blank text and for other JSON values such as [1]; ReadRecord then leaves
// the verdict to the full parse.
bool StartsAsObject(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '{';
}

// The stored save text as a record (only its language is read); none when it is missing, empty or not
// readable.
std::shared_ptr<StoredData> ReadRecord(const platform::KeyValueStore& prefs, const char* key) {
    const std::string text = prefs.GetString(key);
    if (text.empty())
        return nullptr;
    auto record = std::make_shared<StoredData>();
    std::string error;
    // The usual case, a readable save: its language alone, with the fast reader.
    StoredLanguage language;
    if (StartsAsObject(text) && platform::json::FromJson(text, language, &error)) {
        record->localization = std::move(language.localization);
        return record;
    }
    // Whether the text is unreadable or only holds values of the wrong type, the whole reading tells.
    error.clear();
    platform::json::Tree tree;
    if (!platform::json::Parse(platform::json::StripWhitespace(text), tree, &error) || !tree.is_object()) {
        platform::Log::Warning(
            fmt::format("Localization: the stored \"{0}\" is not readable; its language is not used", key));
        return nullptr;
    }
    // Members of the wrong type are the save loader's to report; the language is read either way.
    language = StoredLanguage();
    // Fills a fresh StoredLanguage, since the fast reader may have set part of the old one before
    // it failed. The result is ignored on purpose of the return below: a wrong type still yields a
    // record, perhaps one without a language.
    platform::json::FromTree(tree, language, &error);
    record->localization = std::move(language.localization);
    return record;
}

std::optional<EnumLanguage> Checked(int number, const char* source) {
    std::optional<EnumLanguage> language = LocalizationFeature::LanguageOfNumber(number);
    if (!language)
        platform::Log::Error(
            fmt::format("Localization: {0} holds {1}, which is no language; it is not used", source, number));
    return language;
}

} // namespace

void LocalizationSaveAndLoadLogic::OnAwake() {
    // Runs before the subscriptions, so that applying the stored language does not come back
    // through SaveLanguage.
    LoadLocalData();
    if (!_localization)
        return;
    if (LocalizationLogic* logic = _localization->logic.Get())
        _onLanguageSet = logic->OnLanguageSet.Subscribe([this] { SaveLanguage(); });
    _onReload = _localization->LocalizationReload.Subscribe([this] { LoadLocalData(); });
}

void LocalizationSaveAndLoadLogic::OnDestroyed() {
    // Both handlers capture this, so they must not outlive the component.
    _onLanguageSet.Disconnect();
    _onReload.Disconnect();
}

EnumLanguage LocalizationSaveAndLoadLogic::ReadStoredLanguage() const {
    const platform::KeyValueStore& prefs = GetEngine().Prefs();
    const bool external = prefs.GetInt(SaveAndLoadDataFeature::ExternalOnKey, 0) == 1;
    // The main save is read only when the conflict copy gives no record. A readable conflict copy
    // without a language still counts as the record, and the search then ends at the device's
    // language.
    std::shared_ptr<StoredData> record = ReadRecord(prefs, SaveAndLoadDataFeature::ConflictDataKey);
    if (!record)
        record = ReadRecord(prefs, SaveAndLoadDataFeature::PlayerPrefsKey);

    EnumLanguage language = EnumLanguage::None;
    // The language is checked as a number because a save can hold one outside the enum; value_or
    // then leaves None, and the device's language is taken below.
    if (!external && record && record->localization)
        language = Checked(static_cast<int>(record->localization->language), "the saved game").value_or(language);
    if (!record && prefs.HasKey(LanguageKey))
        language = Checked(prefs.GetInt(LanguageKey), "the stored \"language\"").value_or(language);
    if (language == EnumLanguage::None)
        language = LocalizationFeature::ConvertLanguage(GetEngine().GetDevice().systemLanguage);
    return language;
}

void LocalizationSaveAndLoadLogic::LoadLocalData() {
    LocalizationFeature* localization = _localization.Get();
    if (!localization)
        return;
    const EnumLanguage language = ReadStoredLanguage();
    // Must come before SetLanguage, which swaps a request for the selected language: with English
    // selected and German just read, the reverse order would apply English again.
    localization->selectedLanguage = language;
    if (LocalizationLogic* logic = localization->logic.Get())
        logic->SetLanguage(language);
}

void LocalizationSaveAndLoadLogic::SaveLanguage() {
    const EnumLanguage language = LocalizationFeature::Language();
    SaveAndLoadDataFeature* saveAndLoad = _saveAndLoad.Get();
    // _language is the last language written. A call made before the save has loaded returns
    // without touching it, so a later call can still write that same language.
    if (language == _language || !saveAndLoad || !saveAndLoad->dataLoaded || !saveAndLoad->data)
        return;
    _language = language;
    auto& record = saveAndLoad->data->localization;
    if (!record)
        record = std::make_shared<Localization::Data::LocalizationStoredData>();
    record->language = language;
    platform::KeyValueStore& prefs = GetEngine().Prefs();
    if (prefs.GetInt(SaveAndLoadDataFeature::ExternalOnKey, 0) == 1) {
        prefs.SetInt(LanguageKey, static_cast<int>(language));
        prefs.Save();
    }
}

} // namespace Localization::Logic

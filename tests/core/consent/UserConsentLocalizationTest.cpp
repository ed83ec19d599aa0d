// Which record of the consent module's own texts serves a device's locale.
#include "core/consent/UserConsentLocalization.h"

#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"

#include <gtest/gtest.h>

using Consent::UserConsentLanguage;
using Consent::UserConsentLocalization;
using platform::LogLevel;

TEST(UserConsentLocalization, TheLocaleFindsItsRecordThenOneOfItsLanguageThenTheDefault) {
    struct Case {
        const char* locale;
        // The code the asset settles on, in lower case whatever the case of the locale or the
        // record.
        const char* language;
        // Position in the localizations list filled in the loop below, counted from 0: "de-AT" is
        // its fifth record, hence 4.
        int32_t index;
        bool error;
    };
    const Case cases[] = {
        {"en-US", "en-us", 0, false},
        {"IW-il", "iw-il", 2, false},         // codes compare in lower case
        {"de-AT", "de-at", 4, false},         // the exact record before an earlier one of its language
        {"de-CH", "de-ch", 1, false},         // the first record of the same language
        {"zh-Hant-TW", "zh-hant", 3, false},  // three parts keep the first two
        {"pt-BR", "en-us", 0, true},          // no record of the language: the default, with the error
        {"", "en-us", 0, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps one locale's error from being found in the next.
        platform::LogCapture log;
        UserConsentLocalization asset;
        // "de-DE" stands before "de-AT" on purpose. Matching by language alone would give "de-AT"
        // index 1 instead of 4, while "de-CH", which has no record of its own, does get 1.
        asset.localizations = {{"en-US"}, {"de-DE"}, {"iw-IL"}, {"zh-hant"}, {"de-AT"}};
        asset.ResolveLanguage(c.locale);
        EXPECT_EQ(asset.currentLanguage, c.language) << c.locale;
        EXPECT_EQ(asset.currentLanguageIndex, c.index) << c.locale;
        EXPECT_EQ(log.Has(LogLevel::Error, "[User Consent Manager] Can't find language with iso "), c.error)
            << c.locale;
        EXPECT_TRUE(log.Has(LogLevel::Info, "[User Consent Manager] Lang ISO ")) << c.locale;
    }
}

TEST(UserConsentLocalization, WithoutARecordForTheDefaultLanguageItResolvesNothingAndStops) {
    platform::LogCapture log;
    UserConsentLocalization asset;
    // Neither "pt-BR" nor the default "en-US" has a record here. The search fails twice and ends
    // with index -1 instead of trying the default again without end.
    asset.localizations = {{"th"}};
    asset.ResolveLanguage("pt-BR");
    EXPECT_EQ(asset.currentLanguageIndex, -1);
    EXPECT_EQ(asset.Current(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "the device's language, then the default's";
}

TEST(UserConsentLocalization, ThePackagedTextsNameThePublisherInEveryLanguage) {
    platform::LogCapture log;
    for (const char* locale : {"en-US", "de-DE", "fr-FR"}) {
        const UserConsentLocalization asset = UserConsentLocalization::Load(platform::PackagedData(), locale);
        ASSERT_NE(asset.Current(), nullptr) << locale;
        // The record keeps its code as written in the package, unlike currentLanguage, which is
        // lower-cased.
        EXPECT_EQ(asset.Current()->languageIso, locale);
        // The text has to carry this placeholder for the publisher's name; a translation that
        // drops it would show no name.
        EXPECT_NE(asset.Current()->GDPRDescription.find("<companyname>"), std::string::npos) << locale;
        EXPECT_FALSE(asset.Current()->GDPRAcceptButton.empty()) << locale;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(UserConsentLocalization, AnUnreadableAssetIsLoggedAndHasNoRecords) {
    platform::LogCapture log;
    // Load reports the failure in the log and still returns an object, so callers must check
    // Current() for null.
    const UserConsentLocalization asset =
        UserConsentLocalization::Load(platform::PackagedData("/nonexistent-folder"), "en-US");
    EXPECT_TRUE(asset.localizations.empty());
    EXPECT_EQ(asset.Current(), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[User Consent Manager] Can't find settings/UserConsentLocalization.json"));
}

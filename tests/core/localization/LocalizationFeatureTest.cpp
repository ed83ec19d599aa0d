// The game's languages against the device's languages and the term tables' language names.
#include "core/localization/LocalizationFeature.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Localization::LocalizationFeature;
using Localization::Data::EnumLanguage;

TEST(LocalizationFeatureLanguages, DeviceLanguageBecomesTheGameLanguageAndAnyOtherIsEnglish) {
    // "Portuguese" is the one name that differs from its game language, which is Brazilian. A
    // language the game lacks and an empty name both give English.
    const std::pair<const char*, EnumLanguage> cases[] = {
        {"German", EnumLanguage::German},
        {"French", EnumLanguage::French},
        {"Spanish", EnumLanguage::Spanish},
        {"Portuguese", EnumLanguage::Brazilian},
        {"Korean", EnumLanguage::Korean},
        {"Japanese", EnumLanguage::Japanese},
        {"Italian", EnumLanguage::Italian},
        {"Turkish", EnumLanguage::Turkish},
        {"Indonesian", EnumLanguage::Indonesian},
        {"Russian", EnumLanguage::Russian},
        {"English", EnumLanguage::English},
        {"Dutch", EnumLanguage::English},
        {"", EnumLanguage::English},
    };
    for (const auto& [device, game] : cases)
        EXPECT_EQ(LocalizationFeature::ConvertLanguage(device), game) << device;
    // The way back must give the table's name, "Portuguese", and not the enum's. None has no table
    // of its own and takes English. The results are C strings, so EXPECT_STREQ compares their
    // characters and not their addresses.
    EXPECT_STREQ(LocalizationFeature::PackageLanguageName(EnumLanguage::Brazilian), "Portuguese");
    EXPECT_STREQ(LocalizationFeature::PackageLanguageName(EnumLanguage::None), "English");
}

} // namespace

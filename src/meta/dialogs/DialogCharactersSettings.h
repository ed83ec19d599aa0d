// The characters' pictures in the dialog window, packaged as data/settings/DialogCharacters.json: for each
// character that can appear, its pictures by emotion (the first is the neutral one; a dialog part's emoji
// picks one). A character without pictures cannot appear in the window.
#pragma once

#include "shop/data/EnumCharacter.h"

#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Dialogs::Settings {

struct DialogCharacterSettings {
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    std::vector<std::string> emotions;

    template <class V> void Fields(V& v) {
        v("character", character);
        v("emotions", emotions);
    }
};

struct DialogCharactersSettings {
    static constexpr const char* PackagedPath = "settings/DialogCharacters.json";

    std::vector<DialogCharacterSettings> characters;

    template <class V> void Fields(V& v) { v("characters", characters); }

    // The packaged pictures; a missing or unreadable file is logged and no character can appear.
    static DialogCharactersSettings FromPackage(const platform::PackagedData& package);
};

} // namespace Dialogs::Settings

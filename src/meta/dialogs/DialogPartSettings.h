// One row of the dialog table. A dialog is a run of rows: it starts at the first row with its id and goes
// on over the following rows whose id is the same or empty. The first row gives the dialog's board and
// world; the first character of a row is its speaker; an answer button (at most two are used) jumps to
// its dialog, or with an empty one goes on to the next part.
#pragma once

#include "meta/dialogs/DialogEnums.h"

#include "core/localization/LanguageText.h"
#include "core/worlds/EnumWorld.h"
#include "items/data/EnumField.h"
#include "shop/data/EnumCharacter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Dialogs::Settings {

struct DialogButtonSettings {
    // A localisation key.
    std::string text;
    std::string dialogId;

    template <class V> void Fields(V& v) {
        v("text", text);
        v("dialogId", dialogId);
    }
};

struct DialogPartSettings {
    std::string conversationId;
    std::string id;
    // The first entry is the fallback.
    std::vector<Localization::Data::LanguageText> texts;
    Room::Data::EnumCharacter initiator = Room::Data::EnumCharacter::None;
    std::vector<Room::Data::EnumCharacter> characters;
    int32_t emoji = 0;
    std::vector<Data::EnumDialogState> states;
    std::vector<DialogButtonSettings> btns;
    Items::Data::EnumField field = Items::Data::EnumField::Main;
    Worlds::Data::EnumWorld world = Worlds::Data::EnumWorld::None;
    std::vector<Data::EnumDialogParameter> parameters;

    template <class V> void Fields(V& v) {
        v("conversationId", conversationId);
        v("id", id);
        v("texts", texts);
        v("initiator", initiator);
        v("characters", characters);
        v("emoji", emoji);
        v("states", states);
        v("btns", btns);
        v("field", field);
        v("world", world);
        v("parameters", parameters);
    }
};

} // namespace Dialogs::Settings

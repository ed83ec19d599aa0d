// A dialog table: one row per dialog part, the dialogs of one board and one world (named on the first
// row). Importing a table replaces the parts an earlier import of that board and world gave; the parts of
// other boards and worlds keep their places.
#pragma once

#include "meta/dialogs/DialogsSettings.h"
#include "import/ConcreteDataParser.h"

#include <string>

namespace Tools::Import::Story {

class ParseDialogsLogic final : public ConcreteDataParser<Dialogs::Settings::DialogsSettings> {
public:
    ParseDialogsLogic() : ConcreteDataParser(Dialogs::Settings::DialogsSettings::PackagedPath) {}

    struct Row {
        std::string field;
        std::string conversation;
        std::string id;
        std::string initiator;
        std::string characters;
        int emoji = 0;
        std::string states;
        std::string world;
        std::string parameters;
        std::string text;
        std::string portuguese, french, german, spanish, korean, japanese, italian, turkish, indonesian, russian;
        template <class V> void Fields(V& v) {
            v("field", field);
            v("conversation", conversation);
            v("id", id);
            v("initiator", initiator);
            v("characters", characters);
            v("emoji", emoji);
            v("states", states);
            v("world", world);
            v("parameters", parameters);
            v("text", text);
            v("portuguese", portuguese);
            v("french", french);
            v("german", german);
            v("spanish", spanish);
            v("korean", korean);
            v("japanese", japanese);
            v("italian", italian);
            v("turkish", turkish);
            v("indonesian", indonesian);
            v("russian", russian);
        }
    };

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;
};

} // namespace Tools::Import::Story

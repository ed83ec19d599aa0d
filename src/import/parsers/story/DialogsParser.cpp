/*
 * Builds dialog parts from the rows of one table and merges them into the stored dialog settings.
 * Parse takes the board and world from the first row, fills a local list of parts while logging
 * every bad cell it meets, and touches the settings only if no error was logged. Because of that
 * order, a rejected table leaves the stored dialogs as they were, and one run can report the bad
 * cells of many rows.
 */
#include "import/parsers/story/DialogsParser.h"

#include "common/TextParts.h"
#include "tools/StringToTypeConverter.h"
#include "import/parsers/base/LocalizationParser.h"
#include "import/parsers/story/StoryParserTools.h"

#include <utility>
#include <vector>

namespace Tools::Import::Story {

using Dialogs::Data::EnumDialogParameter;
using Dialogs::Data::EnumDialogState;
using Dialogs::Settings::DialogButtonSettings;
using Dialogs::Settings::DialogPartSettings;
using Items::Data::EnumField;
using Localization::Data::EnumLanguage;
using Localization::Data::LanguageText;
using Room::Data::EnumCharacter;
using Worlds::Data::EnumWorld;

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (const std::string_view part : Common::Text::Split(text, separator))
        parts.emplace_back(part);
    return parts;
}

} // namespace

void ParseDialogsLogic::Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) {
    (void)dataMap;
    std::vector<Row> rows;
    if (!ReadRows(table, json, rows))
        return;
    // The first row is read right below, so an empty table has to leave here; the stored dialogs
    // then stay unchanged.
    if (rows.empty())
        return;
    // The table's board and world, from its first row.
    const EnumField field = StringToTypeConverter::ToField(rows[0].field);
    const EnumWorld world = StringToTypeConverter::ToWorld(rows[0].world);
    // Errors in these two cells do not stop the run: the rows are still parsed so that their
    // errors show up too, and the check before the merge rejects the table.
    if (field == EnumField::None)
        LogCellError(table, "2", "field", rows[0].field);
    if (world == EnumWorld::None)
        LogCellError(table, "2", "world", rows[0].world);

    std::vector<DialogPartSettings> parts;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // A row without characters is no part (a blank line of the sheet, or a note).
        if (row.characters.empty())
            continue;
        DialogPartSettings part;
        part.conversationId = row.conversation;
        part.id = std::string(Common::Text::Trimmed(row.id));
        // Errors name the part by its id, or by its row when it continues the dialog above.
        const std::string name = part.id.empty() ? std::to_string(ColumnMap::SpreadsheetRow(i)) : part.id;
        part.emoji = row.emoji;
        // Board and world come from the first row for each part; the same cells on later rows are
        // not read.
        part.field = field;
        part.world = world;

        for (const std::string& piece : Split(row.parameters, ',')) {
            const std::string trimmed = std::string(Common::Text::Trimmed(piece));
            if (trimmed.empty())
                continue;
            const EnumDialogParameter parameter = StringToTypeConverter::ToDialogParameter(trimmed);
            // An unknown parameter is logged and left out, and the remaining pieces of the cell
            // are still examined.
            if (parameter == EnumDialogParameter::None)
                LogCellError(table, name, "parameters", trimmed);
            else
                part.parameters.push_back(parameter);
        }

        // English always (the fallback of the others); another language only where the table has its text.
        const std::pair<EnumLanguage, const std::string*> texts[] = {
            {EnumLanguage::English, &row.text},        {EnumLanguage::German, &row.german},
            {EnumLanguage::French, &row.french},       {EnumLanguage::Spanish, &row.spanish},
            {EnumLanguage::Brazilian, &row.portuguese}, {EnumLanguage::Korean, &row.korean},
            {EnumLanguage::Japanese, &row.japanese},   {EnumLanguage::Italian, &row.italian},
            {EnumLanguage::Turkish, &row.turkish},     {EnumLanguage::Indonesian, &row.indonesian},
            {EnumLanguage::Russian, &row.russian}};
        // The English entry comes first and is added even when its cell is empty, so a part has at
        // least one text. The order of this list is the order of the stored texts.
        for (const auto& [language, text] : texts) {
            if (language != EnumLanguage::English && text->empty())
                continue;
            part.texts.push_back(
                LanguageText{language, language == EnumLanguage::French ? FrenchPunctuation(*text) : *text});
        }

        // An empty initiator is allowed and leaves the field at its default; only a name that is
        // given but unknown is an error.
        if (!row.initiator.empty()) {
            part.initiator = StringToTypeConverter::ToCharacter(row.initiator);
            if (part.initiator == EnumCharacter::None)
                LogCellError(table, name, "initiator", row.initiator);
        }
        for (const std::string& piece : Split(row.characters, ',')) {
            const EnumCharacter character = StringToTypeConverter::ToCharacter(piece);
            if (character == EnumCharacter::None)
                LogCellError(table, name, "characters", piece);
            // After a bad name, None goes into the list as well. It can't reach the settings,
            // because the logged error stops the merge. The same holds for the states below.
            part.characters.push_back(character);
        }

        // States and answer buttons. A button is "btn_<text>_<dialog id>": the text is a localisation key
        // and the id a dialog's, both kept as written; an empty id goes on to the next part.
        for (const std::string& piece : Split(row.states, ',')) {
            const std::string trimmed = std::string(Common::Text::Trimmed(piece));
            if (trimmed.empty())
                continue;
            // For "btn_yes_002-02" the key is "btn" and the rest "yes_002-02", which gives the
            // text "yes" and the dialog id "002-02". A piece without "_" is its own key, since
            // substr up to npos takes the whole string.
            const size_t keyEnd = trimmed.find('_');
            if (Common::Text::Lower(trimmed.substr(0, keyEnd)) == "btn") {
                const std::string rest = keyEnd == std::string::npos ? std::string() : trimmed.substr(keyEnd + 1);
                // Searching from the end lets the text key contain "_" itself: "a_b_002" gives
                // "a_b" and "002". A dialog id therefore can't contain one.
                const size_t targetAt = rest.rfind('_');
                DialogButtonSettings button;
                button.text = std::string(Common::Text::Trimmed(rest.substr(0, targetAt)));
                // Without a second "_", as in "btn_yes", the whole rest is the text and the dialog
                // id stays empty.
                if (targetAt != std::string::npos)
                    button.dialogId = std::string(Common::Text::Trimmed(rest.substr(targetAt + 1)));
                if (button.text.empty()) {
                    LogCellError(table, name, "states", row.states);
                    continue;
                }
                part.btns.push_back(std::move(button));
                continue;
            }
            const EnumDialogState state = StringToTypeConverter::ToDialogState(trimmed);
            if (state == EnumDialogState::None)
                LogCellError(table, name, "states", row.states);
            part.states.push_back(state);
        }
        parts.push_back(std::move(part));
    }
    // From here on the stored list is changed, so this check must stay ahead of the moves below.
    if (ParseLoggedError())
        return;
    // The parts of other boards and worlds keep their places; this table's follow them.
    std::vector<DialogPartSettings> dialogs;
    // A part is dropped only when both its board and its world match this table; a difference in
    // either one keeps it. The kept parts are moved out, so the stored list is unusable until it
    // is assigned again below.
    for (DialogPartSettings& part : Settings().dialogs)
        if (part.field != field || part.world != world)
            dialogs.push_back(std::move(part));
    for (DialogPartSettings& part : parts)
        dialogs.push_back(std::move(part));
    // Example: with stored parts A1, B1, A2 and a table for A holding A3, the result is B1, A3.
    Settings().dialogs = std::move(dialogs);
    SettingsSetDirty();
}

} // namespace Tools::Import::Story

/*
 * Runs ParseDialogsLogic on small JSON tables and checks what it leaves in the dialogs settings
 * file. The fixture starts from a copy of the packaged file, Parse feeds a table to the parser,
 * and Read loads the result back, so the checks go through the stored file and not through the
 * parser's own memory. One test follows a good table cell by cell into its settings. The other
 * feeds tables with one bad cell each and expects a log message and an unchanged file.
 */
#include "import/parsers/story/DialogsParser.h"

#include "ImportFixture.h"

namespace Tools::Import::Story {
namespace {

using Dialogs::Data::EnumDialogParameter;
using Dialogs::Data::EnumDialogState;
using Dialogs::Settings::DialogPartSettings;
using Dialogs::Settings::DialogsSettings;
using Items::Data::EnumField;
using Localization::Data::EnumLanguage;
using Room::Data::EnumCharacter;
using Worlds::Data::EnumWorld;

class DialogsParserTest : public Testing::ImportFixture {
protected:
    DialogsParserTest() { CopyFromRepository(DialogsSettings::PackagedPath); }
    DialogsSettings Read() {
        DialogsSettings settings;
        store.Read(DialogsSettings::PackagedPath, settings, log);
        return settings;
    }
    // Keeps the order of the file, so parts[0] and parts[1] in the test are the first and second
    // rows of the table that made a dialog.
    static std::vector<DialogPartSettings> Of(const DialogsSettings& settings, EnumField field, EnumWorld world) {
        std::vector<DialogPartSettings> parts;
        for (const auto& part : settings.dialogs)
            if (part.field == field && part.world == world)
                parts.push_back(part);
        return parts;
    }
};

TEST_F(DialogsParserTest, ATableReplacesTheDialogsOfItsBoardAndWorldOnly) {
    const DialogsSettings before = Read();
    // Counted before the import, because the packaged file may already hold dialogs for this board
    // and world, and the table takes those out. With 100 dialogs of which 4 match, others is 96
    // and the file must end with 98.
    const size_t others = before.dialogs.size() - Of(before, EnumField::Bakery, EnumWorld::DarkForest).size();
    ParseDialogsLogic parser;
    // Three rows make two dialogs: the third has a text but an empty characters cell, which drops
    // it without an error.
    const char* rows = R"([
        {"field": "BAKERY", "world": "DarkForest", "id": " Q-01 ", "initiator": "girl", "characters": "girl,cat",
         "emoji": 2, "states": "appear_left, btn_Yes_Q-02, btn_dialog_answer_later_, disappear",
         "parameters": "s-world, all-worlds", "text": "Yes!", "french": "Oui ! Vraiment ?", "german": "Ja!"},
        {"field": "Main", "world": "Main", "id": "", "characters": "Cat", "text": "Mrrp."},
        {"id": "ignored", "characters": "", "text": "no one says this"}])";
    ASSERT_TRUE(Parse(parser, "DialogsBakery", rows)) << LogText();
    ASSERT_TRUE(Parse(parser, "DialogsBakery", rows)) << LogText(); // a second import replaces the first
    const DialogsSettings settings = Read();
    EXPECT_EQ(settings.dialogs.size(), others + 2);
    // The first row's board and world hold for the whole table.
    const auto parts = Of(settings, EnumField::Bakery, EnumWorld::DarkForest);
    ASSERT_EQ(parts.size(), 2u);
    const DialogPartSettings& first = parts[0];
    EXPECT_EQ(first.id, "Q-01");
    EXPECT_EQ(first.initiator, EnumCharacter::Girl);
    // The parentheses around the vector are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(first.characters, (std::vector<EnumCharacter>{EnumCharacter::Girl, EnumCharacter::Cat}));
    EXPECT_EQ(first.emoji, 2);
    EXPECT_EQ(first.states, (std::vector<EnumDialogState>{EnumDialogState::AppearLeft, EnumDialogState::Disappear}));
    // The states cell has four entries; the two that start with btn_ become buttons and the other
    // two stay states. The last underscore parts the key from the dialog id, so
    // btn_dialog_answer_later_ gives the key dialog_answer_later and an empty id.
    ASSERT_EQ(first.btns.size(), 2u);
    // Button keys and dialog ids keep their case.
    EXPECT_EQ(first.btns[0].text, "Yes");
    EXPECT_EQ(first.btns[0].dialogId, "Q-02");
    EXPECT_EQ(first.btns[1].text, "dialog_answer_later");
    EXPECT_EQ(first.btns[1].dialogId, "");
    EXPECT_EQ(first.parameters,
              (std::vector<EnumDialogParameter>{EnumDialogParameter::StayInWorld, EnumDialogParameter::ShowInAllWorlds}));
    ASSERT_EQ(first.texts.size(), 3u);
    EXPECT_EQ(first.texts[0].language, EnumLanguage::English);
    EXPECT_EQ(first.texts[1].language, EnumLanguage::German);
    // C2 A0 is the UTF-8 no-break space, which takes the place of the plain space before the
    // French ! and ?. French comes third although its cell stands before the German one.
    EXPECT_EQ(first.texts[2].text, "Oui\xC2\xA0! Vraiment\xC2\xA0?");
    const DialogPartSettings& second = parts[1];
    EXPECT_EQ(second.id, "");
    EXPECT_EQ(second.initiator, EnumCharacter::None);
    EXPECT_TRUE(second.states.empty());
    ASSERT_EQ(second.texts.size(), 1u);
    // The dialogs of the other boards keep their places, ahead of the new ones.
    EXPECT_EQ(settings.dialogs.front().id, before.dialogs.front().id);
    EXPECT_EQ(settings.dialogs.back().id, "");
}

TEST_F(DialogsParserTest, ABadCellIsNamedAndTheDialogsStayAsTheyWere) {
    struct Case {
        const char* rows;
        const char* message;
    };
    // Errors in characters, initiator, states and parameters are labelled with the dialog's id, or
    // with the row when the row has no id. Errors in field, world and emoji carry the row even
    // beside an id. The first data row counts as 2.
    const std::vector<Case> cases = {
        {R"([{"field": "Moon", "world": "Main", "id": "a", "characters": "girl"}])", "D-2: Error in field: Moon"},
        {R"([{"field": "Main", "world": "", "id": "a", "characters": "girl"}])", "D-2: Error in world: "},
        {R"([{"field": "Main", "world": "Main", "id": "a", "characters": "girl,wizard"}])", "D-a: Error in characters: wizard"},
        {R"([{"field": "Main", "world": "Main", "id": "a", "characters": "girl", "initiator": "wizard"}])",
         "D-a: Error in initiator: wizard"},
        {R"([{"field": "Main", "world": "Main", "id": "a", "characters": "girl"}, {"characters": "cat", "states": "appear_left, jump"}])",
         "D-3: Error in states: appear_left, jump"},
        {R"([{"field": "Main", "world": "Main", "id": "a", "characters": "girl", "states": "btn"}])", "D-a: Error in states: btn"},
        {R"([{"field": "Main", "world": "Main", "id": "a", "characters": "girl", "parameters": "S-World"}])",
         "D-a: Error in parameters: S-World"},
        {R"([{"field": "Main", "world": "Main", "id": "a", "characters": "girl", "emoji": "1,5"}])", "D-2: Error in emoji: 1,5"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.rows);
        const std::string before = Text(DialogsSettings::PackagedPath);
        ParseDialogsLogic parser;
        EXPECT_FALSE(Parse(parser, "D", bad.rows));
        EXPECT_TRUE(Logged(bad.message)) << LogText();
        EXPECT_EQ(Text(DialogsSettings::PackagedPath), before);
    }
}

} // namespace
} // namespace Tools::Import::Story

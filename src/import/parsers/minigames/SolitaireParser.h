// The solitaire table into data/mini-games/solitaire.json: a sheet of independent columns, each read down
// its rows on its own: the candidates of each slot to find (the stage columns), the decoy groups (one per
// row of the fake columns), the extra decoys, the first-game variants (a level number, then that variant's
// items), the field groups with their weights, and the tutorial fields. The free games count is authored by
// hand and kept. Every bad cell is logged with its spreadsheet row; a table with a bad cell changes nothing.
#pragma once

#include "mini-games/solitaire/SolitaireSettings.h"
#include "import/ConcreteDataParser.h"

#include <string>

namespace Tools::Import::MiniGames {

struct SolitaireRawData {
    std::string first_stage;
    std::string second_stage;
    std::string third_stage;
    std::string fourth_stage;
    std::string fifth_stage;
    std::string sixth_stage;
    std::string seventh_stage;
    std::string additional;
    std::string first_game;
    std::string fake_first;
    std::string fake_second;
    std::string fake_third;
    std::string fake_fourth;
    std::string first_field;
    std::string second_field;
    std::string third_field;
    std::string additional_first_stage;
    std::string additional_second_stage;
    std::string additional_third_stage;
    std::string tutorial;

    template <class V> void Fields(V& v) {
        v("first_stage", first_stage);
        v("second_stage", second_stage);
        v("third_stage", third_stage);
        v("fourth_stage", fourth_stage);
        v("fifth_stage", fifth_stage);
        v("sixth_stage", sixth_stage);
        v("seventh_stage", seventh_stage);
        v("additional", additional);
        v("first_game", first_game);
        v("fake_first", fake_first);
        v("fake_second", fake_second);
        v("fake_third", fake_third);
        v("fake_fourth", fake_fourth);
        v("first_field", first_field);
        v("second_field", second_field);
        v("third_field", third_field);
        v("additional_first_stage", additional_first_stage);
        v("additional_second_stage", additional_second_stage);
        v("additional_third_stage", additional_third_stage);
        v("tutorial", tutorial);
    }
};

class SolitaireParser final : public ConcreteDataParser<Solitaire::SolitaireSettings> {
public:
    static constexpr const char* SettingsFile = "mini-games/solitaire.json";

    SolitaireParser() : ConcreteDataParser(SettingsFile) {}

protected:
    void Parse(const Table& table, const ColumnMap& dataMap, const std::string& json) override;

private:
    bool ReadItemCell(const Table& table, const std::string& rowId, const std::string& text,
                      Items::Data::ItemTypeAndLevel& item);
    bool ReadFieldCell(const Table& table, const std::string& rowId, const std::string& column, const std::string& text,
                       Solitaire::Data::SolitaireFieldData& field);
};

} // namespace Tools::Import::MiniGames

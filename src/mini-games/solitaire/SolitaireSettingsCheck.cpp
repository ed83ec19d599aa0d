/*
 * Checks solitaire data and reports the first problem as text, with an empty string meaning
 * usable. The field check stands alone, so a saved game's field can be judged by it as well; the
 * settings check runs it on every first-game and later field and adds the rules that tie fields,
 * variants, weights and item slots together. Checks run in order, and later ones rely on what
 * earlier ones have ruled out.
 */
#include "mini-games/solitaire/SolitaireSettingsCheck.h"

#include <algorithm>
#include <map>

namespace Solitaire {

std::string CheckSolitaireField(const Data::SolitaireFieldData& field) {
    if (field.cells.empty())
        return "a field has no tiles";
    // Counts how many tile sides carry each id over the whole field. Two tiles with ids 1 2 3 4
    // and 1 2 3 5 fail: 4 and 5 are each on one side only. The map is sorted, so the smallest
    // offending id, here 4, is the one reported.
    std::map<int32_t, int> sides;
    for (const Data::SolitaireCell& cell : field.cells) {
        if (cell.cellIds.size() != 4)
            return "a tile has " + std::to_string(cell.cellIds.size()) + " side ids instead of 4";
        if (cell.rotation < 0 || cell.rotation > 3)
            return "a tile starts with " + std::to_string(cell.rotation) + " turns (0 to 3)";
        for (int32_t id : cell.cellIds)
            ++sides[id];
    }
    for (const auto& [id, count] : sides)
        if (count != 2)
            return "side id " + std::to_string(id) + " is on " + std::to_string(count) + " sides instead of 2";
    if (field.actualCells.empty())
        return "a field has no ids to find";
    for (int32_t id : field.actualCells) {
        if (!sides.contains(id))
            return "id to find " + std::to_string(id) + " is on no side";
        // The id itself is counted too, so a unique id gives exactly 1.
        if (std::count(field.actualCells.begin(), field.actualCells.end(), id) != 1)
            return "id to find " + std::to_string(id) + " is listed twice";
    }
    return {};
}

std::string CheckSolitaireSettings(const SolitaireSettings& settings) {
    // 0 means no field was seen yet. A real count can't be 0, because the field check refuses a
    // field without tiles before this is set. The first field sets the size for first-game and
    // later fields alike.
    size_t tileCount = 0;
    auto checkField = [&tileCount](const Data::SolitaireFieldData& field) -> std::string {
        if (std::string problem = CheckSolitaireField(field); !problem.empty())
            return problem;
        if (tileCount == 0)
            tileCount = field.cells.size();
        else if (field.cells.size() != tileCount)
            return "a field has " + std::to_string(field.cells.size()) + " tiles, others " + std::to_string(tileCount);
        return {};
    };

    if (settings.tutorialFields.empty() || settings.firstGameSettings.empty())
        return "no first game";
    for (const Data::SolitaireFieldData& field : settings.tutorialFields)
        if (std::string problem = checkField(field); !problem.empty())
            return "first-game field: " + problem;
    for (const SolitaireFirstGameSettings& variant : settings.firstGameSettings) {
        // One field of the right size is enough: a variant with 3 items needs some first-game
        // field with exactly 3 ids to find.
        const bool fits = std::any_of(
            settings.tutorialFields.begin(), settings.tutorialFields.end(),
            [&variant](const Data::SolitaireFieldData& f) { return f.actualCells.size() == variant.items.size(); });
        if (!fits)
            return "no first-game field has " + std::to_string(variant.items.size()) + " ids to find";
    }

    if (settings.fieldsSettings.empty())
        return "no field groups";
    if (settings.fieldsProbabilities.size() != settings.fieldsSettings.size())
        return "the field groups have " + std::to_string(settings.fieldsProbabilities.size()) + " weights for " +
               std::to_string(settings.fieldsSettings.size()) + " groups";
    int32_t total = 0;
    for (int32_t weight : settings.fieldsProbabilities) {
        // The range is checked per weight because the sum alone would let 150 and -50 pass as 100.
        if (weight < 0 || weight > 100)
            return "a field group weight of " + std::to_string(weight) + " lies outside 0 to 100";
        total += weight;
    }
    if (total != 100)
        return "the field group weights add up to " + std::to_string(total) + " instead of 100";
    for (const SolitaireFieldsSettings& group : settings.fieldsSettings) {
        if (group.fieldsData.empty())
            return "a field group has no fields";
        for (const Data::SolitaireFieldData& field : group.fieldsData) {
            if (std::string problem = checkField(field); !problem.empty())
                return problem;
            // Each id to find needs a slot of its own. More slots than ids are fine: 4 ids with 6
            // slots pass, 7 ids fail.
            if (field.actualCells.size() > settings.actualItemsSettings.size())
                return "a field has " + std::to_string(field.actualCells.size()) + " ids to find but only " +
                       std::to_string(settings.actualItemsSettings.size()) + " slots have candidates";
        }
    }
    for (const SolitaireActualItemsSettings& slot : settings.actualItemsSettings)
        if (slot.items.empty())
            return "a slot has no candidates";
    for (const SolitaireFakeItemsSettings& group : settings.fakeItemsSettings)
        if (group.items.empty())
            return "a decoy group has no items";
    if (settings.freeGamesCount < 0)
        return "the free games count is negative";
    return {};
}

} // namespace Solitaire

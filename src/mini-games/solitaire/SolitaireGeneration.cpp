/*
 * Builds one game in two stages that fill the same SolitaireGeneratedGame. GenerateSolitaireGame
 * first lets FirstGame or LaterGame set the field and append the items to find; both report
 * failure as a text and success as an empty one. Only after success are decoys, marked isFake,
 * appended behind the real items. IsPresent compares the item alone, so a decoy is held off by a
 * real entry as well as by another decoy.
 */
#include "mini-games/solitaire/SolitaireGeneration.h"

#include "common/RandomHelper.h"

#include <algorithm>

namespace Solitaire {

namespace {

using Items::Data::ItemTypeAndLevel;

bool IsPresent(const std::vector<Data::SolitaireItemData>& items, ItemTypeAndLevel item) {
    return std::any_of(items.begin(), items.end(), [item](const Data::SolitaireItemData& d) { return d.item == item; });
}

void Append(std::vector<Data::SolitaireItemData>& items, ItemTypeAndLevel item, bool isFake) {
    Data::SolitaireItemData data;
    data.item = item;
    data.isFake = isFake;
    items.push_back(data);
}

// The first entry in settings order that covers the level wins, so overlapping ranges are settled
// by their order. Both ends are inclusive and an availableTo of 0 means no upper end: 1 to 4
// covers levels 1, 2, 3 and 4, while 5 to 0 covers level 5 and above. The field is then matched by
// count alone.
std::string FirstGame(const SolitaireSettings& settings, int32_t gamesPlayedCount, int32_t playerLevel,
                      SolitaireGeneratedGame& game) {
    const SolitaireFirstGameSettings* variant = nullptr;
    for (const SolitaireFirstGameSettings& entry : settings.firstGameSettings) {
        if (entry.availableFrom > playerLevel)
            continue;
        if (entry.availableTo == 0 || entry.availableTo >= playerLevel) {
            variant = &entry;
            break;
        }
    }
    if (!variant)
        return "no first game covers player level " + std::to_string(playerLevel);
    auto field = std::find_if(
        settings.tutorialFields.begin(), settings.tutorialFields.end(),
        [variant](const Data::SolitaireFieldData& f) { return f.actualCells.size() == variant->items.size(); });
    if (field == settings.tutorialFields.end())
        return "no first-game field has " + std::to_string(variant->items.size()) + " ids to find";
    game.field = std::make_shared<Data::SolitaireFieldData>(*field);
    if (gamesPlayedCount == 0)
        for (ItemTypeAndLevel item : variant->items)
            Append(game.items, item, false);
    return {};
}

std::string LaterGame(const SolitaireSettings& settings, int32_t playerLevel, const SolitaireItemAvailable& isAvailable,
                      SolitaireGeneratedGame& game) {
    std::vector<int> groups(settings.fieldsSettings.size());
    // Groups are numbered from 1 so that a refused pick, 0, cannot be taken for the first group.
    // With three groups, a pick of 2 reads fieldsSettings[1].
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i] = static_cast<int>(i) + 1;
    // The pick gives 0 (the default) for weights it refuses, after logging them.
    const int group = Helpers::RandomHelper::SelectRandomElement(groups, settings.fieldsProbabilities);
    if (group <= 0)
        return "the field group weights are unusable";
    const auto& fields = settings.fieldsSettings[static_cast<size_t>(group - 1)].fieldsData;
    if (fields.empty())
        return "field group " + std::to_string(group - 1) + " has no fields";
    game.field = std::make_shared<Data::SolitaireFieldData>(Helpers::RandomHelper::Random(fields));

    const size_t slots = game.field->actualCells.size();
    // Slot k draws from actualItemsSettings[k], so this test keeps that index in range. Settings
    // beyond the field's slots are not read.
    if (slots > settings.actualItemsSettings.size())
        return "the field has " + std::to_string(slots) + " ids to find but only " +
               std::to_string(settings.actualItemsSettings.size()) + " slots have candidates";
    std::vector<ItemTypeAndLevel> candidates;
    for (size_t k = 0; k < slots; ++k) {
        candidates.clear();
        // Slots are filled in order and an earlier draw is not undone. If slot 0 offers A and B,
        // slot 1 offers only A, and slot 0 draws A, slot 1 has no candidate and the error below is
        // returned.
        for (ItemTypeAndLevel item : settings.actualItemsSettings[k].items)
            if (isAvailable(item) && !IsPresent(game.items, item))
                candidates.push_back(item);
        if (candidates.empty())
            return "slot " + std::to_string(k) + " has no candidate open at player level " +
                   std::to_string(playerLevel) + " that is not drawn already";
        Append(game.items, Helpers::RandomHelper::Random(candidates), false);
    }
    return {};
}

} // namespace

SolitaireGeneratedGame GenerateSolitaireGame(const SolitaireSettings& settings, int32_t gamesPlayedCount,
                                             int32_t playerLevel, const SolitaireItemAvailable& isAvailable) {
    SolitaireGeneratedGame game;
    game.error = gamesPlayedCount < 1 ? FirstGame(settings, gamesPlayedCount, playerLevel, game)
                                      : LaterGame(settings, playerLevel, isAvailable, game);
    // LaterGame can fail at a late slot with the field set and some items drawn, so both are
    // emptied here: callers get a whole game or just the error.
    if (!game.error.empty()) {
        game.field.reset();
        game.items.clear();
        return game;
    }

    for (const SolitaireFakeItemsSettings& group : settings.fakeItemsSettings) {
        if (group.items.empty())
            continue;
        ItemTypeAndLevel item = Helpers::RandomHelper::Random(group.items);
        // A draw that is already listed is not repeated: the first entry of the group, in settings
        // order, that is still free takes its place. A group whose items are all listed adds no
        // decoy.
        if (IsPresent(game.items, item)) {
            auto free = std::find_if(group.items.begin(), group.items.end(),
                                     [&game](ItemTypeAndLevel i) { return !IsPresent(game.items, i); });
            if (free == group.items.end())
                continue;
            item = *free;
        }
        Append(game.items, item, true);
    }
    // Counted once, before the pass: the list may end with more than 40 entries.
    if (game.items.size() < 40)
        for (ItemTypeAndLevel item : settings.additionalItems)
            if (!IsPresent(game.items, item))
                Append(game.items, item, true);
    return game;
}

} // namespace Solitaire

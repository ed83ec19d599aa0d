/*
 * Answers questions about single packs by passing them to the pack logic, with the asking method's
 * name given along for the report of a missing implementation. Separately, it works out from the
 * authored script which characters a level brings. Neither path changes the records.
 */
#include "meta/events/EventsFeature.h"

#include <algorithm>

namespace Events {

bool EventsFeature::IsPackActive(const std::string& packId) const {
    const IStoryPacks* packs = Packs("IsPackActive");
    return packs && packs->IsPackActive(packId);
}

bool EventsFeature::IsPackComplete(const std::string& packId) const {
    const IStoryPacks* packs = Packs("IsPackComplete");
    return packs && packs->IsPackComplete(packId);
}

std::shared_ptr<const Data::EventsPackData> EventsFeature::GetPackData(const std::string& packId) const {
    const IStoryPacks* packs = Packs("GetPackData");
    return packs ? packs->GetPackData(packId) : nullptr;
}

std::vector<Room::Data::EnumCharacter> EventsFeature::CharactersArrivingAtLevel(int32_t level) const {
    using Room::Data::EnumCharacter;
    std::vector<EnumCharacter> found;
    auto add = [&](EnumCharacter character) {
        // The first mention fixes a character's place: bubbles A, B followed by appearCharacters
        // B, C give A, B, C.
        if (std::find(found.begin(), found.end(), character) == found.end())
            found.push_back(character);
    };
    // Only the authored level is compared, and it must match exactly; other conditions and the
    // progress of the pack play no part in the answer.
    for (const auto& pack : settings.packs)
        for (const auto& event : pack->events) {
            const Settings::EventResultsSettings& results = event->results;
            if (event->conditions.level != level ||
                (results.bubbles.empty() && results.bubblesDialogs.empty() && results.appearCharacters.empty()))
                continue;
            for (EnumCharacter character : results.bubbles)
                add(character);
            for (const std::string& id : results.bubblesDialogs)
                if (const Dialogs::Settings::DialogPartSettings* first = _dialogs ? _dialogs->ToSettings(id) : nullptr)
                    add(first->initiator);
            for (EnumCharacter character : results.appearCharacters)
                add(character);
        }
    return found;
}

} // namespace Events

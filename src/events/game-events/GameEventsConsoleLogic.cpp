/*
 * Turns the text typed after the command into a change of one event's stars. The text overload
 * checks the mode, parses the number and picks the event; the static overload applies the cap and
 * pays through AddPoints. Each outcome, refusals included, comes back as the text to show.
 */
#include "events/game-events/GameEventsConsoleLogic.h"

#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace GameEvents {

namespace {

// Accepts a whole integer with blanks around it: " +5 " gives 5, while an empty text or a number
// beyond 64 bits gives nothing. The plus is removed by hand because from_chars does not accept
// one.
std::optional<int64_t> ParseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars succeeds on a numeric prefix, so the end position has to be checked as well;
    // without that "12abc" would pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool IsEventBoard(Items::Data::EnumField field) {
    return field == Items::Data::EnumField::Bakery || field == Items::Data::EnumField::Astronomy ||
           field == Items::Data::EnumField::Xmas;
}

} // namespace

void GameEventsConsoleLogic::OnAwake() {
    GetEngine().Console().Register(StarsCommand, "Adds stars to event's reward bar",
                                   [this](const std::string& text) { return AddStars(text); });
    _registered = true;
}

void GameEventsConsoleLogic::OnDestroyed() {
    // Removes the command only if this component registered it, which is not so when it is
    // destroyed without having woken.
    if (_registered)
        GetEngine().Console().Unregister(StarsCommand);
    _registered = false;
}

std::string GameEventsConsoleLogic::AddStars(const std::string& text) {
    // The command is registered in every mode, so the mode is checked on each call.
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    const std::optional<int64_t> delta = ParseInteger(text);
    if (!delta)
        return "value " + text + " is not integer value";
    // The event of the shown board; where two share it (the developers' stand-in beside the bakery), the one
    // in progress.
    IGameEvent* shown = nullptr;
    if (_items && _gameEvents && IsEventBoard(_items->field))
        for (IGameEvent* gameEvent : _gameEvents->Events())
            if (gameEvent->EventField() == _items->field &&
                (!shown || (shown->EventState() != Data::EnumEventState::InProgress &&
                            gameEvent->EventState() == Data::EnumEventState::InProgress)))
                shown = gameEvent;
    return AddStars(shown, *delta);
}

std::string GameEventsConsoleLogic::AddStars(IGameEvent* gameEvent, int64_t delta) {
    if (!gameEvent || !gameEvent->NextReward())
        return NoMoreStarsRequired;
    // With 3 stars, a next step costing 10 and a delta of 100, the cap is 19 and 16 stars are
    // added; paying the step then leaves 9. With 25 stars and a delta of 5 the result is -6. The
    // sum is done in 64 bits on a clamped delta, so a huge typed number cannot overflow it.
    const int64_t stars = gameEvent->Stars();
    const int64_t cap = 2 * static_cast<int64_t>(gameEvent->NextReward()->starsRequired) - 1;
    // Capped from above only; the result may be 0 or negative when the event already holds more.
    const int64_t applied = std::min(stars + std::clamp<int64_t>(delta, INT32_MIN, INT32_MAX), cap) - stars;
    gameEvent->AddPoints(static_cast<int32_t>(applied), std::nullopt);
    return fmt::format("Added {0} stars", applied);
}

} // namespace GameEvents

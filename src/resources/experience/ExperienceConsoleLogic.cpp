/*
 * Lets a developer change the player's level or experience from the debug console. Each command's
 * handler runs the same checks in order (developer mode, a present experience feature, a readable
 * number) and changes nothing unless all three pass. Whatever the outcome, the handler returns a
 * line of text as the answer.
 */
#include "resources/experience/ExperienceConsoleLogic.h"

#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Experience::Logic {

namespace {

constexpr const char* LevelCommand = "level";
constexpr const char* ExpCommand = "exp";
constexpr const char* NotRunning = "Experience is not running";

// Reads a whole decimal int32_t with blanks around it and an optional plus sign: " +15 " gives 15,
// while "", "abc" and 3000000000, which does not fit, give none.
std::optional<int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so "+15" would fail without this step.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars stops at the first character it cannot use and reports no error, so the end
    // is compared too; otherwise "12x" would pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void ExperienceConsoleLogic::OnAwake() {
    platform::DebugConsole& console = GetEngine().Console();
    // The handlers capture this, so they must not outlast the component; OnDestroyed unregisters
    // them.
    console.Register(LevelCommand, "Set Level", [this](const std::string& args) { return SetLevel(args); });
    console.Register(ExpCommand, "Adds experience", [this](const std::string& args) { return AddExperience(args); });
    _registered = true;
}

void ExperienceConsoleLogic::OnDestroyed() {
    if (!_registered)
        return;
    GetEngine().Console().Unregister(LevelCommand);
    GetEngine().Console().Unregister(ExpCommand);
    _registered = false;
}

std::string ExperienceConsoleLogic::SetLevel(const std::string& text) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    ExperienceFeature* experience = _experience.Get();
    if (!experience)
        return NotRunning;
    const std::optional<int32_t> level = ParseInt(text);
    if (!level)
        return "value " + text + " is not integer value";
    // Sets the level without going through MakeLevelUp, so no threshold is taken off.
    experience->playerLevel = *level;
    return "Player level was changed on " + text;
}

std::string ExperienceConsoleLogic::AddExperience(const std::string& text) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    ExperienceFeature* experience = _experience.Get();
    if (!experience)
        return NotRunning;
    const std::optional<int32_t> amount = ParseInt(text);
    if (!amount)
        return "value " + text + " is not integer value";
    experience->AddExperience(
        Data::ExperienceTransaction("debug_console", Data::EnumExperienceChangeCategory::DebugConsole, *amount, {}));
    return fmt::format("{0} were added!", *amount);
}

} // namespace Experience::Logic

/*
 * Registers four console commands while the component is alive and answers each with a line of
 * text. A command first checks developer mode, then that the facade or the board logic was found,
 * and then its arguments, so a refusal changes nothing. Starting and loading go through the
 * facade, whose events carry the field on to the listeners; the help command just reads the board.
 */
#include "mini-games/solitaire/SolitaireConsoleLogic.h"

#include "mini-games/solitaire/SolitaireSettingsCheck.h"

#include "common/Clipboard.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Solitaire::Logic {

namespace {

// Accepts a text only if all of it is one number in range. For "7a" the parse stops before the
// "a", so end is not the end of the text and the result is false, even though value already holds
// 7. A leading space or plus sign and an overflow also fail.
bool ParseInt(const std::string& text, int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

void SolitaireConsoleLogic::OnAwake() {
    platform::DebugConsole& console = GetEngine().Console();
    // The commands are registered whether or not developer mode is on, since the mode is tested at
    // each call. The handlers capture this, so they must be gone before the component is.
    console.Register("solitaire_start_game", "Start Normal Solitaire game",
                     [this](const std::string&) { return StartGame(); });
    console.Register("solitaire_load_field", "Load Field by collect items count and field number in config",
                     [this](const std::string& args) {
                         std::istringstream words(args);
                         std::string count;
                         std::string number;
                         // A missing word leaves its string empty, which ParseInt refuses later;
                         // words after the second are ignored.
                         words >> count >> number;
                         return LoadField(count, number);
                     });
    console.Register("solitaire_help", "Indicates items that can be matched",
                     [this](const std::string&) { return Help(); });
    console.Register("solitaire_load_clipboard", "Load a solitaire field from the clipboard",
                     [this](const std::string&) { return LoadFieldFromClipboard(Common::Clipboard::Get()); });
}

void SolitaireConsoleLogic::OnDestroyed() {
    platform::DebugConsole& console = GetEngine().Console();
    // The names must match those registered in OnAwake, or a handler would outlive the component
    // it points to.
    for (const char* name :
         {"solitaire_start_game", "solitaire_load_field", "solitaire_help", "solitaire_load_clipboard"})
        console.Unregister(name);
}

std::string SolitaireConsoleLogic::StartGame() {
    if (!IsOn())
        return framework::DevFeature::OnlyInDeveloperMode;
    if (!_solitaire)
        return "The solitaire is not available";
    _solitaire->StartGame();
    return {};
}

std::string SolitaireConsoleLogic::LoadField(const std::string& count, const std::string& number) {
    if (!IsOn())
        return framework::DevFeature::OnlyInDeveloperMode;
    if (!_solitaire)
        return "The solitaire is not available";
    int32_t n = 0;
    int32_t m = 0;
    if (!ParseInt(count, n))
        return "Value: " + count + " is not integer value";
    if (!ParseInt(number, m))
        return "Value: " + number + " is not integer value";
    // Checked before the casts below, where m - 1 as an unsigned number would wrap to a huge index
    // for 0.
    if (m < 1)
        return "Field Number must be positive value";
    if (n < 5 || n > 7)
        return "items count must be between 5 and 7, input value: " + std::to_string(n);
    const auto& groups = _solitaire->settings.fieldsSettings;
    // Groups are stored from five items up: 5 reads group 0 and 7 reads group 2. The settings may
    // hold fewer than three groups, so the range test above is not enough.
    if (static_cast<size_t>(n - 5) >= groups.size())
        return "no field group for items count " + std::to_string(n) + " in config";
    const auto& fields = groups[static_cast<size_t>(n - 5)].fieldsData;
    if (static_cast<size_t>(m - 1) >= fields.size())
        return "field number is greater than max fields contains in config! Min Value: 0, Max Value: " +
               std::to_string(static_cast<int>(fields.size()) - 1);
    _solitaire->LoadField(fields[static_cast<size_t>(m - 1)], nullptr, nullptr);
    return "Loaded Field: Items Count " + std::to_string(n) + ", Field Index in config: " + std::to_string(m);
}

std::string SolitaireConsoleLogic::Help() {
    if (!IsOn())
        return framework::DevFeature::OnlyInDeveloperMode;
    if (!_logic)
        return "The solitaire is not available";
    const SolitaireBoard& board = _logic->Board();
    std::string reply = "Sides to match (tile:side):";
    for (size_t t = 0; t < board.Tiles().size(); ++t)
        for (size_t s = 0; s < 4; ++s) {
            const Data::SolitaireCellSideData& side = board.Tiles()[t].sides[s];
            const auto& left = board.ItemsToCollect();
            // Decoys and items already found are not in the list to collect, so their sides are
            // left out. Side 1 of tile 3 is written as 3:1= and then its item.
            if (!side.isComplete && std::find(left.begin(), left.end(), side.item) != left.end())
                reply += " " + std::to_string(t) + ":" + std::to_string(s) + "=" + side.item.ToString();
        }
    return reply;
}

std::string SolitaireConsoleLogic::LoadFieldFromClipboard(const std::string& text) {
    if (!IsOn())
        return framework::DevFeature::OnlyInDeveloperMode;
    if (!_solitaire)
        return "The solitaire is not available";
    // The shown field becomes the game's field: never under a running game's items.
    if (!_solitaire->currentItems.empty())
        return "A solitaire game is running; finish it before loading a field";
    Data::SolitaireFieldData field;
    std::string error;
    if (text.empty() || !platform::json::FromJson(text, field, &error)) {
        platform::Log::Error("Solitaire: the clipboard holds no readable field (" + error + ")");
        return "The clipboard holds no readable field";
    }
    // Parsing proves just that the text has the right shape; the contents are checked before the
    // facade is touched.
    if (std::string problem = CheckSolitaireField(field); !problem.empty()) {
        platform::Log::Error("Solitaire: the clipboard field is refused (" + problem + ")");
        return "The clipboard field is refused: " + problem;
    }
    // The facade gets its own copy, so the reference passed on does not point at the local field,
    // which ends with this call. While currentItems stays empty, a later StartGame generates a new
    // game instead of resuming this field.
    _solitaire->currentField = std::make_shared<Data::SolitaireFieldData>(field);
    _solitaire->LoadField(*_solitaire->currentField, nullptr, nullptr);
    return "Loaded the field from the clipboard";
}

} // namespace Solitaire::Logic

/*
 * Reads the dialog table from JSON and finds a dialog's rows in it. A dialog is a run of
 * neighbouring rows: the first carries the id, and the rows after it with an empty or the same id
 * continue it, so row order is part of the data. FromPackage hands the text to FromText, which
 * filters out unplayable dialogs before it returns the table. The lookups scan the rows from the
 * top and report an unknown id as -1 or an empty list.
 */
#include "meta/dialogs/DialogsSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Dialogs::Settings {

using Room::Data::EnumCharacter;

namespace {

// Relies on the enum's order: values above None up to and including Andy pass. A character added
// after Andy is refused, and its dialogs left out, until this bound moves.
bool IsKnownCharacter(EnumCharacter character) {
    const int value = static_cast<int>(character);
    return value > static_cast<int>(EnumCharacter::None) && value <= static_cast<int>(EnumCharacter::Andy);
}

} // namespace

// An empty id is turned away because continuation rows have one too, and the search would stop at
// the first of those.
int DialogsSettings::FirstRow(const std::string& id) const {
    if (id.empty())
        return -1;
    for (size_t i = 0; i < dialogs.size(); ++i)
        if (dialogs[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// With the ids "a", "", "a", "b", the dialog "a" starts at row 0 and ends at row 2. A second run
// of "a" after "b" is not reached.
int DialogsSettings::LastRow(const std::string& id) const {
    int row = FirstRow(id);
    if (row < 0)
        return -1;
    while (static_cast<size_t>(row) + 1 < dialogs.size() &&
           (dialogs[static_cast<size_t>(row) + 1].id.empty() || dialogs[static_cast<size_t>(row) + 1].id == id))
        ++row;
    return row;
}

std::vector<DialogPartSettings> DialogsSettings::Parts(const std::string& id) const {
    const int first = FirstRow(id);
    if (first < 0)
        return {};
    // The end of the range is exclusive, hence the + 1: first row 0 and last row 2 copy three
    // rows.
    return std::vector<DialogPartSettings>(dialogs.begin() + first, dialogs.begin() + LastRow(id) + 1);
}

// Compares ids over the whole table, so unlike Parts it misses continuation rows with an empty id
// but finds repeated ids outside the first run.
std::vector<DialogPartSettings> DialogsSettings::Search(const std::string& id) const {
    std::vector<DialogPartSettings> result;
    for (const DialogPartSettings& row : dialogs)
        if (row.id == id)
            result.push_back(row);
    return result;
}

DialogsSettings DialogsSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("The dialog table \"{0}\" is missing; no dialog can play", PackagedPath));
        return {};
    }
    return FromText(text, PackagedPath);
}

DialogsSettings DialogsSettings::FromText(const std::string& text, const std::string& sourceName) {
    DialogsSettings settings;
    std::string error;
    // A parse error is logged but does not end the reading: whatever was filled in still goes
    // through the filter below.
    if (!platform::json::FromJson(text, settings, &error))
        platform::Log::Error(fmt::format("The dialog table \"{0}\" could not be read: {1}", sourceName, error));
    settings.LeaveOutBrokenDialogs(sourceName);
    return settings;
}

// Works in passes: give each row its owner, note the reasons against a dialog, find the dialogs
// that can end, then drop rows by owner. Everything is judged by id, so two separate runs with one
// id stand or fall together.
void DialogsSettings::LeaveOutBrokenDialogs(const std::string& sourceName) {
    // Each row's dialog: the id of the run it belongs to ("" before the first id).
    std::vector<std::string> owner(dialogs.size());
    std::string current;
    for (size_t i = 0; i < dialogs.size(); ++i) {
        if (!dialogs[i].id.empty())
            current = dialogs[i].id;
        owner[i] = current;
    }
    std::map<std::string, std::string> broken;
    // emplace keeps the first reason given for an id, so a dialog with several faults is logged
    // once.
    auto mark = [&](const std::string& id, const std::string& why) { broken.emplace(id, why); };
    std::map<std::string, bool> hasText;
    for (size_t i = 0; i < dialogs.size(); ++i) {
        const DialogPartSettings& row = dialogs[i];
        if (owner[i].empty()) {
            platform::Log::Error(fmt::format("The dialog table \"{0}\": row {1} belongs to no dialog (it has no id) "
                                             "and is left out",
                                             sourceName, i));
            continue;
        }
        if (row.characters.empty())
            mark(owner[i], fmt::format("row {0} names no character", i));
        for (EnumCharacter character : row.characters)
            if (!IsKnownCharacter(character))
                mark(owner[i], fmt::format("row {0} names the unknown character {1}", i, static_cast<int>(character)));
        // One row with text is enough for the dialog; a later row without text must not turn true
        // back to false.
        if (!row.texts.empty())
            hasText[owner[i]] = true;
        else if (!hasText.count(owner[i]))
            hasText[owner[i]] = false;
    }
    for (const auto& [id, any] : hasText)
        if (!any)
            mark(id, "it has no text");

    // A dialog ends unless one of its parts offers only answers that jump, and every one of them leads into
    // a dialog that cannot end either.
    std::map<std::string, std::vector<std::string>> trap;
    std::set<std::string> ids;
    for (size_t i = 0; i < dialogs.size(); ++i) {
        if (owner[i].empty())
            continue;
        ids.insert(owner[i]);
        // The first part whose answers all jump decides, since play cannot get past it to the
        // later parts.
        if (trap.count(owner[i]))
            continue;
        const std::vector<DialogButtonSettings>& buttons = dialogs[i].btns;
        // Only the first two buttons count here. A part without buttons is no trap, because
        // allJump then starts as false.
        const size_t used = std::min<size_t>(buttons.size(), 2);
        bool allJump = used > 0;
        for (size_t b = 0; b < used; ++b)
            allJump = allJump && !buttons[b].dialogId.empty();
        if (allJump)
            for (size_t b = 0; b < used; ++b)
                trap[owner[i]].push_back(buttons[b].dialogId);
    }
    std::set<std::string> canEnd;
    for (const std::string& id : ids)
        if (!trap.count(id))
            canEnd.insert(id);
    // Repeats until a pass adds nothing. If A leads only to B, B only to C, and C is no trap, the
    // first pass adds B, the second adds A and the third ends the loop. X and Y that lead only to
    // each other are never added.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [id, targets] : trap)
            if (!canEnd.count(id))
                for (const std::string& target : targets)
                    // An answer into a dialog the table does not have ends the dialog it came from.
                    if (canEnd.count(target) || !ids.count(target)) {
                        canEnd.insert(id);
                        grew = true;
                        break;
                    }
    }
    for (const std::string& id : ids)
        if (!canEnd.count(id))
            mark(id, "its answers only lead round in a loop");

    std::vector<DialogPartSettings> kept;
    // Continuation rows must go together with their first row: one left behind would join the
    // dialog before it.
    for (size_t i = 0; i < dialogs.size(); ++i)
        if (!owner[i].empty() && !broken.count(owner[i]))
            kept.push_back(std::move(dialogs[i]));
    for (const auto& [id, why] : broken)
        platform::Log::Error(
            fmt::format("The dialog table \"{0}\": dialog \"{1}\" is left out: {2}", sourceName, id, why));
    dialogs = std::move(kept);
}

} // namespace Dialogs::Settings

/*
 * Registers three commands with the engine's debug console and answers each call with a line of
 * text for its caller. "deactivate" and "activate" work as a pair through _dict, which keeps the
 * objects switched off by the first so that the second can find them again. "open_view" matches
 * its argument against the names of the screen ids and passes the request to the facade.
 */
#include "views/ViewsConsoleLogic.h"

#include "common/EnumNames.h"
#include "framework/dev/DevFeature.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cctype>

namespace Views::Logic {

namespace {

// Must hold every name registered in OnAwake. The handlers capture this, so a name missing here
// would leave the console with a handler to a destroyed component.
constexpr const char* Commands[] = {"deactivate", "activate", "open_view"};

std::string WithBlanks(std::string name) {
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

// The backward search stops at begin, so text of blanks alone gives an empty string instead of
// crossing over. The unsigned char parameter matters because std::isspace is undefined for
// negative values.
std::string Trimmed(const std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
    return std::string(begin, end);
}

// Sizes are compared first because std::equal takes its length from a alone and would read past
// the end of a shorter b.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

void ViewsConsoleLogic::OnAwake() {
    platform::DebugConsole& console = GetEngine().Console();
    console.Register("deactivate", "Deactivates game object by name",
                     [this](const std::string& args) { return SetActiveFalse(args); });
    console.Register("activate", "Activates object by name",
                     [this](const std::string& args) { return SetActiveTrue(args); });
    console.Register("open_view", "Opens a screen by the name of its id",
                     [this](const std::string& args) { return OpenView(args); });
}

void ViewsConsoleLogic::OnDestroyed() {
    for (const char* name : Commands)
        GetEngine().Console().Unregister(name);
}

std::string ViewsConsoleLogic::SetActiveFalse(const std::string& objName) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    const std::string name = WithBlanks(objName);
    platform::GameObject* object = GetEngine().FindActive(name);
    if (!object)
        return "Object " + name + " not found";
    object->SetActive(false);
    // FindActive no longer finds the object once it is off, so this entry, under the name with
    // blanks, is what "activate" relies on.
    _dict.try_emplace(name, object);
    return "Object " + name + " set active false";
}

std::string ViewsConsoleLogic::SetActiveTrue(const std::string& objName) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    const std::string name = WithBlanks(objName);
    platform::GameObject* object = nullptr;
    if (auto it = _dict.find(name); it != _dict.end())
        object = it->second.Get();
    // Reached with null when no "deactivate" has stored this name, or when the stored reference no
    // longer yields an object.
    if (!object)
        return "Object " + name + " not found";
    object->SetActive(true);
    return "Object " + name + " set active true";
}

std::string ViewsConsoleLogic::OpenView(const std::string& viewName) {
    const std::string name = Trimmed(viewName);
    const auto& entries = Extensions::EnumNames<Data::EnumView>::entries;
    auto entry = std::find_if(std::begin(entries), std::end(entries),
                              [&](const auto& e) { return SameIgnoringCase(e.name, name); });
    if (entry == std::end(entries) || entry->value == Data::EnumView::None || !_viewsFeature)
        return "View " + name + " not found";
    _viewsFeature->SetActive(entry->value, true);
    // Replies with the entry's own spelling, so typing " infobox " is answered with the id's name
    // as the table writes it.
    return "View " + std::string(entry->name) + " opened";
}

} // namespace Views::Logic

#include "events/bakery/BakeryConsoleLogic.h"

#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Bakery {

void BakeryConsoleLogic::OnAwake() {
    GetEngine().Console().Register(MenuCommand, "Sets bakery menu level from 1 to 5",
                                   [this](const std::string& text) { return Run(text); });
    _registered = true;
}

void BakeryConsoleLogic::OnDestroyed() {
    if (_registered)
        GetEngine().Console().Unregister(MenuCommand);
    _registered = false;
}

std::string BakeryConsoleLogic::Run(const std::string& text) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    const size_t begin = text.find_first_not_of(" \t");
    const size_t end = text.find_last_not_of(" \t");
    int64_t n = 0;
    const char* first = begin == std::string::npos ? text.data() : text.data() + begin;
    const char* last = end == std::string::npos ? text.data() : text.data() + end + 1;
    const auto [stop, error] = std::from_chars(first, last, n);
    if (first == last || error != std::errc() || stop != last)
        return "value " + text + " is not integer value";
    if (!_bakery)
        return "There is no bakery";
    return SetMenuLevel(*_bakery, n);
}

std::string BakeryConsoleLogic::SetMenuLevel(BakeryFeature& bakery, int64_t n) {
    bakery.menuLevel = static_cast<int32_t>(std::clamp<int64_t>(n - 1, 0, 4));
    return fmt::format("Bakery menu level is set to {0}", bakery.menuLevel + 1);
}

} // namespace Bakery

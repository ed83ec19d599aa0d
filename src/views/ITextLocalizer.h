// What a view asks of the localisation (implemented by its facade, found by injection): the text of a key in
// the current language. A view without the localisation on the scene shows the keys themselves, as the
// localisation does before its term tables are installed.
#pragma once

#include <string>
#include <string_view>

namespace Views {

class ITextLocalizer {
public:
    virtual std::string Localize(std::string_view key) const = 0;

protected:
    ~ITextLocalizer() = default;
};

} // namespace Views

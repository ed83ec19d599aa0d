// A text widget: a string in the DejaVu Sans face at a size in reference pixels, aligned in its rectangle
// less the margins, wrapped at word boundaries. With richText the string keeps its tags and drawing reads
// <color=...>...</color> (a name or #RGB, #RRGGBB, #RRGGBBAA) and inline pictures <sprite name=coin>;
// other tags are shown as written.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace platform::ui {

struct TextMargins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextMargins margins;
    bool richText = true;
    bool wordWrap = true;
};

} // namespace platform::ui

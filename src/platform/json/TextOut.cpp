// Growth and hand-over of the printer's text.
#include "platform/json/TextOut.h"

#include <algorithm>

namespace platform::json::detail {

TextOut::TextOut(size_t expected) {
    _text.resize(std::max<size_t>(expected, 64));
}

TextOut::TextOut(std::string&& reuse) : _text(std::move(reuse)) {
    _text.resize(std::max<size_t>(_text.capacity(), 64));
}

void TextOut::Grow(size_t more) {
    _text.resize(std::max(_text.size() * 2, _used + more));
}

std::string TextOut::Take() {
    _text.resize(_used);
    _used = 0;
    return std::move(_text);
}

} // namespace platform::json::detail

// Key printing and name lookup of the per-type field tables.
#include "platform/json/FieldTable.h"
#include "platform/json/TextOut.h"

namespace platform::json::detail {

namespace {
// Past this many fields a hash lookup beats comparing names one by one.
constexpr size_t HashFrom = 12;
} // namespace

FieldTable::FieldTable(std::vector<std::string> names) : _names(std::move(names)) {
    _keys.reserve(_names.size());
    _firstOfName.reserve(_names.size());
    for (uint32_t i = 0; i < _names.size(); ++i) {
        TextOut key;
        AppendString(_names[i], key);
        key.Put(':');
        const std::string text = key.Take();
        _keys.push_back({_keyText.size(), text.size()});
        _keyText += text;
        uint32_t first = i;
        for (uint32_t k = 0; k < i; ++k)
            if (_names[k] == _names[i]) {
                first = k;
                break;
            }
        _firstOfName.push_back(first);
    }
    _keyText.append(16, '\0');
    if (_names.size() >= HashFrom)
        for (uint32_t i = 0; i < _names.size(); ++i)
            _byName.emplace(_names[i], _firstOfName[i]); // the views point into _names, which never changes
}

uint32_t FieldTable::Search(std::string_view name, uint32_t& next) const {
    const uint32_t count = Count();
    if (!_byName.empty()) {
        const auto it = _byName.find(name);
        if (it == _byName.end())
            return NotFound;
        next = it->second + 1;
        return it->second;
    }
    for (uint32_t i = 0; i < count; ++i)
        if (SameName(_names[i], name)) {
            next = i + 1;
            return _firstOfName[i];
        }
    return NotFound;
}

} // namespace platform::json::detail

/*
 * Reads the text of a table cell as an integer, a float, an integer pair, an item or a list of
 * items, and registers one converter for each of these types. The number converters keep no state;
 * the item converters hand the text to an inner converter built from the StringToTypeConverter's
 * item keywords. A text that does not fit is reported by returning false, and nothing is logged
 * here.
 */
#include "import/StandardConverters.h"

#include "items/settings/ItemTypeAndLevelConverter.h"
#include "tools/StringToTypeConverter.h"

#include <memory>

namespace Tools::Import {
namespace {

class ItemConverter final : public TypedDataConverter<Items::Data::ItemTypeAndLevel> {
public:
    explicit ItemConverter(const StringToTypeConverter& stringToType) : _inner(stringToType.ItemKeywords()) {}
    std::string_view TypeName() const override { return "ItemTypeAndLevel"; }
    bool TryConvert(std::string_view rawData, Items::Data::ItemTypeAndLevel& result) const override {
        return _inner.TryConvert(rawData, result);
    }

private:
    Items::Settings::ItemTypeAndLevelConverter _inner;
};

class ItemArrayConverter final : public TypedDataConverter<std::vector<Items::Data::ItemTypeAndLevel>> {
public:
    explicit ItemArrayConverter(const StringToTypeConverter& stringToType) : _inner(stringToType.ItemKeywords()) {}
    std::string_view TypeName() const override { return "ItemTypeAndLevel[]"; }
    bool TryConvert(std::string_view rawData, std::vector<Items::Data::ItemTypeAndLevel>& result) const override {
        return _inner.TryConvert(rawData, result);
    }

private:
    Items::Settings::ItemTypeAndLevelArrayConverter _inner;
};

} // namespace

bool IntConverter::TryConvert(std::string_view rawData, int& result) const {
    return ParseInvariantInt(rawData, result);
}

bool FloatConverter::TryConvert(std::string_view rawData, float& result) const {
    return ParseInvariantFloat(rawData, result);
}

// Both numbers go into locals first, so a text that fails leaves result as it was. "5" gives (5,
// 5) and "3-7" gives (3, 7).
bool Vector2IntConverter::TryConvert(std::string_view rawData, Common::Vec2Int& result) const {
    int single = 0;
    // Tried before the split, so a text that reads as one integer is never cut at a hyphen.
    if (ParseInvariantInt(rawData, single)) {
        result = Common::Vec2Int{single, single};
        return true;
    }
    // A pair needs exactly one hyphen, so neither part can carry a minus sign: "-3-7" has two and
    // is refused.
    const size_t hyphen = rawData.find('-');
    if (hyphen == std::string_view::npos || rawData.find('-', hyphen + 1) != std::string_view::npos)
        return false;
    int a = 0, b = 0;
    if (!ParseInvariantInt(rawData.substr(0, hyphen), a) || !ParseInvariantInt(rawData.substr(hyphen + 1), b))
        return false;
    result = Common::Vec2Int{a, b};
    return true;
}

void AddStandardConverters(ConfigDataConverter& converter, const StringToTypeConverter& stringToType) {
    converter.Add(std::make_unique<IntConverter>());
    converter.Add(std::make_unique<FloatConverter>());
    converter.Add(std::make_unique<Vector2IntConverter>());
    converter.Add(std::make_unique<ItemConverter>(stringToType));
    converter.Add(std::make_unique<ItemArrayConverter>(stringToType));
}

} // namespace Tools::Import

// The converters every parser may ask for: a 32-bit integer, a 32-bit float, an integer pair (one number n
// gives (n, n); "a-b" gives (a, b)), an item text ("3-Apple") and a list of item texts ("1-Apple,2-Herb").
#pragma once

#include "common/Vec2Int.h"
#include "import/DataConverter.h"

namespace Tools {
class StringToTypeConverter;
}

namespace Tools::Import {

class IntConverter final : public TypedDataConverter<int> {
public:
    std::string_view TypeName() const override { return "Int32"; }
    bool TryConvert(std::string_view rawData, int& result) const override;
};

class FloatConverter final : public TypedDataConverter<float> {
public:
    std::string_view TypeName() const override { return "Single"; }
    bool TryConvert(std::string_view rawData, float& result) const override;
};

class Vector2IntConverter final : public TypedDataConverter<Common::Vec2Int> {
public:
    std::string_view TypeName() const override { return "Vector2Int"; }
    bool TryConvert(std::string_view rawData, Common::Vec2Int& result) const override;
};

// Adds the converters above and the item converters (reading items with stringToType, which must outlive
// the converter) to converter.
void AddStandardConverters(ConfigDataConverter& converter, const StringToTypeConverter& stringToType);

} // namespace Tools::Import

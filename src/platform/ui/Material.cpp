/*
 * Stores a material's named values and keywords, counts changes to them, and works out the numbers
 * the renderer's effects read.
 */
#include "platform/ui/Material.h"

#include <algorithm>

namespace platform::ui {

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(_name);
    copy->_floats = _floats;
    copy->_keywords = _keywords;
    // The copy starts at the same count and then counts alone, so equal versions of two materials
    // do not prove equal contents.
    copy->_version = _version;
    return copy;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? fallback : it->second;
}

void Material::SetFloat(const std::string& property, float value) {
    _floats[property] = value;
    // Counts up even when the value set is the one already there.
    ++_version;
}

void Material::EnableKeyword(const std::string& keyword) {
    _keywords.insert(keyword);
    ++_version;
}

void Material::DisableKeyword(const std::string& keyword) {
    _keywords.erase(keyword);
    ++_version;
}

float Material::ShineLocation() const {
    const float location = GetFloat("_ShineLocation", -1);
    return location >= 0 && location <= 1 ? location : -1;
}

float Material::AddedLight() const {
    // Emission 1.5 with an enabled glow of 0.3 adds 0.5 + 0.3 = 0.8; emission below 1 does not
    // darken.
    float light = std::max(0.0f, GetFloat("_Emission", 1) - 1);
    if (IsKeywordEnabled("_Glow"))
        light += std::max(0.0f, GetFloat("_Glow", 0));
    return light;
}

} // namespace platform::ui

// What a widget is drawn with beyond its picture and colour: named float values and switched keywords
// that the renderer's effect steps read, the way a shader reads its properties. The renderer knows these:
//   "_ShineLocation" 0..1   a bright band sweeping across the picture from its left edge to its right;
//   "_Emission"             the picture's light, 1 as painted, above 1 brighter (added on top of it);
//   "_Glow" with keyword "_Glow" enabled   a glow added on top at that strength;
//   "_Grayscale" above 0    the picture drawn in grays (a paid or locked look);
//   "_StencilComp"          how the widget meets the masks above it: NotEqual (6) draws it only outside
//                           them, cutting a hole in their shape; anything else draws it only inside.
// A material is shared by the widgets given the same pointer; a copy (Copy) is a widget's own. It is an
// engine object, so a tween tied to it stops when it is gone.
#pragma once

#include "platform/core/Object.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace platform::ui {

class Material : public Object {
public:
    // The stencil comparisons, numbered as the graphics interfaces number them.
    static constexpr float StencilEqual = 3;
    static constexpr float StencilNotEqual = 6;
    static constexpr float StencilAlways = 8;

    explicit Material(std::string name = "Default") : _name(std::move(name)) {}
    // A new material with the same name, values and keywords.
    std::shared_ptr<Material> Copy() const;

    const std::string& Name() const { return _name; }
    std::string ObjectName() const override { return _name + " (Material)"; }

    bool HasFloat(const std::string& property) const { return _floats.count(property) > 0; }
    // The value, or `fallback` when it was never set.
    float GetFloat(const std::string& property, float fallback = 0) const;
    void SetFloat(const std::string& property, float value);
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) > 0; }

    // What the renderer's effect steps read, worked out from the values above.
    // Where the shine band is, 0..1; below 0 when there is none to draw (never set, or outside 0..1).
    float ShineLocation() const;
    // How much light is added over the picture, 0 for none: the emission above 1 plus the enabled glow.
    float AddedLight() const;
    // Whether the picture is drawn without its colour.
    bool Grayscale() const { return GetFloat("_Grayscale") > 0; }
    // Whether the widget is drawn only outside the masks above it.
    bool CutsOutMasks() const { return GetFloat("_StencilComp", StencilEqual) == StencilNotEqual; }
    // Changes with every value or keyword set, so a drawing can tell the material changed.
    uint64_t Version() const { return _version; }

private:
    std::string _name;
    std::map<std::string, float> _floats;
    std::set<std::string> _keywords;
    uint64_t _version = 0;
};

} // namespace platform::ui

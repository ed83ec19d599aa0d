#include "platform/render/SpriteTable.h"

#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/RichText.h"

#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform::render {

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// "U+1F34E" or several separated by spaces ("U+2764 U+FE0F").
bool ParseCodepoints(const std::string& text, std::string& utf8) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word.size() < 3 || (word[0] != 'U' && word[0] != 'u') || word[1] != '+')
            return false;
        uint32_t cp = 0;
        auto [p, ec] = std::from_chars(word.data() + 2, word.data() + word.size(), cp, 16);
        if (ec != std::errc() || p != word.data() + word.size() || cp == 0 || cp > 0x10FFFF)
            return false;
        AppendUtf8(utf8, cp);
    }
    return !utf8.empty();
}

bool IsShare(const nlohmann::json& v) {
    return v.is_number() && v.get<float>() >= 0 && v.get<float>() <= 1;
}

bool ReadLayers(const nlohmann::json& list, SpriteDefinition& def, std::string& error) {
    if (!list.is_array() || list.empty() || list.size() > SpriteDefinition::MaxLayers) {
        error = fmt::format("has layers that are not a list of 1 to {} emoji", SpriteDefinition::MaxLayers);
        return false;
    }
    for (const auto& entry : list) {
        SpriteLayer layer;
        const bool emoji = entry.is_object() && entry.contains("emoji") && entry["emoji"].is_string() &&
                           ParseCodepoints(entry["emoji"].get<std::string>(), layer.utf8);
        const auto& at = entry.is_object() ? entry.value("at", nlohmann::json::array({0.5, 0.5})) : nlohmann::json();
        const auto& size = entry.is_object() ? entry.value("size", nlohmann::json(1.0)) : nlohmann::json();
        if (!emoji || !at.is_array() || at.size() != 2 || !IsShare(at[0]) || !IsShare(at[1]) || !IsShare(size) ||
            size.get<float>() <= 0) {
            error = "has a layer that is not {\"emoji\": \"U+1F34E\", \"at\": [x, y], \"size\": s} with shares from 0 "
                    "to 1";
            return false;
        }
        layer.at = {at[0].get<float>(), at[1].get<float>()};
        layer.size = size.get<float>();
        def.layers.push_back(std::move(layer));
    }
    return true;
}

bool ReadEntry(const std::string& name, const nlohmann::json& j, SpriteDefinition& def, std::string& error) {
    if (!j.is_object()) {
        error = "is not an object";
        return false;
    }
    def.name = name;
    if (j.contains("layers")) {
        if (j.contains("emoji") || j.contains("shape")) {
            error = "has layers and also an emoji or a shape";
            return false;
        }
        if (!ReadLayers(j["layers"], def, error))
            return false;
        def.shape = SpriteShape::Emoji;
        def.nativeSize = {128, 128};
    } else if (j.contains("emoji")) {
        if (!j["emoji"].is_string() || !ParseCodepoints(j["emoji"].get<std::string>(), def.utf8)) {
            error = "has an emoji that is not like \"U+1F34E\"";
            return false;
        }
        def.shape = SpriteShape::Emoji;
        def.nativeSize = {128, 128};
    } else {
        const std::string shape = j.value("shape", std::string());
        if (shape == "rect")
            def.shape = SpriteShape::Rect;
        else if (shape == "rounded")
            def.shape = SpriteShape::RoundedPanel;
        else if (shape == "bar")
            def.shape = SpriteShape::Bar;
        else if (shape == "circle")
            def.shape = SpriteShape::Circle;
        else {
            error = "needs an emoji or a shape (rect, rounded, bar, circle)";
            return false;
        }
        def.nativeSize = {100, 100};
    }
    if (j.contains("color")) {
        const auto color =
            j["color"].is_string() ? ui::RichText::ParseColor(j["color"].get<std::string>()) : std::nullopt;
        if (!color) {
            error = "has a colour that is not like \"#RRGGBB\"";
            return false;
        }
        def.color = *color;
    }
    if (j.contains("size")) {
        const auto& s = j["size"];
        if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number() || s[0].get<float>() <= 0 ||
            s[1].get<float>() <= 0) {
            error = "has a size that is not two positive numbers";
            return false;
        }
        def.nativeSize = {s[0].get<float>(), s[1].get<float>()};
    }
    if (j.contains("radius")) {
        if (!j["radius"].is_number() || j["radius"].get<float>() < 0) {
            error = "has a radius that is not a number of 0 or more";
            return false;
        }
        def.radius = j["radius"].get<float>();
    }
    if (j.contains("border")) {
        const auto& b = j["border"];
        const auto number = [](const nlohmann::json& v) { return v.is_number() && v.get<float>() >= 0; };
        if (!b.is_array() || b.size() != 4 || !number(b[0]) || !number(b[1]) || !number(b[2]) || !number(b[3]) ||
            b[0].get<float>() + b[2].get<float>() > def.nativeSize.x ||
            b[1].get<float>() + b[3].get<float>() > def.nativeSize.y) {
            error = "has a border that is not four numbers of 0 or more (left, top, right, bottom) inside its size";
            return false;
        }
        def.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    }
    if (j.contains("tier")) {
        if (def.shape != SpriteShape::Emoji || !j["tier"].is_number_integer() || j["tier"].get<int>() < 1 ||
            j["tier"].get<int>() > SpriteDefinition::MaxTier) {
            error = fmt::format("has a tier that is not a whole number from 1 to {} on an emoji",
                                SpriteDefinition::MaxTier);
            return false;
        }
        def.tier = j["tier"].get<int>();
    }
    return true;
}

} // namespace

bool SpriteDefinition::SameDrawing(const SpriteDefinition& o) const {
    if (shape != o.shape)
        return false;
    if (shape != SpriteShape::Emoji)
        return radius == o.radius;
    // The emoji and their places, in drawing order; a layer's size is left out.
    const auto drawing = [](const SpriteDefinition& d) {
        std::vector<std::pair<std::string_view, Vector2>> marks;
        if (d.layers.empty())
            marks.emplace_back(d.utf8, Vector2{0.5f, 0.5f});
        for (const SpriteLayer& layer : d.layers)
            marks.emplace_back(layer.utf8, layer.at);
        return marks;
    };
    return drawing(*this) == drawing(o);
}

std::string SpriteTable::DefaultPath() {
    // The same data folder every packaged reader uses: beside the executable when there is one.
    return (PackagedData::FindDefaultRoot() / "sprites.json").string();
}

const SpriteTable& SpriteTable::Default() {
    static const SpriteTable table = LoadFile(DefaultPath());
    return table;
}

SpriteTable SpriteTable::LoadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        Log::Error("Sprite table '" + path + "' could not be read; no sprite is known");
        return {};
    }
    std::stringstream text;
    text << f.rdbuf();
    return Parse(text.str(), path);
}

SpriteTable SpriteTable::Parse(std::string_view json, const std::string& sourceName) {
    SpriteTable table;
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Log::Error("Sprite table '" + sourceName + "' is not {\"sprites\": {...}}; no sprite is known");
        return table;
    }
    for (const auto& [name, entry] : doc["sprites"].items()) {
        SpriteDefinition def;
        std::string error;
        if (!ReadEntry(name, entry, def, error)) {
            Log::Error(fmt::format("Sprite '{}' in '{}' {}; it is left out", name, sourceName, error));
            continue;
        }
        table._sprites.emplace(name, std::move(def));
    }
    return table;
}

const SpriteDefinition* SpriteTable::Find(std::string_view name) const {
    if (name.empty())
        return nullptr;
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : &it->second;
}

} // namespace platform::render

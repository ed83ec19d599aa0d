// The authored rules that open the worlds, in the order they are tried; packaged as
// data/settings/RulesActivateWorld.json ({"Rules": [...]}). A missing or unreadable file is logged and gives
// no rules.
#pragma once

#include "core/worlds/RuleActivateWorld.h"

#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Worlds::Settings {

class RulesActivateWorld {
public:
    static constexpr const char* PackagedPath = "settings/RulesActivateWorld.json";

    static RulesActivateWorld FromPackage(const platform::PackagedData& package);
    static RulesActivateWorld FromText(const std::string& text, const std::string& sourceName);

    const std::vector<Data::RuleActivateWorld>& Rules() const { return rules; }

    std::vector<Data::RuleActivateWorld> rules;

    template <class V> void Fields(V& v) { v("Rules", rules); }
};

} // namespace Worlds::Settings

// One world of the story, as authored: its unique id, its type, the picture of its section in the quests
// window and the localisation key of its name.
#pragma once

#include "core/worlds/EnumWorld.h"

#include <string>

namespace Worlds::Data {

class World {
public:
    World() = default;
    World(std::string id, EnumWorld type, std::string coverQuestSection, std::string translationKeyName);
    virtual ~World() = default;

    const std::string& Id() const { return id; }
    EnumWorld Type() const { return type; }
    const std::string& CoverQuestSection() const { return coverQuestSection; }
    const std::string& TranslationKeyName() const { return translationKeyName; }

    std::string id;
    EnumWorld type = EnumWorld::None;
    // A sprite name of data/sprites.json.
    std::string coverQuestSection;
    std::string translationKeyName;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("type", type);
        v("coverQuestSection", coverQuestSection);
        v("translationKeyName", translationKeyName);
    }
};

} // namespace Worlds::Data

/*
 * Builds a world from its authored values, moving the three strings into the members.
 */
#include "core/worlds/World.h"

namespace Worlds::Data {

World::World(std::string id, EnumWorld type, std::string coverQuestSection, std::string translationKeyName)
    : id(std::move(id)), type(type), coverQuestSection(std::move(coverQuestSection)),
      translationKeyName(std::move(translationKeyName)) {}

} // namespace Worlds::Data

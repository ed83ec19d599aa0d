// The checks the alchemy's settings must pass before the event can run: at least one stage, every stage with
// a reward and with tasks of each road, a picture for every obstacle a task installs, and a daily special
// pool. Empty when sound, else the first problem found.
#pragma once

#include "mini-games/alchemy/AlchemySettings.h"

#include <string>

namespace Alchemy {

std::string CheckAlchemySettings(const Settings::AlchemySettings& settings);

} // namespace Alchemy

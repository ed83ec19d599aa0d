// Where the rewards of a completed quest fly from: the reward zone of the quests window's card that shows the
// quest, while the window is asked to show and the card is shown.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>

namespace Quests {
class QuestsFeature;
}

namespace Quests::Views {

// None without the window or without a shown card of that quest.
std::optional<platform::Rect> QuestCardZone(const QuestsFeature& quests, const std::string& questId);

} // namespace Quests::Views

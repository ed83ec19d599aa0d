// The alchemy's part of the game scene: its two facades with the settings read from the packaged data
// (and checked there), its logic components, and the blueprint screen with the machine, built on the
// pop-ups canvas. The event's start, its door and its payouts are added by the event layer
// (events/alchemy/AlchemyEventBuilder), which runs later.
#pragma once

namespace platform {
class Scene;
}

namespace Alchemy {

void BuildAlchemy(platform::Scene& scene);

} // namespace Alchemy

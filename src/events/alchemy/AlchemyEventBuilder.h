// The alchemy event's run in the game scene: the logic that starts it by its rule, pays its tasks and
// answers its console command, on the alchemy's root, with its settings (data/events/AlchemyEventSettings.json)
// and the door on the main board. Runs after the alchemy's own builder.
#pragma once

namespace platform {
class Scene;
}

namespace Alchemy::Events {

void BuildAlchemyEvent(platform::Scene& scene);

} // namespace Alchemy::Events
